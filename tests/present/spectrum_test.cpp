#include "present/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace kyp {
namespace {

struct PlacementRow {
  std::uint16_t points;
  std::int32_t span;
  std::int32_t centre;
  std::size_t i;
  std::int64_t khz;
};

TEST(SpectrumChart, SamplesArePlacedWithTheTruncatingRule) {
  const PlacementRow rows[] = {
      {5, 10000, 474000, 0, 470000},       {5, 10000, 474000, 1, 472000},
      {5, 10000, 474000, 2, 474000},       {5, 10000, 474000, 4, 478000},
      {4, 10000, 474000, 0, 469000},       {4, 10000, 474000, 1, 471500},
      {4, 10000, 474000, 2, 474000},       {4, 10000, 474000, 3, 476500},
      {4, 10001, 474000, 0, 469000},       {4, 10001, 474000, 3, 476500},  // toward zero, not down
      // (P div 2) x S = 2147483646: the last product inside 32 bits.
      {65535, 65538, 474000, 0, 441232},   {65535, 65538, 474000, 1, 441233},
      {65535, 65538, 474000, 32767, 474000}, {65535, 65538, 474000, 65534, 506768},
      // One kHz more would wrap in 32 bits: the first sample must stay below the centre.
      {65535, 65539, 474000, 0, 441232},   {65535, 65539, 474000, 65534, 506768},
      {65535, 2000000000, 474000, 0, -999510740}, {65535, 2000000000, 474000, 65534, 1000458740},
      {0, 10000, 474000, 0, 0},
  };
  for (const PlacementRow& r : rows)
    EXPECT_EQ(SpectrumSampleFrequency(r.i, r.points, r.span, r.centre), r.khz)
        << "P " << r.points << " S " << r.span << " i " << r.i;
}

// The trace's frequencies are placed one by one without a division: they must agree with
// the rule for every sample, also for odd counts, negative and wide spans.
TEST(SpectrumChart, EverySampleOfATraceIsPlacedByTheRule) {
  const struct {
    std::uint16_t points;
    std::int32_t span, centre;
  } cases[] = {{1, 10000, 474000},   {2, 10000, 474000},       {4, 10001, 474000},     {5, 10000, 474000},
               {401, 20000, 666000}, {401, -20000, 666000},    {1000, 7, 100},         {999, -3, -50},
               {65535, 65538, 474000}, {65535, 65539, 474000}, {65535, 2000000000, 474000},
               {65535, -2147483647 - 1, 0}, {3, 2147483647, 2147483647}};
  for (const auto& c : cases) {
    Tmedida m(nullptr);
    m.SpectrumHeader = {0, c.centre, c.span, c.points, 0};
    m.SpectrumData.Trace1.assign(c.points, 0);
    const SpectrumView v = BuildSpectrum(m, TListaOscLocalFI{});
    ASSERT_EQ(v.Points.size(), c.points);
    std::vector<double> expected;
    for (std::size_t i = 0; i < c.points; ++i)
      expected.push_back(SpectrumSampleFrequency(i, c.points, c.span, c.centre) / 1000.0);
    std::sort(expected.begin(), expected.end());  // a negative span arrives from high to low
    for (std::size_t i = 0; i < c.points; ++i)
      ASSERT_EQ(v.Points[i].x, expected[i]) << "P " << c.points << " S " << c.span << " point " << i;
  }
}

std::unique_ptr<Tmedida> Measurement(int band, int oscillator, int tone, std::int32_t frequency,
                                     std::int32_t centre, std::int16_t levelOffset = 0) {
  auto measurement = std::make_unique<Tmedida>(nullptr);
  Tmedida& m = *measurement;
  m.Band = static_cast<std::uint8_t>(band);
  m.StandardOrOscillator = static_cast<std::int16_t>(oscillator);
  m.Tone22kHz = static_cast<std::uint8_t>(tone);
  m.Frequency = frequency;
  m.SpectrumHeader = {0, centre, 10000, 5, levelOffset};
  m.SpectrumData.Trace1 = {0, 100, 200, 300, 400};
  return measurement;
}

TEST(SpectrumChart, WideTraceStaysAscending) {
  Tmedida m(nullptr);
  m.SpectrumHeader = {0, 474000, 65539, 65535, 0};
  m.SpectrumData.Trace1.assign(65535, 0);
  const SpectrumView v = BuildSpectrum(m, TListaOscLocalFI{});
  ASSERT_EQ(v.Points.size(), 65535u);
  EXPECT_DOUBLE_EQ(v.Points.front().x, 441.232);
  EXPECT_DOUBLE_EQ(v.Points.back().x, 506.768);
  EXPECT_TRUE(std::is_sorted(v.Points.begin(), v.Points.end(), [](auto& a, auto& b) { return a.x < b.x; }));
}

TEST(SpectrumChart, LevelsAndTitles) {
  const std::unique_ptr<Tmedida> measurement = Measurement(0, 0, 0, 474000, 474000, 125);
  Tmedida& m = *measurement;
  m.CarrierMode = 1;
  SpectrumView v = BuildSpectrum(m, TListaOscLocalFI{});
  EXPECT_EQ(v.SeriesTitle, "Spectrum Peak");
  EXPECT_EQ(v.LeftTitle, "Potenza en (dBuV)");
  EXPECT_EQ(v.BottomTitle, "Frequenza in (MHz)");
  EXPECT_DOUBLE_EQ(v.Min, 22.5);
  EXPECT_DOUBLE_EQ(v.Max, 82.5);
  ASSERT_EQ(v.Points.size(), 5u);
  EXPECT_DOUBLE_EQ(v.Points[0].x, 470);
  EXPECT_DOUBLE_EQ(v.Points[0].y, 12.5);
  EXPECT_DOUBLE_EQ(v.Points[3].y, 42.5);  // sample 300
  EXPECT_DOUBLE_EQ(v.Points[4].x, 478);

  m.CarrierMode = 0;
  m.SpectrumHeader.LevelOffset = -7;
  v = BuildSpectrum(m, TListaOscLocalFI{});
  EXPECT_EQ(v.LeftTitle, "Livello en (dBuV)");
  EXPECT_DOUBLE_EQ(v.Max, 69.3);
  EXPECT_DOUBLE_EQ(v.Min, 9.3);
}

struct BandRow {
  const char* name;
  int band, oscillator, tone;
  std::int32_t frequency, centre;
  bool inverted;
  double marker, firstX, lastX, firstY;  // first and last in ascending x
};

TEST(SpectrumChart, InversionAndMarkerPerBandAndOscillator) {
  const BandRow rows[] = {
      {"terrestrial", 0, 1, 0, 474000, 474000, false, 474, 470, 478, 0},
      {"cable", 2, 1, 0, 474000, 474000, false, 474, 470, 478, 0},
      {"satellite IF", 1, 0, 0, 1000000, 1000000, false, 1000, 996, 1004, 0},
      {"satellite C band", 1, 1, 0, 1000000, 1000000, true, 4150, 4146, 4154, 40},
      {"satellite Ku low", 1, 2, 0, 1000000, 1000000, false, 10750, 10746, 10754, 0},
      {"satellite Ku high", 1, 2, 129, 1000000, 1000000, false, 11600, 11596, 11604, 0},
      {"satellite K9750", 1, 3, 129, 1200000, 1000000, false, 10950, 10746, 10754, 0},
      // A tuned frequency the table rejects: no marker (below 5 MHz).
      {"satellite out of range", 1, 3, 0, 800000, 1000000, false, -0.001, 10746, 10754, 0},
  };
  for (const BandRow& r : rows) {
    const SpectrumView v = BuildSpectrum(*Measurement(r.band, r.oscillator, r.tone, r.frequency, r.centre),
                                         TListaOscLocalFI{});
    EXPECT_EQ(v.Inverted, r.inverted) << r.name;
    EXPECT_DOUBLE_EQ(v.Marker, r.marker) << r.name;
    ASSERT_EQ(v.Points.size(), 5u) << r.name;
    EXPECT_DOUBLE_EQ(v.Points.front().x, r.firstX) << r.name;
    EXPECT_DOUBLE_EQ(v.Points.back().x, r.lastX) << r.name;
    EXPECT_DOUBLE_EQ(v.Points.front().y, r.firstY) << r.name;
  }
}

TEST(SpectrumChart, HeaderWithoutFirstTraceGivesAnEmptyChartWithItsAxes) {
  const std::unique_ptr<Tmedida> measurement = Measurement(0, 0, 0, 474000, 474000, 125);
  Tmedida& m = *measurement;
  m.SpectrumHeader.Kind = 1;
  m.SpectrumData.Trace1.clear();
  const SpectrumView v = BuildSpectrum(m, TListaOscLocalFI{});
  EXPECT_TRUE(v.Points.empty());
  EXPECT_EQ(v.LeftTitle, "Livello en (dBuV)");
  EXPECT_DOUBLE_EQ(v.Max, 82.5);
  EXPECT_FALSE(FrecMarker(v.Marker, v.Points, {470, 478}, {50, 10, 400, 200}, false));
}

struct MarkerRow {
  const char* name;
  std::int32_t centre;  // kHz; the trace is centre - 4 MHz to centre + 4 MHz, a point each 2 MHz
  double marker;
  AxisRange visible;
  bool inverted;
  long column;  // -1: no marker
};

TEST(SpectrumChart, MarkerIsDrawnFromTheSmallerEndColumnUpToTheLarger) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const MarkerRow rows[] = {
      {"middle", 474000, 474, {470, 478}, false, 250},
      {"first point", 474000, 470, {470, 478}, false, 50},
      {"last point", 474000, 478, {470, 478}, false, -1},
      {"just before the last", 474000, 477.98, {470, 478}, false, 449},
      {"before the trace", 474000, 469, {468, 478}, false, -1},
      {"after the trace", 474000, 479, {470, 480}, false, -1},
      {"inverted middle", 474000, 473, {470, 478}, true, 300},
      {"inverted last point", 474000, 478, {470, 478}, true, 50},
      {"inverted first point", 474000, 470, {470, 478}, true, -1},
      {"zoom inside", 474000, 473, {472, 476}, false, 150},
      {"zoom, tuned before the visible points", 474000, 471, {470.5, 476}, false, -1},
      {"zoom, last visible point", 474000, 476, {472, 476}, false, -1},
      {"zoom, tuned beyond the visible range", 474000, 477, {472, 476}, false, -1},
      {"inverted zoom, last visible point", 474000, 476, {472, 476}, true, 50},
      {"inverted zoom, first visible point", 474000, 472, {472, 476}, true, -1},
      {"zoom to one point", 474000, 474, {472.5, 475.5}, false, -1},
      {"zoom between two points", 474000, 475, {474.5, 475.5}, false, -1},
      {"low band, 5 MHz", 6000, 5.0, {2, 10}, false, 200},
      {"low band, below 5 MHz", 6000, 4.999, {2, 10}, false, -1},
      {"not a number", 474000, nan, {470, 478}, false, -1},
  };
  const PlotArea area{50, 10, 400, 200};
  for (const MarkerRow& r : rows) {
    const SpectrumView v = BuildSpectrum(*Measurement(0, 0, 0, 0, r.centre), TListaOscLocalFI{});
    const std::optional<MarkerLine> line = FrecMarker(r.marker, v.Points, r.visible, area, r.inverted);
    if (r.column < 0) {
      EXPECT_FALSE(line) << r.name;
      continue;
    }
    ASSERT_TRUE(line) << r.name;
    EXPECT_EQ(line->X, r.column) << r.name;
    EXPECT_DOUBLE_EQ(line->Top, 10) << r.name;
    EXPECT_DOUBLE_EQ(line->Bottom, 210) << r.name;
  }
}

