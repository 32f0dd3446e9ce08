#pragma once
// One chart as the screen and the report draw it: titles, the full ranges of its data, its
// points and marker; and the rules both follow for tick steps, tick labels and zooming.
#include <string>
#include <string_view>
#include <vector>

#include "present/spectrum.h"
#include "present/sync_line.h"

namespace kyp {

enum class ChartKind {
  Area,  // filled down to the bottom of the plot, reduced to one point per pixel column
  Line,  // every point joined
};

struct Chart {
  ChartKind Kind = ChartKind::Line;
  std::string Title;        // above the plot: "Spettro"
  std::string SeriesTitle;  // listed nowhere, kept as the series' name
  std::string BottomTitle;
  std::string LeftTitle;
  AxisRange X{0, 1};        // the whole data; a zoom shows less
  AxisRange Y{0, 1};
  bool Reversed = false;    // the bottom axis runs from high to low values
  double Marker = -1;       // the spectrum's tuned frequency (FrecMarker rule); none below 5
  std::vector<ChartPoint> Points;  // ascending x
};

// The spectrum chart: lime area, left axis from view's limits, bottom axis over the trace.
Chart SpectrumChart(SpectrumView view, std::string_view title);
// The sync-line chart: red line, both axes fitted to it; an empty or flat line still gets a
// range to draw.
Chart SyncLineChart(SyncLineView view, std::string_view title);

// A tick step of 1, 2 or 5 times a power of ten for span over an axis axisPixels long, with
// ticks no closer than labelPixels (between 2 and 10 of them); 0 when span is not positive.
double TickStep(double span, double axisPixels, double labelPixels);
// The multiples of step within range, ends included, from low to high; none for a step that
// is not positive or would give an absurd number of ticks.
std::vector<double> Ticks(AxisRange range, double step);
// A tick's label, "%g" with a point whatever the locale: "660", "0.5", "-20".
std::string TickLabel(double value);

// The part of shown between the fractions from and to of the axis' length, counted from its
// left (bottom) end, as a rubber band selects it; on a reversed axis the left end is the high
// value. The fractions may come in either order.
AxisRange ZoomInRange(AxisRange shown, double from, double to, bool reversed);
// shown widened by factor around its centre.
AxisRange ZoomOutRange(AxisRange shown, double factor);

}  // namespace kyp
