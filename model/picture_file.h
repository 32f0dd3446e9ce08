#pragma once
// A measurement's picture file: read and decoded into plain RGB, with the EXIF orientation that
// says which way up it is to be shown.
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
// inverted CMYK included), converted to RGB.
PictureFile DecodeJpeg(std::string_view bytes);
// The picture file at path. Never throws.
PictureFile LoadPicture(const std::string& path);
// What LoadPicture(path).Read would be, decoding at an eighth of the size: cheaper when only
// the answer counts.
PictureRead ProbePicture(const std::string& path);

// The orientation of an EXIF APP1 segment's TIFF data (after "Exif\0\0"); 1 when it holds none.
int ExifOrientation(std::string_view tiff);

}  // namespace kyp
