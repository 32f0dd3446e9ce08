#include "present/chart.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kyp {
namespace {

SpectrumView Spectrum(std::vector<ChartPoint> points) {
  SpectrumView v;
  v.SeriesTitle = "Spectrum Peak";
  v.LeftTitle = "Potenza en (dBuV)";
  v.BottomTitle = "Frequenza in (MHz)";
  v.Min = 22.5;
  v.Max = 82.5;
  v.Inverted = true;
  v.Marker = 474;
  v.Points = std::move(points);
  return v;
}

TEST(Chart, TheSpectrumShowsItsTraceAndLevelRange) {
  struct Case {
    const char* name;
    std::vector<ChartPoint> points;
    AxisRange x;
  };
  const Case cases[] = {
      {"a trace", {{470, 30}, {474, 60}, {478, 40}}, {470, 478}},
      {"one frequency", {{474, 30}, {474, 31}}, {473.5, 474.5}},
      {"no points", {}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chart chart = SpectrumChart(Spectrum(c.points), "Spettro");
    EXPECT_EQ(chart.Kind, ChartKind::Area);
    EXPECT_EQ(chart.Title, "Spettro");
    EXPECT_EQ(chart.SeriesTitle, "Spectrum Peak");
    EXPECT_EQ(chart.LeftTitle, "Potenza en (dBuV)");
    EXPECT_EQ(chart.BottomTitle, "Frequenza in (MHz)");
    EXPECT_DOUBLE_EQ(chart.X.Min, c.x.Min);
    EXPECT_DOUBLE_EQ(chart.X.Max, c.x.Max);
    EXPECT_DOUBLE_EQ(chart.Y.Min, 22.5);
    EXPECT_DOUBLE_EQ(chart.Y.Max, 82.5);
    EXPECT_TRUE(chart.Reversed);
    EXPECT_DOUBLE_EQ(chart.Marker, 474);
    EXPECT_EQ(chart.Points.size(), c.points.size());
  }
}

TEST(Chart, TheSyncLineFitsBothAxesToTheLine) {
  struct Case {
    const char* name;
    std::vector<ChartPoint> points;
    AxisRange x, y;
  };
  const Case cases[] = {
      {"a line", {{0, -0.4}, {30, 1.0}, {63.5, 0.2}}, {0, 63.5}, {-0.4, 1.0}},
      {"flat", {{0, 0.5}, {10, 0.5}}, {0, 10}, {0.5, 1.5}},
      {"one point", {{0, 0.5}}, {0, 1e-9}, {0.5, 1.5}},
      {"too short to refer: empty", {}, {0, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SyncLineView view;
    view.BottomTitle = "Tempo in (uS)";
    view.LeftTitle = "Tensione in (V)";
    view.Points = c.points;
    const Chart chart = SyncLineChart(view, "Línea di sincronismo");
    EXPECT_EQ(chart.Kind, ChartKind::Line);
    EXPECT_EQ(chart.Title, "Línea di sincronismo");
    EXPECT_EQ(chart.SeriesTitle, "Línea di sincronismo");
    EXPECT_EQ(chart.BottomTitle, "Tempo in (uS)");
    EXPECT_EQ(chart.LeftTitle, "Tensione in (V)");
    EXPECT_DOUBLE_EQ(chart.X.Min, c.x.Min);
    EXPECT_DOUBLE_EQ(chart.X.Max, c.x.Max);
    EXPECT_DOUBLE_EQ(chart.Y.Min, c.y.Min);
    EXPECT_DOUBLE_EQ(chart.Y.Max, c.y.Max);
    EXPECT_FALSE(chart.Reversed);
    EXPECT_LT(chart.Marker, kMarkerMinFrequency);
  }
}

TEST(Chart, TickStepsAreRoundAndKeepTheLabelsApart) {
  struct Case {
    double span, pixels, spacing, step;
  };
  const Case cases[] = {
      {19.95, 220, 60, 10},  // a 20 MHz trace in the report
      {19.95, 534, 60, 5},   // the same on a wider screen
      {99.8, 212, 60, 50},
      {99.8, 534, 60, 20},
      {60, 149, 30, 20},     // the level range in the report
      {60, 326, 30, 10},
      {1.4, 149, 30, 0.5},   // volts
      {63.8, 534, 60, 10},   // microseconds
      {60, 10, 30, 50},      // too small for two labels: still two ticks
      {60, 5000, 30, 10},    // never more than ten
      {0, 300, 30, 0},
      {-5, 300, 30, 0},
      {std::numeric_limits<double>::quiet_NaN(), 300, 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TickStep(c.span, c.pixels, c.spacing), c.step) << c.span << " over " << c.pixels;
}

TEST(Chart, TicksAreTheMultiplesOfTheStepWithinTheRange) {
  struct Case {
    AxisRange range;
    double step;
    std::vector<double> ticks;
  };
  const Case cases[] = {
      {{656.025, 675.975}, 10, {660, 670}},
      {{-25, 35}, 20, {-20, 0, 20}},
      {{22.5, 82.5}, 20, {40, 60, 80}},
      {{0, 0.6000000000000001}, 0.2, {0, 0.2, 0.4, 0.6000000000000001}},  // an end a rounding error off
      {{0.1, 0.15}, 1, {}},
      {{0, 10}, 0, {}},
      {{0, 1e12}, 1, {}},  // a step the range was not made for
      {{0, std::numeric_limits<double>::infinity()}, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> ticks = Ticks(c.range, c.step);
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.range.Min << ".." << c.range.Max;
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]);
  }
  // Zero is a tick of its own, never "-0".
  EXPECT_FALSE(std::signbit(Ticks({-0.5, 0.5}, 1).front()));
}

TEST(Chart, TickLabelsAreGeneralNumbersWithAPoint) {
  // The viewer's toolkit sets the C library's locale from the environment.
  const bool italian =
      std::setlocale(LC_NUMERIC, "it_IT.UTF-8") != nullptr || std::setlocale(LC_NUMERIC, "it_IT.utf8") != nullptr;
  const struct {
    double value;
    const char* label;
  } cases[] = {{660, "660"}, {0.5, "0.5"}, {3 * 0.2, "0.6"}, {-20, "-20"}, {11050, "11050"},
               {1234567, "1.23457e+06"}, {1e-7, "1e-07"}, {-0.0, "0"}};
  std::vector<std::string> labels;
  for (const auto& c : cases) labels.push_back(TickLabel(c.value));
  std::setlocale(LC_NUMERIC, "C");
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], cases[i].label) << (italian ? "it_IT" : "C");
}

TEST(Chart, ZoomingInTakesTheBandsPartOfTheShownRange) {
  const AxisRange shown{400, 500};
  struct Case {
    double from, to;
    bool reversed;
    AxisRange range;
  };
  const Case cases[] = {
      {0.25, 0.75, false, {425, 475}},
      {0.75, 0.25, false, {425, 475}},  // dragged to the left
      {0, 0.1, false, {400, 410}},
      {0, 0.1, true, {490, 500}},       // the left end of a reversed axis is the high value
      {0.5, 1, true, {400, 450}},
  };
  for (const Case& c : cases) {
    const AxisRange r = ZoomInRange(shown, c.from, c.to, c.reversed);
    EXPECT_DOUBLE_EQ(r.Min, c.range.Min) << c.from << ".." << c.to << (c.reversed ? " reversed" : "");
    EXPECT_DOUBLE_EQ(r.Max, c.range.Max) << c.from << ".." << c.to << (c.reversed ? " reversed" : "");
  }
  const AxisRange out = ZoomOutRange({425, 475}, 2);
  EXPECT_DOUBLE_EQ(out.Min, 400);
  EXPECT_DOUBLE_EQ(out.Max, 500);
}

}  // namespace
}  // namespace kyp