std::vector<ChartPoint> Spiky(std::size_t n) {
  std::vector<ChartPoint> points;
  for (std::size_t i = 0; i < n; ++i) points.push_back({static_cast<double>(i), 0});
  points[37].y = 50;
  points[512].y = 80;
  points[998].y = 5;
  return points;
}

bool Holds(const std::vector<ChartPoint>& points, ChartPoint p) {
  return std::any_of(points.begin(), points.end(), [&](const ChartPoint& q) { return q.x == p.x && q.y == p.y; });
}

struct ReductionRow {
  const char* name;
  AxisRange visible;
  int width;
  std::vector<ChartPoint> kept;
  std::vector<ChartPoint> dropped;
  std::size_t atMost;
};

TEST(SpectrumChart, ReductionKeepsTheEndsAndEachColumnsHighest) {
  const std::vector<ChartPoint> full = Spiky(1000);
  const ReductionRow rows[] = {
      {"whole trace", {0, 999}, 10, {{0, 0}, {37, 50}, {512, 80}, {998, 5}, {999, 0}}, {}, 12},
      {"zoom", {100.5, 300.5}, 20, {{100, 0}, {101, 0}, {300, 0}, {301, 0}}, {{512, 80}, {37, 50}}, 24},
      {"zoom on a spike", {400, 600}, 5, {{399, 0}, {400, 0}, {512, 80}, {600, 0}, {601, 0}}, {}, 9},
      {"between two points", {100.2, 100.8}, 20, {{100, 0}, {101, 0}}, {}, 2},
      {"wider than the points", {0, 999}, 4000, {{0, 0}, {37, 50}, {999, 0}}, {}, 1000},
  };
  for (const ReductionRow& r : rows) {
    const std::vector<ChartPoint> reduced = ReduceToColumns(full, r.visible, r.width);
    EXPECT_LE(reduced.size(), r.atMost) << r.name;
    EXPECT_TRUE(std::is_sorted(reduced.begin(), reduced.end(), [](auto& a, auto& b) { return a.x < b.x; }))
        << r.name;
    for (const ChartPoint& p : r.kept) EXPECT_TRUE(Holds(reduced, p)) << r.name << " keeps " << p.x;
    for (const ChartPoint& p : r.dropped) EXPECT_FALSE(Holds(reduced, p)) << r.name << " drops " << p.x;
  }
}

