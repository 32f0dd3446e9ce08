#pragma once
// Paints a chart into any QPainter (a widget, an image, a PDF page): white box, grid, the
// lime area or the red line, axes with their ticks, labels and titles, the title above, and
// the red marker over the whole plot height. Lengths are in the units of the box: pixels on
// a screen, chart units scaled onto the page in the report.
#include <QFont>
#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

#include "present/chart.h"

class QPainter;

namespace kyp::render {

// Where a chart's parts go in a box, for the ranges it shows.
struct ChartLayout {
  QRectF Box;
  QRectF Plot;  // whole units of the box
  AxisRange X;  // shown on the bottom axis
  AxisRange Y;  // shown on the left axis
  std::vector<double> TicksX;
  std::vector<double> TicksY;
};

ChartLayout LayOutChart(const Chart& chart, const QRectF& box, AxisRange x, AxisRange y);
inline ChartLayout LayOutChart(const Chart& chart, const QRectF& box) { return LayOutChart(chart, box, chart.X, chart.Y); }

// The plot in the terms of present/'s pixel rules (AxisColumn, FrecMarker).
PlotArea PlotOf(const ChartLayout& layout);

// Where a point of the chart lies in the box (outside the plot when outside the ranges shown;
// far outside kept finite).
QPointF PixelOf(const ChartLayout& layout, const ChartPoint& point, bool reversed);
// The value of the bottom axis under x of the box.
double BottomValueAt(const ChartLayout& layout, double x, bool reversed);
// The chart's font, 12 pixels; bold for the axis titles.
QFont ChartFont(bool bold);

// The device pixel columns across the plot as painter draws it.
int DeviceColumns(const QPainter& painter, const ChartLayout& layout);
// What the series draws: an area reduced to one point per column over the shown range, a
// line as it is.
std::vector<ChartPoint> DrawnPoints(const Chart& chart, const ChartLayout& layout, int columns);

// Paints the chart with the points DrawnPoints gives for the painter's device.
void PaintChart(QPainter& painter, const Chart& chart, const ChartLayout& layout);
// The same with the series' points given.
void PaintChart(QPainter& painter, const Chart& chart, const ChartLayout& layout, std::span<const ChartPoint> drawn);
// PaintChart in two layers: what the layout and the titles alone decide (the background, the
// grid, the tick labels and the titles), which a view may keep from one paint to the next, and
// what the points decide (the series, then the axis lines and the marker over it).
void PaintChartBack(QPainter& painter, const Chart& chart, const ChartLayout& layout);
void PaintChartFront(QPainter& painter, const Chart& chart, const ChartLayout& layout);
void PaintChartFront(QPainter& painter, const Chart& chart, const ChartLayout& layout, std::span<const ChartPoint> drawn);

}  // namespace kyp::render
