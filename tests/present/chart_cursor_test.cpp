#include "present/chart_cursor.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kyp {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
const std::vector<ChartPoint> kTrace = {{470, 20}, {472, 50}, {474, 54}, {476, 48}, {478, 21}};

TEST(ChartCursor, SpectrumReadingWithAndWithoutReference) {
  std::optional<Readout> r = SpectrumCursor(kTrace, 471.25, nullptr, ',');
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->At.y, 20 + 30 * 0.625);
  EXPECT_EQ(r->Text, "471,25 MHz  38,8 dBuV");

  const std::vector<ChartPoint> reference = {{471, 30}, {473, 40}};
  const Trace ref(reference);
  r = SpectrumCursor(kTrace, 472, &ref, ',');
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Text, "472,00 MHz  50,0 dBuV  Δ rif. +15,0 dB");
  // Beyond the reference: the reading alone.
  r = SpectrumCursor(kTrace, 475, &ref, ',');
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Text, "475,00 MHz  51,0 dBuV");
  EXPECT_FALSE(SpectrumCursor(kTrace, 469, &ref));
  EXPECT_FALSE(SpectrumCursor({}, 474, nullptr));
}

TEST(ChartCursor, SyncLineReading) {
  const std::vector<ChartPoint> line = {{0, -0.392}, {1.3913, -0.392}, {2.7826, 0.4}};
  const std::optional<Readout> r = SyncLineCursor(line, 2.1, ',');
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Text, "2,10 µs  0,011 V");
  EXPECT_FALSE(SyncLineCursor(line, 3));
}

struct LabelRow {
  const char* name;
  double x, y, width, height;
  ChartPoint corner;
};

TEST(ChartCursor, LabelNeverLeavesThePlot) {
  const PlotArea plot{50, 10, 400, 200};  // x 50..450, y 10..210
  const LabelRow rows[] = {
      {"room below right", 100, 50, 120, 20, {108, 58}},
      {"right edge: left of the cursor", 400, 50, 120, 20, {272, 58}},
      {"bottom edge: above the cursor", 100, 200, 120, 20, {108, 172}},
      {"bottom right corner", 445, 205, 120, 20, {317, 177}},
      {"neither side fits: kept inside", 100, 50, 390, 20, {50, 58}},
      {"wider than the plot: its left edge", 300, 50, 500, 20, {50, 58}},
      {"taller than the plot: its top edge", 100, 100, 50, 300, {108, 10}},
      {"cursor on the left edge", 50, 10, 120, 20, {58, 18}},
  };
  for (const LabelRow& r : rows) {
    const ChartPoint p = PlaceLabel(r.x, r.y, r.width, r.height, plot);
    EXPECT_DOUBLE_EQ(p.x, r.corner.x) << r.name;
    EXPECT_DOUBLE_EQ(p.y, r.corner.y) << r.name;
    if (r.width <= plot.Width && r.height <= plot.Height) {
      EXPECT_GE(p.x, plot.Left) << r.name;
      EXPECT_LE(p.x + r.width, plot.Left + plot.Width) << r.name;
      EXPECT_GE(p.y, plot.Top) << r.name;
      EXPECT_LE(p.y + r.height, plot.Top + plot.Height) << r.name;
    }
  }
}

struct StepRow {
  const char* name;
  double x;
  long steps;
  AxisRange visible;
  std::optional<double> to;
};

TEST(ChartCursor, KeyboardStepsSampleBySample) {
  const StepRow rows[] = {
      {"one on", 472, 1, {470, 478}, 474},
      {"one back from between samples", 472.9, -1, {470, 478}, 470},
      {"stops at the last visible sample", 476, 5, {470, 478}, 478},
      {"stops at the first visible sample of a zoom", 474, -3, {471, 478}, 472},
      {"from outside the zoom: back inside", 470, 1, {473, 477}, 474},
      {"no cursor yet: the middle's sample", kNan, 1, {470, 478}, 474},
      {"nothing visible", 474, 1, {474.5, 475.5}, std::nullopt},
  };
  for (const StepRow& r : rows) EXPECT_EQ(StepCursor(kTrace, r.x, r.steps, r.visible), r.to) << r.name;
}

}  // namespace
}  // namespace kyp