// The reduction as a plain walk over the points: per column the first of its highest
// points, the ends and their outer neighbours kept.
std::vector<ChartPoint> ReducedOneByOne(const std::vector<ChartPoint>& points, AxisRange visible, int width) {
  std::size_t lo = 0;
  while (lo < points.size() && points[lo].x < visible.Min) ++lo;
  std::size_t hi = lo;
  while (hi < points.size() && points[hi].x <= visible.Max) ++hi;
  std::vector<ChartPoint> out;
  if (lo > 0) out.push_back(points[lo - 1]);
  if (lo < hi) out.push_back(points[lo]);
  long column = -1;
  std::size_t best = 0;
  for (std::size_t j = lo + 1; j + 1 < hi; ++j) {
    const long c = std::clamp(static_cast<long>((points[j].x - visible.Min) * (width / (visible.Max - visible.Min))),
                              0L, static_cast<long>(width) - 1);
    if (c != column) {
      if (column >= 0) out.push_back(points[best]);
      column = c;
      best = j;
    } else if (points[j].y > points[best].y) {
      best = j;
    }
  }
  if (column >= 0) out.push_back(points[best]);
  if (hi > lo + 1) out.push_back(points[hi - 1]);
  if (hi < points.size()) out.push_back(points[hi]);
  return out;
}

