#include "present/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "measure_fixture.h"

namespace kyp {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// 470..478 MHz every 2 MHz, a channel between 472 and 476.
const std::vector<ChartPoint> kTrace = {{470, 20}, {472, 50}, {474, 54}, {476, 48}, {478, 21}};

struct ValueRow {
  const char* name;
  std::vector<ChartPoint> points;
  double x;
  std::optional<double> value;
};

TEST(TraceValue, OnSamplesBetweenThemAndOutside) {
  const ValueRow rows[] = {
      {"on a sample", kTrace, 474, 54},
      {"first sample", kTrace, 470, 20},
      {"last sample", kTrace, 478, 21},
      {"halfway", kTrace, 471, 35},
      {"a quarter on", kTrace, 476.5, 48 - 27.0 / 4},
      {"before the trace", kTrace, 469.99, std::nullopt},
      {"after the trace", kTrace, 478.01, std::nullopt},
      {"not a number", kTrace, kNan, std::nullopt},
      {"empty trace", {}, 474, std::nullopt},
      {"one sample, on it", {{474, 3}}, 474, 3},
      {"one sample, beside it", {{474, 3}}, 474.5, std::nullopt},
      // A failed satellite conversion puts several samples on one frequency: the highest counts.
      {"samples sharing x", {{-0.001, 5}, {-0.001, 9}, {-0.001, 7}, {10, 1}}, -0.001, 9},
      {"after a shared x", {{0, 5}, {0, 9}, {10, 19}}, 5, 14},
  };
  for (const ValueRow& r : rows) {
    const std::optional<double> v = TraceValueAt(r.points, r.x);
    ASSERT_EQ(v.has_value(), r.value.has_value()) << r.name;
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *r.value) << r.name;
    }
  }
}

struct PeakRow {
  const char* name;
  std::vector<ChartPoint> points;
  AxisRange range;
  std::optional<ChartPoint> peak;
};

TEST(TracePeak, HighestSampleOfTheRange) {
  const PeakRow rows[] = {
      {"whole trace", kTrace, {470, 478}, ChartPoint{474, 54}},
      {"ends included", kTrace, {476, 478}, ChartPoint{476, 48}},
      {"range left of the peak", kTrace, {470, 473.9}, ChartPoint{472, 50}},
      {"between two samples", kTrace, {474.5, 475.5}, std::nullopt},
      {"outside", kTrace, {480, 490}, std::nullopt},
      {"first of equal ones", {{1, 7}, {2, 9}, {3, 9}}, {0, 4}, ChartPoint{2, 9}},
      {"empty", {}, {0, 1}, std::nullopt},
  };
  for (const PeakRow& r : rows) {
    const std::optional<ChartPoint> p = PeakInRange(r.points, r.range);
    ASSERT_EQ(p.has_value(), r.peak.has_value()) << r.name;
    if (p) {
      EXPECT_DOUBLE_EQ(p->x, r.peak->x) << r.name;
      EXPECT_DOUBLE_EQ(p->y, r.peak->y) << r.name;
    }
  }
}

TEST(TraceDelta, DifferenceWhereBothTracesHaveAValue) {
  const std::vector<ChartPoint> reference = {{473, 40}, {475, 44}, {480, 0}};
  struct Row {
    double x;
    std::optional<double> delta;
  } rows[] = {
      {474, 12},              // 54 - 42, the reference between its samples
      {471, std::nullopt},    // before the reference
      {479, std::nullopt},    // after this trace
      {475, 51 - 44.0},
  };
  for (const Row& r : rows) {
    const std::optional<double> d = TraceDelta(kTrace, reference, r.x);
    ASSERT_EQ(d.has_value(), r.delta.has_value()) << r.x;
    if (d) {
      EXPECT_DOUBLE_EQ(*d, *r.delta) << r.x;
    }
  }
}

TEST(TraceNearestSample, LowerOneWinsATie) {
  struct Row {
    double x;
    std::size_t index;
  } rows[] = {{0, 0}, {470, 0}, {470.9, 0}, {471, 0}, {471.1, 1}, {477.5, 4}, {500, 4}, {kNan, 0}};
  for (const Row& r : rows) EXPECT_EQ(NearestSample(kTrace, r.x), r.index) << r.x;
  EXPECT_FALSE(NearestSample({}, 1));
}

