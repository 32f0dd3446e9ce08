// Pictures of every kind a meter or a camera writes, decoded to RGB; damaged ones as far as they go.
#include "model/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace kyp {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::JpegOptions;
using Colour = JpegOptions::Colour;

std::string_view View(const Bytes& b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

std::uint32_t Pixel(const RgbPicture& p, int x, int y) { return p.Pixels[static_cast<std::size_t>(y) * p.Width + x]; }

// Each quadrant's centre within tolerance of its colour (JPEG is lossy; chroma is subsampled),
// every word with its filler 0xFF, as RGB32 images need.
void ExpectQuadrants(const RgbPicture& p, const std::uint8_t (&colours)[4][3], const char* what) {
  const int xs[2] = {p.Width / 4, p.Width * 3 / 4}, ys[2] = {p.Height / 4, p.Height * 3 / 4};
  for (int q = 0; q < 4; ++q) {
    const std::uint32_t px = Pixel(p, xs[q % 2], ys[q / 2]);
    const std::uint8_t rgb[3] = {RedOf(px), GreenOf(px), BlueOf(px)};
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(rgb[ch], colours[q][ch], 40) << what << " quadrant " << q << " channel " << ch;
  }
  for (const std::uint32_t word : p.Pixels)
    if (word >> 24 != 0xFF) {
      ADD_FAILURE() << what << ": a filler not 0xFF";
      break;
    }
}

constexpr std::uint8_t kRgbQuadrants[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
// The quadrants' luma: red, green, blue, white.
constexpr std::uint8_t kGrayQuadrants[4][3] = {{76, 76, 76}, {150, 150, 150}, {29, 29, 29}, {255, 255, 255}};
constexpr std::uint8_t kCmykQuadrants[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};

TEST(PictureFileTest, EveryKindOfJpegDecodesRight) {
  const struct {
    const char* what;
    JpegOptions options;
    int width, height;
  } cases[] = {
      {"baseline 4:2:0", {}, 64, 48},
      {"baseline 4:4:4", {.h_samp = 1, .v_samp = 1}, 64, 48},
      {"4:1:1", {.h_samp = 4, .v_samp = 1}, 64, 48},
      {"progressive", {.progressive = true}, 64, 48},
      {"arithmetic", {.arithmetic = true}, 64, 48},
      {"arithmetic progressive", {.progressive = true, .arithmetic = true}, 64, 48},
      {"restart markers", {.restart_rows = 1}, 64, 48},
      {"odd size", {}, 37, 23},
      {"large", {.quality = 50}, 4000, 3000},
  };
  for (const auto& c : cases) {
    const PictureFile f = DecodeJpeg(View(test::WriteJpeg(test::QuadrantsRgb(c.width, c.height), c.width, c.height, c.options)));
    ASSERT_EQ(f.Read, PictureRead::Whole) << c.what;
    EXPECT_EQ(f.Picture.Width, c.width) << c.what;
    EXPECT_EQ(f.Picture.Height, c.height) << c.what;
    ASSERT_EQ(f.Picture.Pixels.size(), static_cast<std::size_t>(c.width) * c.height) << c.what;
    EXPECT_EQ(f.Orientation, 1) << c.what;
    ExpectQuadrants(f.Picture, kRgbQuadrants, c.what);
  }
  const PictureFile gray = DecodeJpeg(View(test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48, {.colour = Colour::Gray})));
  ASSERT_EQ(gray.Read, PictureRead::Whole);
  ExpectQuadrants(gray.Picture, kGrayQuadrants, "grayscale");
}

// Adobe writes CMYK inverted (255 for no ink) and says so with its APP14 segment, also for
// YCCK; a file without that segment holds plain ink values.
TEST(PictureFileTest, CmykAndYcckBecomeRgb) {
  const struct {
    const char* what;
    JpegOptions options;
    bool inverted;
  } cases[] = {
      {"Adobe CMYK", {.colour = Colour::Cmyk, .h_samp = 1, .v_samp = 1}, true},
      {"Adobe YCCK", {.colour = Colour::Ycck}, true},
      {"Adobe YCCK progressive", {.colour = Colour::Ycck, .progressive = true}, true},
      {"plain CMYK", {.colour = Colour::Cmyk, .adobe_marker = false, .h_samp = 1, .v_samp = 1}, false},
  };
  for (const auto& c : cases) {
    const Bytes jpeg = test::WriteJpeg(test::QuadrantsCmyk(64, 48, c.inverted), 64, 48, c.options);
    const PictureFile f = DecodeJpeg(View(jpeg));
    ASSERT_EQ(f.Read, PictureRead::Whole) << c.what;
    ASSERT_EQ(f.Picture.Pixels.size(), 64u * 48u) << c.what;
    ExpectQuadrants(f.Picture, kCmykQuadrants, c.what);
  }
}

TEST(PictureFileTest, TheExifOrientationIsRead) {
  for (int orientation = 1; orientation <= 8; ++orientation) {
    for (bool big_endian : {false, true}) {
      const JpegOptions o{.orientation = orientation, .exif_big_endian = big_endian};
      const PictureFile f = DecodeJpeg(View(test::WriteJpeg(test::QuadrantsRgb(32, 16), 32, 16, o)));
      ASSERT_EQ(f.Read, PictureRead::Whole);
      EXPECT_EQ(f.Orientation, orientation) << big_endian;
      EXPECT_EQ(f.Picture.Width, 32);  // as stored: the view turns it
    }
  }
  // The TIFF data itself: anything odd reads as "as stored".
  const auto tiff = [](const Bytes& exif) { return std::string(exif.begin() + 6, exif.end()); };
  const Bytes six = [] {
    const Bytes jpeg = test::WriteJpeg(test::QuadrantsRgb(16, 16), 16, 16, {.orientation = 6});
    // The APP1 segment right after SOI: FF E1, length, "Exif\0\0", TIFF.
    const std::size_t length = jpeg[4] << 8 | jpeg[5];
    return Bytes(jpeg.begin() + 6, jpeg.begin() + 4 + static_cast<std::ptrdiff_t>(length));
  }();
  std::string good = tiff(six);
  ASSERT_EQ(ExifOrientation(good), 6);
  const struct {
    const char* what;
    std::string data;
  } odd[] = {
      {"empty", ""},
      {"no byte order", "XX" + good.substr(2)},
      {"not 42", good.substr(0, 2) + std::string("\x2B\x00", 2) + good.substr(4)},
      {"IFD past the end", good.substr(0, 4) + std::string("\xF0\x00\x00\x00", 4) + good.substr(8)},
      {"entry cut short", good.substr(0, 16)},
      {"value 9", good.substr(0, 18) + std::string("\x09\x00", 2) + good.substr(20)},
      {"value 0", good.substr(0, 18) + std::string("\x00\x00", 2) + good.substr(20)},
      {"LONG, not SHORT", good.substr(0, 12) + std::string("\x04\x00", 2) + good.substr(14)},
      {"another tag", good.substr(0, 10) + std::string("\x13\x01", 2) + good.substr(12)},
  };
  for (const auto& c : odd) EXPECT_EQ(ExifOrientation(c.data), 1) << c.what;
}

// Offset of the entropy-coded data (after the start-of-scan segment).
std::size_t ScanDataOffset(const Bytes& jpeg) {
  for (std::size_t i = 0; i + 4 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]);
  return 0;
}

