#pragma once
// A measurement's picture: decoded once into plain RGB, fitted into its panel by the view.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

// 8-bit RGB, three bytes per pixel, rows top to bottom without padding. Empty: no picture.
struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
  bool Empty() const { return Pixels.empty(); }
};

// Larger pictures are refused before anything is allocated: a damaged header can claim
// 60000 x 60000 pixels.
inline constexpr std::int64_t kMaxPicturePixels = 100'000'000;
// Whether a header's size may be decoded: both sides positive, at most kMaxPicturePixels.
constexpr bool AcceptablePictureSize(int width, int height) {
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= kMaxPicturePixels;
}
// Longest picture file read; a longer one is cut and then fails as damaged.
inline constexpr std::size_t kMaxPictureFileBytes = 512u << 20;

// The JPEG in bytes; empty when it is not a JPEG, too large, or damaged (any decoder warning,
// a truncated file included).
RgbPicture DecodeJpeg(std::string_view bytes);
// The picture file at path; empty when it is missing (FileExistsOrFound), unreadable or fails
// to decode. Never throws.
RgbPicture LoadPicture(const std::string& path);

struct PictureRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const PictureRect&) const = default;
};

// Where a picture goes in a panel: centred, at its own size when it fits, else scaled down with
// its aspect ratio kept; never enlarged. Empty for an empty picture or panel.
PictureRect FitPicture(int picture_width, int picture_height, int panel_width, int panel_height);

}  // namespace kyp
