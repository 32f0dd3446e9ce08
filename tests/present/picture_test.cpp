#include "present/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

// A 3 x 2 picture whose pixel (x, y) holds the number 1 + x + 3y in all three colours.
RgbPicture Numbered() {
  RgbPicture p{3, 2, {}};
  for (int i = 1; i <= 6; ++i) {
    const auto n = static_cast<std::uint8_t>(i);
    p.Pixels.push_back(RgbWord(n, n, n));
  }
  return p;
}

// The numbers row by row.
std::vector<std::vector<int>> Rows(const RgbPicture& p) {
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(p.Height));
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) rows[y].push_back(BlueOf(p.Pixels[static_cast<std::size_t>(y) * p.Width + x]));
  return rows;
}

// Stored:  1 2 3
//          4 5 6
TEST(PictureTest, TurnsAsTheExifOrientationSays) {
  const struct {
    int orientation;
    std::vector<std::vector<int>> shown;
  } cases[] = {
      {1, {{1, 2, 3}, {4, 5, 6}}},
      {2, {{3, 2, 1}, {6, 5, 4}}},          // mirrored
      {3, {{6, 5, 4}, {3, 2, 1}}},          // upside down
      {4, {{4, 5, 6}, {1, 2, 3}}},          // mirrored top to bottom
      {5, {{1, 4}, {2, 5}, {3, 6}}},        // transposed
      {6, {{4, 1}, {5, 2}, {6, 3}}},        // a portrait shot lying on its side: a quarter clockwise
      {7, {{6, 3}, {5, 2}, {4, 1}}},        // transversed
      {8, {{3, 6}, {2, 5}, {1, 4}}},        // a quarter anticlockwise
      {0, {{1, 2, 3}, {4, 5, 6}}},          // not an orientation: as stored
      {9, {{1, 2, 3}, {4, 5, 6}}},
  };
  for (const auto& c : cases) {
    const RgbPicture shown = Oriented(Numbered(), c.orientation);
    EXPECT_EQ(Rows(shown), c.shown) << c.orientation;
    EXPECT_EQ(shown.Pixels.size(), 6u);
  }
  EXPECT_TRUE(Oriented(RgbPicture{}, 6).Empty());
}

TEST(PictureTest, WhatThePicturesPlaceShows) {
  const struct {
    const char* what;
    PictureRead read;
    int orientation;
    bool unreadable;
    int width, height;  // of the picture shown; 0: none
  } cases[] = {
      {"whole", PictureRead::Whole, 1, false, 3, 2},
      {"whole, turned", PictureRead::Whole, 6, false, 2, 3},
      {"damaged: what decodes", PictureRead::Damaged, 8, false, 2, 3},
      {"unreadable: the word", PictureRead::Unreadable, 1, true, 0, 0},
      {"missing: nothing", PictureRead::Missing, 1, false, 0, 0},
  };
  for (const auto& c : cases) {
    PictureFile file{c.read, PictureReadable(c.read) ? Numbered() : RgbPicture{}, c.orientation};
    const ShownPicture shown = PictureToShow(std::move(file));
    EXPECT_EQ(shown.Unreadable, c.unreadable) << c.what;
    EXPECT_EQ(shown.Picture.Width, c.width) << c.what;
    EXPECT_EQ(shown.Picture.Height, c.height) << c.what;
  }
  // From a file: a portrait picture stored on its side comes upright.
  test::TempDir dir;
  const std::string path =
      dir.write("m.jpg", test::WriteJpeg(test::QuadrantsRgb(32, 16), 32, 16, {.orientation = 6}));
  const ShownPicture upright = LoadShownPicture(path);
  EXPECT_EQ(upright.Picture.Width, 16);
  EXPECT_EQ(upright.Picture.Height, 32);
  const std::uint32_t top_right = upright.Picture.Pixels[2 * 16 + 13];  // the stored top left
  EXPECT_GT(RedOf(top_right), 200);
  EXPECT_LT(BlueOf(top_right), 60);
  EXPECT_TRUE(LoadShownPicture(dir.write("bad.jpg", "hello")).Unreadable);
  EXPECT_FALSE(LoadShownPicture(dir / "none.jpg").Unreadable);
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

// The report's box is fixed: the picture fills it in one direction, whatever its size.
TEST(PictureTest, FillsTheReportsBoxKeepingTheAspect) {
  const struct {
    const char* what;
    int w, h;
    PictureRect expected;  // in the report's 241 x 181 box
  } cases[] = {
      {"4:3, larger", 640, 480, {0, 0, 241, 181}},
      {"4:3, smaller: enlarged", 160, 120, {0, 0, 241, 181}},
      {"wide", 400, 100, {0, 60, 241, 60}},
      {"portrait", 480, 640, {52, 0, 136, 181}},
      {"square", 50, 50, {30, 0, 181, 181}},
      {"a line", 60000, 1, {0, 90, 241, 1}},
      {"no picture", 0, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FillPicture(c.w, c.h, 241, 181), c.expected) << c.what;
}

}  // namespace
}  // namespace kyp
