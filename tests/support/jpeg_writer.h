#pragma once
// JPEG fixtures of every kind the meter or a user's camera may write, made with libjpeg: the
// TurboJPEG API cannot write plain or Adobe CMYK, restart markers or arithmetic coding.
#include <cstdint>
#include <vector>

namespace kyp::test {

struct JpegOptions {
  enum class Colour { Rgb, Gray, Cmyk, Ycck };
  Colour colour = Colour::Rgb;   // of the file; the pixels given are RGB, or CMYK for Cmyk and Ycck
  bool adobe_marker = true;      // CMYK and YCCK: the APP14 segment that marks Adobe's inverted values
  bool progressive = false;
  bool arithmetic = false;
  int restart_rows = 0;          // a restart marker every so many MCU rows; 0: none
  int h_samp = 2, v_samp = 2;    // of the first component: 2 x 2 is 4:2:0, 4 x 1 is 4:1:1, 1 x 1 is 4:4:4
  int quality = 90;
  int orientation = 0;           // an EXIF APP1 segment right after SOI with this orientation; 0: none
  bool exif_big_endian = false;  // "MM" rather than "II"
};

// pixels: three bytes a pixel (RGB), four (CMYK as stored) for Cmyk and Ycck.
std::vector<std::uint8_t> WriteJpeg(const std::vector<std::uint8_t>& pixels, int width, int height,
                                    const JpegOptions& options = {});

// RGB with four quadrants: red top left, green top right, blue bottom left, white bottom right.
std::vector<std::uint8_t> QuadrantsRgb(int width, int height);
// The same picture in CMYK, black in place of white; inverted (255 = no ink) as Adobe stores it.
std::vector<std::uint8_t> QuadrantsCmyk(int width, int height, bool inverted);

}  // namespace kyp::test