TEST(TraceMarker, LevelAndPeakOfAView) {
  SpectrumView v;
  v.Points = kTrace;
  struct Row {
    double marker;
    std::optional<double> level;
  } rows[] = {{474, 54}, {473, 52}, {478, 21}, {479, std::nullopt}, {4.99, std::nullopt}, {-1, std::nullopt},
              {kNan, std::nullopt}};
  for (const Row& r : rows) {
    v.Marker = r.marker;
    EXPECT_EQ(MarkerLevel(v.Points, v.Marker), r.level) << r.marker;
  }
  ASSERT_TRUE(SpectrumPeak(v.Points));
  EXPECT_DOUBLE_EQ(SpectrumPeak(v.Points)->x, 474);
  v.Points.clear();
  EXPECT_FALSE(SpectrumPeak(v.Points));
}

TEST(TraceMaxHold, MaximumOverTheOverlappingTraces) {
  const std::vector<ChartPoint> same_axis = {{470, 30}, {472, 40}, {474, 60}, {476, 40}, {478, 30}};
  const std::vector<ChartPoint> finer_half = {{475, 70}, {477, 10}, {479, 90}};  // partly beyond the range
  const std::vector<ChartPoint> elsewhere = {{600, 99}, {602, 99}};
  const Trace traces[] = {kTrace, same_axis, finer_half, elsewhere};
  const HeldTrace held = MaxHold(traces, {470, 478});
  EXPECT_EQ(held.Held, 3);
  const std::vector<std::pair<double, double>> expected = {
      {470, 30}, {472, 50}, {474, 60}, {475, 70}, {476, 48}, {477, 35}, {478, 50}};
  ASSERT_EQ(held.Points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(held.Points[i].x, expected[i].first) << i;
    EXPECT_DOUBLE_EQ(held.Points[i].y, expected[i].second) << i;
  }

  const Trace alone[] = {kTrace, elsewhere};
  const HeldTrace one = MaxHold(alone, {470, 478});
  EXPECT_EQ(one.Held, 1);
  ASSERT_EQ(one.Points.size(), kTrace.size());
  EXPECT_DOUBLE_EQ(one.Points[2].y, 54);
  EXPECT_EQ(MaxHold({}, {470, 478}).Held, 0);
}

TEST(TraceMaxHold, PointHoldsTheSpectraOnTheSameRange) {
  test::MeasureFixture f;
  const auto spectrum = [](Tmedida& m, std::int32_t centre, std::vector<std::int16_t> samples) {
    m.SpectrumHeader = {0, centre, 8000, static_cast<std::uint16_t>(samples.size()), 0};
    m.SpectrumData.Trace1 = std::move(samples);
  };
  Tmedida& a = f.Add({}, "M0001");
  spectrum(a, 474000, {100, 300, 500, 300, 100});  // 470.8 .. 477.2 MHz
  Tmedida& b = f.Add({}, "M0002");
  spectrum(b, 474000, {200, 200, 200, 600, 200});
  Tmedida& other_range = f.Add({}, "M0003");
  spectrum(other_range, 800000, {900, 900, 900, 900, 900});
  f.Add({}, "M0004");  // no spectrum at all
  const HeldTrace held = PointMaxHold(*f.point, a, f.oscillators);
  EXPECT_EQ(held.Held, 2);
  ASSERT_EQ(held.Points.size(), 5u);
  const double levels[] = {20, 30, 50, 60, 20};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(held.Points[i].y, levels[i]) << i;
  EXPECT_EQ(PointMaxHold(*f.point, other_range, f.oscillators).Held, 1);
}