// Offset of the frame header's height field (after FF C0, length and precision).
std::size_t FrameSizeOffset(const Bytes& jpeg) {
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 5;
  return 0;
}

TEST(PictureFileTest, DamagedFilesShowWhatDecodesOthersNothing) {
  const Bytes good = test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48, {.h_samp = 1, .v_samp = 1});
  const std::size_t frame = FrameSizeOffset(good), scan = ScanDataOffset(good);
  ASSERT_NE(frame, 0u);
  ASSERT_NE(scan, 0u);
  const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan + (good.size() - scan) / 4));
  Bytes corrupt = good;  // markers in the middle of the coded data
  for (std::size_t i = scan + (good.size() - scan) / 2; i < scan + (good.size() - scan) / 2 + 20; i += 2) {
    corrupt[i] = 0xFF;
    corrupt[i + 1] = 0xC4;
  }
  Bytes oversized = good;  // the header claims 60000 x 60000 pixels
  for (std::size_t i : {frame, frame + 2}) {
    oversized[i] = 60000 >> 8;
    oversized[i + 1] = 60000 & 0xFF;
  }
  Bytes just_over = good;  // 10000 x 10001
  just_over[frame] = 10000 >> 8;
  just_over[frame + 1] = 10000 & 0xFF;
  just_over[frame + 2] = 10001 >> 8;
  just_over[frame + 3] = 10001 & 0xFF;
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                     0,    0,   0,   1,   0,    0,    0,    1,    8, 2, 0, 0,  0};
  const Bytes header_only(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan));
  const Bytes cut_in_header(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan / 2));

  test::TempDir dir;
  const auto unreadable = test::MakeUnreadable(dir, "unreadable.jpg");
  const struct {
    const char* what;
    std::string path;
    PictureRead read;
  } cases[] = {
      {"whole", dir.write("good.jpg", good), PictureRead::Whole},
      {"truncated in the coded data", dir.write("truncated.jpg", truncated), PictureRead::Damaged},
      {"corrupt coded data", dir.write("corrupt.jpg", corrupt), PictureRead::Damaged},
      {"oversized header", dir.write("oversized.jpg", oversized), PictureRead::Unreadable},
      {"just over 100 million pixels", dir.write("over.jpg", just_over), PictureRead::Unreadable},
      {"empty", dir.write("empty.jpg", ""), PictureRead::Unreadable},
      {"PNG renamed", dir.write("png.jpg", png), PictureRead::Unreadable},
      {"header only", dir.write("header.jpg", header_only), PictureRead::Unreadable},
      {"cut in the header", dir.write("cut.jpg", cut_in_header), PictureRead::Unreadable},
      {"not a picture", dir.write("text.jpg", "hello"), PictureRead::Unreadable},
      {"a folder", dir.mkdir("folder.jpg"), PictureRead::Missing},
      {"unreadable", unreadable ? unreadable->path : dir.write("u.jpg", ""), PictureRead::Unreadable},
      {"missing", dir / "missing.jpg", PictureRead::Missing},
      {"no path", "", PictureRead::Missing},
  };
  for (const auto& c : cases) {
    const PictureFile f = LoadPicture(c.path);
    EXPECT_EQ(f.Read, c.read) << c.what;
    EXPECT_EQ(f.Picture.Empty(), c.read != PictureRead::Whole && c.read != PictureRead::Damaged) << c.what;
    EXPECT_EQ(ProbePicture(c.path), c.read) << c.what;
  }

  // A truncated picture: the rows before the damage as they were, the rest grey.
  const PictureFile part = LoadPicture(dir / "truncated.jpg");
  ASSERT_EQ(part.Picture.Width, 64);
  ASSERT_EQ(part.Picture.Height, 48);
  EXPECT_GT(RedOf(Pixel(part.Picture, 16, 2)), 200);  // red
  EXPECT_LT(GreenOf(Pixel(part.Picture, 16, 2)), 60);
  EXPECT_GT(GreenOf(Pixel(part.Picture, 48, 2)), 200);  // green
  const std::uint32_t grey = Pixel(part.Picture, 48, 44);
  for (const std::uint8_t v : {RedOf(grey), GreenOf(grey), BlueOf(grey)}) EXPECT_NEAR(v, 128, 8);
  EXPECT_EQ(grey >> 24, 0xFFu);
}

