#include "present/sync_line.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kyp {
namespace {

using Samples = std::vector<std::uint8_t>;

// The worked example: 12, then eighteen 50s and fifteen 51s in the window, 178 after it.
Samples WorkedExample() {
  Samples s(46, 0);
  s[2] = 12;
  for (int i = 3; i <= 20; ++i) s[i] = 50;
  for (int i = 21; i <= 35; ++i) s[i] = 51;
  for (int i = 36; i <= 45; ++i) s[i] = 178;
  return s;
}

TEST(SyncLineChart, WorkedExample) {
  const Samples s = WorkedExample();
  const std::optional<ReferenceLevel> level = FindReferenceLevel(s);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Value, 50);
  EXPECT_EQ(level->Position, 3);
  EXPECT_EQ(ReferenceAverage(s, *level), 50);

  const SyncLineView v = BuildSyncLine(TVideoHeader{0, 0, 46}, s);
  EXPECT_EQ(v.BottomTitle, "Tempo in (uS)");
  EXPECT_EQ(v.LeftTitle, "Tensione in (V)");
  EXPECT_EQ(v.Reference, 50);
  ASSERT_EQ(v.Points.size(), 46u);
  EXPECT_DOUBLE_EQ(v.Points.front().x, 0);
  EXPECT_DOUBLE_EQ(v.Points.front().y, -50 * 2 / 255.0);
  EXPECT_NEAR(v.Points[1].x, 64.0 / 46, 1e-9);
  EXPECT_NEAR(v.Points.back().x, 62.609, 1e-3);
  EXPECT_DOUBLE_EQ(v.Points.back().y, 128 * 2 / 255.0);
  EXPECT_DOUBLE_EQ(v.Points[3].y, 0);  // a sample equal to the reference
}

struct ReferenceRow {
  const char* name;
  std::vector<std::pair<int, int>> placed;  // (position, value) over a window of distinct far values
  int value, position, reference;
};

TEST(SyncLineChart, ReferenceSearchAndAverage) {
  std::vector<std::pair<int, int>> alternating;
  for (int i = 2; i <= 35; ++i) alternating.push_back({i, i % 2 == 0 ? 30 : 31});
  const ReferenceRow rows[] = {
      {"tie goes to the value seen first", alternating, 30, 2, 30},
      {"largest count wins over the first seen", {{2, 60}, {3, 60}, {9, 20}, {10, 20}, {11, 20}}, 20, 9, 20},
      {"a difference of 3 is left out", {{3, 20}, {4, 20}, {5, 20}, {6, 22}, {7, 23}}, 20, 3, 20},
      {"a difference of -3 is left out", {{3, 20}, {4, 20}, {5, 20}, {6, 18}, {7, 17}}, 20, 3, 20},
      {"a difference of 2 is counted", {{3, 20}, {4, 20}, {5, 20}, {6, 22}, {7, 22}}, 20, 3, 21},
      {"close samples before F are not counted", {{2, 22}, {3, 20}, {4, 20}, {5, 20}}, 20, 3, 20},
      {"20.5 rounds to 20", {{3, 20}, {4, 20}, {5, 22}}, 20, 3, 20},
      {"21.5 rounds to 22", {{3, 21}, {4, 21}, {5, 23}}, 21, 3, 22},
  };
  for (const ReferenceRow& r : rows) {
    // Samples 0, 1 and past the window sit next to every reference: reading them would show.
    Samples s(40, 21);
    for (int i = 2; i <= 35; ++i) s[i] = static_cast<std::uint8_t>(100 + i);
    for (const auto& [position, value] : r.placed) s[position] = static_cast<std::uint8_t>(value);
    const std::optional<ReferenceLevel> level = FindReferenceLevel(s);
    ASSERT_TRUE(level) << r.name;
    EXPECT_EQ(level->Value, r.value) << r.name;
    EXPECT_EQ(level->Position, r.position) << r.name;
    EXPECT_EQ(ReferenceAverage(s, *level), r.reference) << r.name;
  }
}

struct FormatRow {
  std::uint32_t lineFormat;
  double step, last;  // microseconds
};

TEST(SyncLineChart, FourHundredSamplesInBothLineFormats) {
  const FormatRow rows[] = {{1, 0.15873015873, 63.333333333}, {7, 0.15873015873, 63.333333333}, {0, 0.16, 63.84}};
  Samples s(400, 90);
  s[399] = 91;
  for (const FormatRow& r : rows) {
    const SyncLineView v = BuildSyncLine(TVideoHeader{r.lineFormat, 0, 400}, s);
    ASSERT_EQ(v.Points.size(), 400u);
    EXPECT_NEAR(v.Points[1].x, r.step, 1e-9) << r.lineFormat;
    EXPECT_NEAR(v.Points.back().x, r.last, 1e-8) << r.lineFormat;
    // The time is summed step by step, not multiplied.
    const double period = r.lineFormat != 0 ? kLinePeriod15750 : kLinePeriod64us;
    double t = 0;
    for (int j = 0; j < 399; ++j) t += period / 400;
    EXPECT_EQ(v.Points.back().x, t * 1000000) << r.lineFormat;
    EXPECT_DOUBLE_EQ(v.Points.front().y, 0);
    EXPECT_DOUBLE_EQ(v.Points.back().y, 2 / 255.0);
  }
}

TEST(SyncLineChart, LineTooShortToReferIsLeftEmptyWithItsTitles) {
  for (const std::size_t n : {0u, 1u, 35u}) {
    const Samples s(n, 50);
    EXPECT_FALSE(FindReferenceLevel(s)) << n;
    const SyncLineView v = BuildSyncLine(TVideoHeader{0, 0, static_cast<std::uint16_t>(n)}, s);
    EXPECT_FALSE(v.Reference) << n;
    EXPECT_TRUE(v.Points.empty()) << n;
    EXPECT_EQ(v.BottomTitle, "Tempo in (uS)");
    EXPECT_EQ(v.LeftTitle, "Tensione in (V)");
  }
  const SyncLineView v = BuildSyncLine(TVideoHeader{0, 0, 36}, Samples(36, 50));
  EXPECT_EQ(v.Reference, 50);
  EXPECT_EQ(v.Points.size(), 36u);
}

}  // namespace
}  // namespace kyp