TEST(TraceEnvelope, KeepsEachColumnsLowestAndHighestInOrder) {
  std::vector<ChartPoint> points;
  for (int i = 0; i < 1000; ++i) points.push_back({static_cast<double>(i), static_cast<double>(i % 7)});
  points[500].y = -40;
  points[501].y = 90;
  const std::vector<ChartPoint> line = EnvelopeToColumns(points, {100, 899}, 10);
  EXPECT_LE(line.size(), 2u * 10 + 4);
  const auto has = [&](ChartPoint p) {
    for (const ChartPoint& q : line)
      if (q.x == p.x && q.y == p.y) return true;
    return false;
  };
  EXPECT_TRUE(has(points[99]));   // the neighbours outside the range
  EXPECT_TRUE(has(points[900]));
  EXPECT_TRUE(has(points[100]));  // the first and last visible
  EXPECT_TRUE(has(points[899]));
  EXPECT_TRUE(has(points[500]));
  EXPECT_TRUE(has(points[501]));
  for (std::size_t i = 1; i < line.size(); ++i) EXPECT_LT(line[i - 1].x, line[i].x);
  // Nothing to split: the points as they are.
  EXPECT_EQ(EnvelopeToColumns(points, {5, 5}, 10).size(), points.size());
  EXPECT_EQ(EnvelopeToColumns(points, {0, 999}, 0).size(), points.size());
  // A range between two samples keeps only its neighbours.
  EXPECT_EQ(EnvelopeToColumns(points, {10.2, 10.8}, 10).size(), 2u);
}

TEST(TraceEnvelope, ALongTraceSeenWholeIsDrawnFromItsCoarseEnvelope) {
  std::vector<ChartPoint> points;
  std::uint32_t seed = 7;
  for (int i = 0; i < 65535; ++i) {
    seed = seed * 1103515245u + 12345u;
    points.push_back({470 + i * 8.0 / 65534, static_cast<double>((seed >> 16) % 60)});
  }
  points[30001].y = 95;   // a one-sample spike
  points[40003].y = -20;  // and a dip
  const std::vector<ChartPoint> coarse = CoarseEnvelope(points);
  EXPECT_LE(coarse.size(), 2 * 65535 / kCoarseBucket + 4);
  EXPECT_GE(coarse.size(), 65535 / kCoarseBucket);
  const AxisRange whole{470, 478};
  const std::vector<ChartPoint> fine = EnvelopeToColumns(points, whole, 500);
  const std::vector<ChartPoint> fast = LineToColumns(points, coarse, whole, 500);
  EXPECT_LE(fast.size(), 2u * 500 + 4);
  const auto column = [](double x) { return static_cast<int>((x - 470) / 8 * 500); };
  const auto has = [](const std::vector<ChartPoint>& v, ChartPoint p) {
    for (const ChartPoint& q : v)
      if (q.x == p.x && q.y == p.y) return true;
    return false;
  };
  EXPECT_TRUE(has(fast, points[30001]));
  EXPECT_TRUE(has(fast, points[40003]));
  EXPECT_TRUE(has(fast, points.front()));
  EXPECT_TRUE(has(fast, points.back()));
  // Each column reaches as high and as low as the trace does there, give or take the bucket
  // that straddles its edge.
  std::vector<double> high(500, -1e9), low(500, 1e9), fineHigh(500, -1e9), fineLow(500, 1e9);
  for (const ChartPoint& p : fast) {
    const int c = std::clamp(column(p.x), 0, 499);
    high[c] = std::max(high[c], p.y);
    low[c] = std::min(low[c], p.y);
  }
  for (const ChartPoint& p : fine) {
    const int c = std::clamp(column(p.x), 0, 499);
    fineHigh[c] = std::max(fineHigh[c], p.y);
    fineLow[c] = std::min(fineLow[c], p.y);
  }
  int differ = 0;
  for (int c = 0; c < 500; ++c) differ += high[c] != fineHigh[c] || low[c] != fineLow[c];
  EXPECT_LT(differ, 500 / 4);
  // Zoomed in, the samples themselves.
  const AxisRange zoom{473, 473.5};
  EXPECT_EQ(LineToColumns(points, coarse, zoom, 500).size(), EnvelopeToColumns(points, zoom, 500).size());
  EXPECT_TRUE(CoarseEnvelope(std::vector<ChartPoint>(points.begin(), points.begin() + 100)).empty());
}

}  // namespace
}  // namespace kyp
