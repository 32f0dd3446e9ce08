#include "render/chart_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/qt_text.h"

namespace kyp::render {
namespace {

// The look, in units of the box (pixels on a screen).
constexpr double kMarginLeft = 4, kMarginTop = 4, kMarginRight = 6, kMarginBottom = 4;
constexpr double kTickLength = 5;
constexpr double kLabelGapX = 3, kLabelGapY = 4;  // between a tick mark and its label
constexpr double kTitleGap = 5;   // between the labels and the axis title
constexpr double kTopGap = 11;    // between the chart's title and the plot
constexpr int kFontPixels = 12;   // 9 pt at 96 dpi
// Ticks no closer than this, so that their labels never touch.
constexpr double kLabelSpacingX = 60, kLabelSpacingY = 30;

const QColor kArea(0, 255, 0);
const QColor kGrid(0xe2, 0xe2, 0xe2);
const QColor kAxisLine(0xd6, 0xd6, 0xd6);
const QColor kText(0x40, 0x40, 0x44);

double LabelWidth(const QFontMetricsF& metrics, const std::vector<double>& ticks) {
  double width = 0;
  for (double t : ticks) width = std::max(width, metrics.horizontalAdvance(Q(TickLabel(t))));
  return width;
}

std::vector<double> AxisTicks(AxisRange range, double pixels, double spacing) {
  return Ticks(range, TickStep(range.Max - range.Min, pixels, spacing));
}

double Fraction(double value, AxisRange range) {
  const double span = range.Max - range.Min;
  return span > 0 ? (value - range.Min) / span : 0;
}

double PixelX(const ChartLayout& l, double x, bool reversed) {
  const double f = Fraction(x, l.X);
  return l.Plot.left() + (reversed ? 1 - f : f) * l.Plot.width();
}

double PixelY(const ChartLayout& l, double y) { return l.Plot.bottom() - Fraction(y, l.Y) * l.Plot.height(); }

// One unit wide: a pixel on a screen, as thin as the chart's own pixel on a page.
QPen LinePen(const QColor& colour) { return QPen(colour, 1, Qt::SolidLine, Qt::FlatCap); }

void PaintGrid(QPainter& p, const ChartLayout& l, bool reversed) {
  p.setPen(LinePen(kGrid));
  for (double t : l.TicksX) {
    const double x = std::round(PixelX(l, t, reversed));
    p.drawLine(QLineF(x, l.Plot.top(), x, l.Plot.bottom()));
  }
  for (double t : l.TicksY) {
    const double y = std::round(PixelY(l, t));
    p.drawLine(QLineF(l.Plot.left(), y, l.Plot.right(), y));
  }
}

void PaintSeries(QPainter& p, const Chart& chart, const ChartLayout& l, std::span<const ChartPoint> drawn) {
  if (drawn.empty()) return;
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(drawn.size()) + 2);
  for (const ChartPoint& point : drawn) line.append(PixelOf(l, point, chart.Reversed));
  p.save();
  p.setClipRect(l.Plot);
  if (chart.Kind == ChartKind::Area) {
    // Down to the bottom of the plot, without an outline.
    line.append({line.back().x(), l.Plot.bottom()});
    line.append({line.front().x(), l.Plot.bottom()});
    p.setPen(Qt::NoPen);
    p.setBrush(kArea);
    p.drawPolygon(line);
  } else {
    p.setPen(LinePen(Qt::red));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
  }
  p.restore();
}

// Over the series, which reaches the plot's edges.
void PaintAxisLines(QPainter& p, const Chart& chart, const ChartLayout& l) {
  const QRectF& plot = l.Plot;
  p.setPen(LinePen(kAxisLine));
  p.drawLine(QLineF(plot.bottomLeft(), plot.bottomRight()));
  p.drawLine(QLineF(plot.topLeft(), plot.bottomLeft()));
  for (double t : l.TicksX) {
    const double x = std::round(PixelX(l, t, chart.Reversed));
    p.drawLine(QLineF(x, plot.bottom(), x, plot.bottom() + kTickLength));
  }
  for (double t : l.TicksY) {
    const double y = std::round(PixelY(l, t));
    p.drawLine(QLineF(plot.left() - kTickLength, y, plot.left(), y));
  }
}

void PaintAxisTexts(QPainter& p, const Chart& chart, const ChartLayout& l) {
  const QRectF& plot = l.Plot;
  const QFont labels = ChartFont(false);
  const QFontMetricsF lm(labels);
  p.setFont(labels);
  p.setPen(kText);
  const double labelTop = plot.bottom() + kTickLength + kLabelGapX;
  for (double t : l.TicksX) {
    const double x = PixelX(l, t, chart.Reversed);
    p.drawText(QRectF(x - 100, labelTop, 200, lm.height()), Qt::AlignHCenter | Qt::AlignTop, Q(TickLabel(t)));
  }
  const double labelRight = plot.left() - kTickLength - kLabelGapY;
  for (double t : l.TicksY) {
    const double y = PixelY(l, t);
    p.drawText(QRectF(labelRight - 200, y - lm.height() / 2, 200, lm.height()), Qt::AlignRight | Qt::AlignVCenter,
               Q(TickLabel(t)));
  }

  const QFont titles = ChartFont(true);
  const QFontMetricsF tm(titles);
  p.setFont(titles);
  const double titleTop = labelTop + lm.height() + kTitleGap;
  p.drawText(QRectF(plot.left(), titleTop, plot.width(), tm.height()), Qt::AlignHCenter | Qt::AlignTop,
             Q(chart.BottomTitle));
  // The left title reads upwards, centred on the plot's height.
  p.save();
  p.translate(l.Box.left() + kMarginLeft, plot.bottom());
  p.rotate(-90);
  p.drawText(QRectF(0, 0, plot.height(), tm.height()), Qt::AlignHCenter | Qt::AlignTop, Q(chart.LeftTitle));
  p.restore();
}

void PaintTitle(QPainter& p, const Chart& chart, const ChartLayout& l) {
  if (chart.Title.empty()) return;
  const QFont font = ChartFont(false);
  p.setFont(font);
  p.setPen(kText);
  p.drawText(QRectF(l.Box.left(), l.Box.top() + kMarginTop, l.Box.width(), QFontMetricsF(font).height()),
             Qt::AlignHCenter | Qt::AlignTop, Q(chart.Title));
}

// In the foreground, over the whole plot height: the area must not hide it.
void PaintMarker(QPainter& p, const Chart& chart, const ChartLayout& l) {
  const std::optional<MarkerLine> marker = FrecMarker(chart.Marker, chart.Points, l.X, PlotOf(l), chart.Reversed);
  if (!marker) return;
  p.setPen(LinePen(Qt::red));
  const double x = static_cast<double>(marker->X);
  p.drawLine(QLineF(x, marker->Top, x, marker->Bottom));
}

}  // namespace

