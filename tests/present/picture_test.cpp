#include "present/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/sample_writer.h"

namespace kyp {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes MakeJpeg(int width, int height) { return sample::PictureJpeg(width, height, 90, 0); }

// Offset of the frame header's height field (after FF C0, length and precision).
std::size_t FrameSizeOffset(const Bytes& jpeg) {
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 5;
  return 0;
}

// Offset of the entropy-coded data (after the start-of-scan segment).
std::size_t ScanDataOffset(const Bytes& jpeg) {
  for (std::size_t i = 0; i + 4 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]);
  return 0;
}

TEST(PictureTest, DecodesAJpegIntoRgb) {
  test::TempDir dir;
  const RgbPicture p = LoadPicture(dir.write("m.jpg", MakeJpeg(64, 48)));
  ASSERT_FALSE(p.Empty());
  EXPECT_EQ(p.Width, 64);
  EXPECT_EQ(p.Height, 48);
  ASSERT_EQ(p.Pixels.size(), 64u * 48u * 3u);
  const auto pixel = [&](int x, int y) { return &p.Pixels[(static_cast<std::size_t>(y) * 64 + x) * 3]; };
  EXPECT_GT(pixel(44, 5)[0], 150);  // the red bar, in RGB order
  EXPECT_LT(pixel(44, 5)[2], 60);
  EXPECT_LT(pixel(52, 5)[0], 60);   // the blue bar
  EXPECT_GT(pixel(52, 5)[2], 150);
}

TEST(PictureTest, BadFilesGiveNoPicture) {
  const Bytes good = MakeJpeg(64, 48);
  ASSERT_FALSE(good.empty());
  const std::size_t frame = FrameSizeOffset(good), scan = ScanDataOffset(good);
  ASSERT_NE(frame, 0u);
  ASSERT_NE(scan, 0u);

  Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan + (good.size() - scan) / 2));
  Bytes damaged = good;  // a marker in the middle of the coded data
  for (std::size_t i = scan + 20; i < scan + 40; i += 2) {
    damaged[i] = 0xFF;
    damaged[i + 1] = 0xC4;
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

  test::TempDir dir;
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"truncated", dir.write("truncated.jpg", truncated)},
      {"damaged", dir.write("damaged.jpg", damaged)},
      {"oversized header", dir.write("oversized.jpg", oversized)},
      {"just over 100 million pixels", dir.write("over.jpg", just_over)},
      {"empty", dir.write("empty.jpg", "")},
      {"PNG renamed", dir.write("png.jpg", png)},
      {"header only", dir.write("header.jpg", header_only)},
      {"not a picture", dir.write("text.jpg", "hello")},
      {"missing", dir / "missing.jpg"},
      {"a folder", dir.mkdir("folder.jpg")},
      {"no path", ""},
  };
  for (const auto& c : cases) EXPECT_TRUE(LoadPicture(c.path).Empty()) << c.what;
}

TEST(PictureTest, SizeLimitBeforeAnyAllocation) {
  const struct { int w, h; bool accepted; } cases[] = {
      {10000, 10000, true}, {10000, 10001, false}, {60000, 60000, false}, {65535, 65535, false},
      {1, 1, true},         {0, 10, false},        {10, -1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceptablePictureSize(c.w, c.h), c.accepted) << c.w << "x" << c.h;
}

TEST(PictureTest, FitsCentredScaledDownNeverEnlarged) {
  const struct {
    const char* what;
    int w, h;
    PictureRect expected;  // in a 400 x 300 panel
  } cases[] = {
      {"larger, same shape", 800, 600, {0, 0, 400, 300}},
      {"larger, wider", 1000, 500, {0, 50, 400, 200}},
      {"smaller", 200, 100, {100, 100, 200, 100}},
      {"exact", 400, 300, {0, 0, 400, 300}},
      {"only wider", 800, 100, {0, 125, 400, 50}},
      {"only taller", 100, 600, {175, 0, 50, 300}},
      {"odd margins", 201, 101, {99, 99, 201, 101}},
      {"a line", 60000, 1, {0, 149, 400, 1}},
      {"no picture", 0, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FitPicture(c.w, c.h, 400, 300), c.expected) << c.what;
  EXPECT_EQ(FitPicture(640, 480, 0, 300), PictureRect{});
}

}  // namespace
}  // namespace kyp