// The report's boxes: the smallest scale whose picture, fitted upright into the box, is not
// enlarged; a quarter-turned picture measures against the box turned too.
TEST(PictureFileTest, TheScaleForABoxIsTheSmallestThatCoversIt) {
  const struct {
    const char* what;
    int width, height, orientation, box_width, box_height;
    PictureScale scale;
  } cases[] = {
      {"meter picture, report box", 640, 480, 1, 241, 181, {1, 2}},
      {"just covered", 640, 480, 1, 240, 180, {3, 8}},
      {"the box its size", 640, 480, 1, 640, 480, {1, 1}},
      {"tiny box", 640, 480, 1, 80, 60, {1, 8}},
      {"smaller than the box", 100, 75, 1, 241, 181, {1, 1}},
      {"portrait, fitted by its height", 480, 640, 1, 241, 181, {3, 8}},
      {"stored turned, shown landscape", 480, 640, 6, 241, 181, {1, 2}},
      {"stored turned anticlockwise", 480, 640, 8, 241, 181, {1, 2}},
      {"mirrored only", 480, 640, 2, 241, 181, {3, 8}},
      {"wide, fitted by its width", 1600, 400, 1, 241, 181, {1, 4}},
      {"empty box", 640, 480, 1, 0, 181, {1, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScaleForBox(c.width, c.height, c.orientation, c.box_width, c.box_height), c.scale) << c.what;
}

TEST(PictureFileTest, ADecodeForABoxKeepsColoursAndOrientation) {
  const struct {
    const char* what;
    Bytes jpeg;
    int box_width, box_height, width, height, orientation;
    const std::uint8_t (&colours)[4][3];
  } cases[] = {
      {"RGB", test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48), 16, 12, 16, 12, 1, kRgbQuadrants},
      {"Adobe CMYK", test::WriteJpeg(test::QuadrantsCmyk(64, 48, true), 64, 48, {.colour = Colour::Cmyk, .h_samp = 1, .v_samp = 1}),
       32, 24, 32, 24, 1, kCmykQuadrants},
      {"plain CMYK", test::WriteJpeg(test::QuadrantsCmyk(64, 48, false), 64, 48,
                                     {.colour = Colour::Cmyk, .adobe_marker = false, .h_samp = 1, .v_samp = 1}),
       16, 12, 16, 12, 1, kCmykQuadrants},
      {"Adobe YCCK", test::WriteJpeg(test::QuadrantsCmyk(64, 48, true), 64, 48, {.colour = Colour::Ycck}), 16, 12, 16,
       12, 1, kCmykQuadrants},
      // Stored 64 x 48, shown 48 x 64: a 12 x 16 box needs a quarter.
      {"turned", test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48, {.orientation = 6}), 12, 16, 16, 12, 6,
       kRgbQuadrants},
  };
  for (const auto& c : cases) {
    const PictureFile f = DecodeJpegForBox(View(c.jpeg), c.box_width, c.box_height);
    ASSERT_EQ(f.Read, PictureRead::Whole) << c.what;
    EXPECT_EQ(f.Picture.Width, c.width) << c.what;
    EXPECT_EQ(f.Picture.Height, c.height) << c.what;
    ASSERT_EQ(f.Picture.Pixels.size(), static_cast<std::size_t>(c.width) * c.height) << c.what;
    EXPECT_EQ(f.Orientation, c.orientation) << c.what;
    ExpectQuadrants(f.Picture, c.colours, c.what);
  }
  // Damage and absence read as in a whole decode.
  Bytes cut = test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48, {.h_samp = 1, .v_samp = 1});
  const std::size_t scan = ScanDataOffset(cut);
  cut.resize(scan + (cut.size() - scan) / 4);
  EXPECT_EQ(DecodeJpegForBox(View(cut), 16, 12).Read, PictureRead::Damaged);
  EXPECT_EQ(DecodeJpegForBox("not a picture", 16, 12).Read, PictureRead::Unreadable);
  EXPECT_EQ(LoadPictureForBox("", 16, 12).Read, PictureRead::Missing);
}

}  // namespace
}  // namespace kyp