ChartLayout LayOutChart(const Chart& chart, const QRectF& box, AxisRange x, AxisRange y) {
  ChartLayout l;
  l.Box = box;
  l.X = x;
  l.Y = y;
  const QFontMetricsF labels(ChartFont(false));
  const QFontMetricsF titles(ChartFont(true));
  const double titleHeight = chart.Title.empty() ? 0 : labels.height() + kTopGap;  // the title has the labels' font
  const double top = std::round(box.top() + kMarginTop + titleHeight);
  const double bottom = std::round(box.bottom() - kMarginBottom - titles.height() - kTitleGap - labels.height() -
                                   kLabelGapX - kTickLength);
  const double height = std::max(bottom - top, 1.0);
  l.TicksY = AxisTicks(y, height, kLabelSpacingY);

  const double left =
      std::round(box.left() + kMarginLeft + titles.height() + kTitleGap + LabelWidth(labels, l.TicksY) +
                 kLabelGapY + kTickLength);
  // The last label may stand out of the plot by half its width: leave it the room.
  auto widthFor = [&](const std::vector<double>& ticks) {
    const double right = std::round(box.right() - kMarginRight - LabelWidth(labels, ticks) / 2);
    return std::max(right - left, 1.0);
  };
  double width = widthFor({});
  l.TicksX = AxisTicks(x, width, kLabelSpacingX);
  width = widthFor(l.TicksX);
  l.TicksX = AxisTicks(x, width, kLabelSpacingX);
  l.Plot = QRectF(left, top, width, height);
  return l;
}