TEST(SpectrumChart, ReductionPicksWhatAWalkOverEveryPointPicks) {
  std::uint32_t seed = 99;
  std::vector<ChartPoint> points;
  // Levels in steps of a dB, so that a column often holds equal highest levels.
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1103515245u + 12345u;
    points.push_back({470 + i * 0.0004 + (i % 7 == 0 ? 0 : 0.0001), static_cast<double>((seed >> 16) % 8)});
  }
  const AxisRange ranges[] = {{470, 478}, {471.3, 471.9}, {477.99, 478.5}, {469, 469.5}, {472.00001, 472.00002}};
  for (const AxisRange range : ranges)
    for (int width : {1, 7, 300, 640, 50000}) {
      const std::vector<ChartPoint> fast = ReduceToColumns(points, range, width);
      const std::vector<ChartPoint> plain = ReducedOneByOne(points, range, width);
      ASSERT_EQ(fast.size(), plain.size()) << range.Min << ".." << range.Max << " at " << width;
      for (std::size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(fast[i].x, plain[i].x) << i;
        ASSERT_EQ(fast[i].y, plain[i].y) << i;
      }
    }
}

TEST(SpectrumChart, ReductionLeavesTheMarkerAsItWas) {
  const std::vector<ChartPoint> full = Spiky(1000);
  const PlotArea area{40, 0, 300, 100};
  const AxisRange ranges[] = {{0, 999}, {100.5, 300.5}, {250, 251}};
  for (const AxisRange range : ranges) {
    const std::vector<ChartPoint> reduced = ReduceToColumns(full, range, 300);
    for (const bool inverted : {false, true})
      for (double marker = 5; marker <= 1000; marker += 0.25) {
        const std::optional<MarkerLine> a = FrecMarker(marker, full, range, area, inverted);
        const std::optional<MarkerLine> b = FrecMarker(marker, reduced, range, area, inverted);
        ASSERT_EQ(a.has_value(), b.has_value()) << marker << " in " << range.Min << ".." << range.Max;
        if (a) {
          EXPECT_EQ(a->X, b->X);
        }
      }
  }
}

TEST(SpectrumChart, ReductionOfTheLongestTraceFitsThePixels) {
  Tmedida m(nullptr);
  m.SpectrumHeader = {0, 474000, 65539, 65535, 0};
  for (int i = 0; i < 65535; ++i) m.SpectrumData.Trace1.push_back(static_cast<std::int16_t>(i % 613));
  const SpectrumView v = BuildSpectrum(m, TListaOscLocalFI{});
  const std::vector<ChartPoint> reduced =
      ReduceToColumns(v.Points, {v.Points.front().x, v.Points.back().x}, 640);
  EXPECT_LE(reduced.size(), 642u);
  EXPECT_DOUBLE_EQ(reduced.front().x, v.Points.front().x);
  EXPECT_DOUBLE_EQ(reduced.back().x, v.Points.back().x);
  const double highest = std::max_element(v.Points.begin(), v.Points.end(), [](auto& a, auto& b) {
                           return a.y < b.y;
                         })->y;
  EXPECT_TRUE(std::any_of(reduced.begin(), reduced.end(), [&](auto& p) { return p.y == highest; }));
}

}  // namespace
}  // namespace kyp
