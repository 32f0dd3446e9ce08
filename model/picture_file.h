#pragma once
// A measurement's picture file: read and decoded into plain RGB, with the EXIF orientation that
// says which way up it is to be shown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

// 8-bit RGB, one 32-bit word 0xFFRRGGBB per pixel, rows top to bottom without padding: the
// layout a display keeps, so that a picture is shown as decoded. Empty: no picture.
struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  bool Empty() const { return Pixels.empty(); }
};

// The word of a pixel and its colours.
constexpr std::uint32_t RgbWord(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}
constexpr std::uint8_t RedOf(std::uint32_t word) { return static_cast<std::uint8_t>(word >> 16); }
constexpr std::uint8_t GreenOf(std::uint32_t word) { return static_cast<std::uint8_t>(word >> 8); }
constexpr std::uint8_t BlueOf(std::uint32_t word) { return static_cast<std::uint8_t>(word); }

// Larger pictures are refused before anything is allocated: a damaged header can claim
// 60000 x 60000 pixels.
inline constexpr std::int64_t kMaxPicturePixels = 100'000'000;
// Whether a header's size may be decoded: both sides positive, at most kMaxPicturePixels.
constexpr bool AcceptablePictureSize(int width, int height) {
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= kMaxPicturePixels;
}
// Longest picture file read; a longer one is cut and then decodes as damaged.
inline constexpr std::size_t kMaxPictureFileBytes = 512u << 20;

// How far a picture file could be read.
enum class PictureRead {
  Missing,     // no path, or no file there (FileExistsOrFound)
  Unreadable,  // not a JPEG, empty, too large, without coded data, or the file cannot be read
  Damaged,     // decoded up to the damage (a truncated file, corrupt data); the rest grey
  Whole,
};

struct PictureFile {
  PictureRead Read = PictureRead::Missing;
  RgbPicture Picture;   // as stored, the orientation not applied; empty unless Damaged or Whole
  int Orientation = 1;  // the EXIF orientation, 1 (as stored) to 8
};

// The JPEG in bytes: baseline, progressive, arithmetic, grayscale, CMYK and YCCK (Adobe's
// inverted CMYK included), converted to RGB words.
PictureFile DecodeJpeg(std::string_view bytes);
// The picture file at path. Never throws.
PictureFile LoadPicture(const std::string& path);
// The JPEG decoded at the smallest of TurboJPEG's scales (an eighth to whole) at which the
// picture, shown upright and fitted into a box of box_width x box_height, is not enlarged: it
// covers the box's width or its height. Orientations 5 to 8 store the picture turned a quarter,
// so the box's sides trade places. A picture smaller than the box decodes whole; so does a box
// that is empty.
PictureFile DecodeJpegForBox(std::string_view bytes, int box_width, int box_height);
// DecodeJpegForBox of the picture file at path. Never throws.
PictureFile LoadPictureForBox(const std::string& path, int box_width, int box_height);
// The scale DecodeJpegForBox picks for a picture stored as width x height with the given EXIF
// orientation: numerator and denominator.
struct PictureScale {
  int Num = 1;
  int Denom = 1;
  bool operator==(const PictureScale&) const = default;
};
PictureScale ScaleForBox(int width, int height, int orientation, int box_width, int box_height);

// What LoadPicture(path).Read would be, decoding at an eighth of the size: cheaper when only
// the answer counts.
PictureRead ProbePicture(const std::string& path);

// The orientation of an EXIF APP1 segment's TIFF data (after "Exif\0\0"); 1 when it holds none.
int ExifOrientation(std::string_view tiff);

}  // namespace kyp