QFont ChartFont(bool bold) {
  QFont font;
  font.setPixelSize(kFontPixels);
  font.setBold(bold);
  return font;
}

// Far outside the plot only needs to stay outside it: keeps the painter's numbers finite.
QPointF PixelOf(const ChartLayout& layout, const ChartPoint& point, bool reversed) {
  const double x = std::clamp(PixelX(layout, point.x, reversed), -1e6, 1e6);
  const double y = std::clamp(PixelY(layout, point.y), -1e6, 1e6);
  return {x, y};
}

double BottomValueAt(const ChartLayout& layout, double x, bool reversed) {
  const double f = layout.Plot.width() > 0 ? (x - layout.Plot.left()) / layout.Plot.width() : 0;
  return layout.X.Min + (reversed ? 1 - f : f) * (layout.X.Max - layout.X.Min);
}

PlotArea PlotOf(const ChartLayout& layout) {
  const QRectF& r = layout.Plot;
  return {r.left(), r.top(), r.width(), r.height()};
}

int DeviceColumns(const QPainter& painter, const ChartLayout& layout) {
  const QTransform t = painter.deviceTransform();
  const double scale = std::hypot(t.m11(), t.m12());
  return std::max(1, static_cast<int>(layout.Plot.width() * scale));
}

std::vector<ChartPoint> DrawnPoints(const Chart& chart, const ChartLayout& layout, int columns) {
  if (chart.Kind == ChartKind::Area) return ReduceToColumns(chart.Points, layout.X, columns);
  return chart.Points;
}

void PaintChart(QPainter& painter, const Chart& chart, const ChartLayout& layout) {
  if (chart.Kind != ChartKind::Area) return PaintChart(painter, chart, layout, chart.Points);
  PaintChart(painter, chart, layout, DrawnPoints(chart, layout, DeviceColumns(painter, layout)));
}

void PaintChart(QPainter& painter, const Chart& chart, const ChartLayout& layout, std::span<const ChartPoint> drawn) {
  PaintChartBack(painter, chart, layout);
  PaintChartFront(painter, chart, layout, drawn);
}

// The labels and titles lie outside the plot, to which the series is clipped: painted before
// it, they look the same as after it.
void PaintChartBack(QPainter& painter, const Chart& chart, const ChartLayout& layout) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(layout.Box, Qt::white);
  PaintGrid(painter, layout, chart.Reversed);
  PaintAxisTexts(painter, chart, layout);
  PaintTitle(painter, chart, layout);
  painter.restore();
}

void PaintChartFront(QPainter& painter, const Chart& chart, const ChartLayout& layout) {
  if (chart.Kind != ChartKind::Area) return PaintChartFront(painter, chart, layout, chart.Points);
  PaintChartFront(painter, chart, layout, DrawnPoints(chart, layout, DeviceColumns(painter, layout)));
}

void PaintChartFront(QPainter& painter, const Chart& chart, const ChartLayout& layout, std::span<const ChartPoint> drawn) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintSeries(painter, chart, layout, drawn);
  PaintAxisLines(painter, chart, layout);
  PaintMarker(painter, chart, layout);
  painter.restore();
}

}  // namespace kyp::render
