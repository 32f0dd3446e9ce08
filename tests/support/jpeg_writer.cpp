#include "tests/support/jpeg_writer.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <cstdlib>

namespace kyp::test {
namespace {

// TIFF data of an APP1 segment: one IFD holding only the orientation.
std::vector<std::uint8_t> Exif(int orientation, bool big_endian) {
  std::vector<std::uint8_t> b = {'E', 'x', 'i', 'f', 0, 0};
  auto u16 = [&](unsigned v) {
    if (big_endian) {
      b.push_back(static_cast<std::uint8_t>(v >> 8));
      b.push_back(static_cast<std::uint8_t>(v));
    } else {
      b.push_back(static_cast<std::uint8_t>(v));
      b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
  };
  auto u32 = [&](unsigned v) {
    if (big_endian) {
      u16(v >> 16);
      u16(v & 0xFFFF);
    } else {
      u16(v & 0xFFFF);
      u16(v >> 16);
    }
  };
  b.push_back(big_endian ? 'M' : 'I');
  b.push_back(big_endian ? 'M' : 'I');
  u16(42);
  u32(8);  // IFD0 right after the header
  u16(1);  // one entry
  u16(0x0112);
  u16(3);  // SHORT
  u32(1);
  u16(static_cast<unsigned>(orientation));
  u16(0);
  u32(0);  // no next IFD
  return b;
}

}  // namespace

std::vector<std::uint8_t> WriteJpeg(const std::vector<std::uint8_t>& pixels, int width, int height,
                                    const JpegOptions& o) {
  using Colour = JpegOptions::Colour;
  const bool cmyk = o.colour == Colour::Cmyk || o.colour == Colour::Ycck;
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = cmyk ? 4 : 3;
  c.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  switch (o.colour) {
    case Colour::Rgb: jpeg_set_colorspace(&c, JCS_YCbCr); break;
    case Colour::Gray: jpeg_set_colorspace(&c, JCS_GRAYSCALE); break;
    case Colour::Cmyk: jpeg_set_colorspace(&c, JCS_CMYK); break;
    case Colour::Ycck: jpeg_set_colorspace(&c, JCS_YCCK); break;
  }
  if (cmyk) c.write_Adobe_marker = o.adobe_marker ? TRUE : FALSE;
  if (o.colour != Colour::Gray) {
    c.comp_info[0].h_samp_factor = o.h_samp;
    c.comp_info[0].v_samp_factor = o.v_samp;
  }
  jpeg_set_quality(&c, o.quality, TRUE);
  if (o.progressive) jpeg_simple_progression(&c);
  c.arith_code = o.arithmetic ? TRUE : FALSE;
  c.restart_in_rows = o.restart_rows;
  if (o.orientation != 0) c.write_JFIF_header = FALSE;  // as a camera writes: Exif right after SOI
  jpeg_start_compress(&c, TRUE);
  if (o.orientation != 0) {
    const std::vector<std::uint8_t> exif = Exif(o.orientation, o.exif_big_endian);
    jpeg_write_marker(&c, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  }
  const std::size_t stride = static_cast<std::size_t>(width) * (cmyk ? 4u : 3u);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&pixels[c.next_scanline * stride]);
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<std::uint8_t> jpeg(out, out + size);
  std::free(out);
  return jpeg;
}

std::vector<std::uint8_t> QuadrantsRgb(int width, int height) {
  static constexpr std::uint8_t kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int ch = 0; ch < 3; ++ch) rgb.push_back(kColours[(y >= height / 2) * 2 + (x >= width / 2)][ch]);
  return rgb;
}

std::vector<std::uint8_t> QuadrantsCmyk(int width, int height, bool inverted) {
  // Ink: cyan, magenta, yellow, black.
  static constexpr std::uint8_t kInks[4][4] = {{0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 255}};
  std::vector<std::uint8_t> cmyk;
  cmyk.reserve(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int ch = 0; ch < 4; ++ch) {
        const std::uint8_t ink = kInks[(y >= height / 2) * 2 + (x >= width / 2)][ch];
        cmyk.push_back(inverted ? static_cast<std::uint8_t>(255 - ink) : ink);
      }
  return cmyk;
}

}  // namespace kyp::test
