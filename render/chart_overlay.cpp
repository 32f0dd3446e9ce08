#include "render/chart_overlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "present/trace.h"
#include "render/qt_text.h"

namespace kyp::render {
namespace {

constexpr double kTextPad = 3;      // around a text in its box
constexpr double kInset = 4;        // of the corner texts and the legend from the plot's edges
constexpr double kSwatchWidth = 16; // the line before a legend entry

QPen Thin(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) { return QPen(colour, 1, style, Qt::FlatCap); }

// The size of a box of lines of text, each after a swatch of its colour when colours are given.
QSizeF TextBoxSize(const QFontMetricsF& m, const std::vector<QString>& lines, bool swatches) {
  if (lines.empty()) return {};
  double width = 0;
  for (const QString& line : lines) width = std::max(width, m.horizontalAdvance(line));
  const double swatch = swatches ? kSwatchWidth + kTextPad : 0;
  return {width + swatch + 2 * kTextPad, m.height() * static_cast<double>(lines.size()) + 2 * kTextPad};
}

void PaintTextBox(QPainter& p, const QRectF& box, const std::vector<QString>& lines, const std::vector<QColor>& colours) {
  if (lines.empty()) return;
  const QFontMetricsF m(p.font());
  const double swatch = colours.empty() ? 0 : kSwatchWidth + kTextPad;
  p.setPen(Thin(QColor(200, 200, 200)));
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawRect(box);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double top = box.top() + kTextPad + m.height() * static_cast<double>(i);
    if (!colours.empty()) {
      p.setPen(QPen(colours[i], 2));
      const double y = top + m.height() / 2;
      p.drawLine(QLineF(box.left() + kTextPad, y, box.left() + kTextPad + kSwatchWidth, y));
    }
    p.setPen(QColor(0x40, 0x40, 0x44));
    p.drawText(QRectF(box.left() + kTextPad + swatch, top, box.width() - swatch - 2 * kTextPad, m.height()),
               Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  }
}

void PaintLimits(QPainter& p, const Chart& chart, const ChartLayout& l, const std::vector<LimitLine>& limits) {
  const QFontMetricsF m(p.font());
  for (const LimitLine& line : limits) {
    const double y = std::round(PixelOf(l, {l.X.Min, line.Level}, chart.Reversed).y());
    if (y < l.Plot.top() || y > l.Plot.bottom()) continue;
    const QColor colour = MarkColour(line.Mark);
    p.setPen(Thin(colour, Qt::DashLine));
    p.drawLine(QLineF(l.Plot.left(), y, l.Plot.right(), y));
    p.setPen(colour);
    // Above its line, or below it when there is no room above.
    const double top = y - m.height() >= l.Plot.top() ? y - m.height() : y + 1;
    p.drawText(QRectF(l.Plot.left(), top, l.Plot.width() - kInset, m.height()), Qt::AlignRight | Qt::AlignVCenter,
               Q(line.Text));
  }
}

void PaintTraces(QPainter& p, const Chart& chart, const ChartLayout& l, const std::vector<OverlayTrace>& traces) {
  const int columns = DeviceColumns(p, l);
  for (const OverlayTrace& t : traces) {
    const std::vector<ChartPoint> drawn = LineToColumns(t.Points, t.Coarse, l.X, columns);
    if (drawn.empty()) continue;
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(drawn.size()));
    for (const ChartPoint& point : drawn) line.append(PixelOf(l, point, chart.Reversed));
    p.setPen(Thin(t.Colour));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
  }
}

void PaintPeak(QPainter& p, const Chart& chart, const ChartLayout& l, double peak) {
  if (peak < l.X.Min || peak > l.X.Max) return;
  const double x = std::round(PixelOf(l, {peak, l.Y.Min}, chart.Reversed).x());
  p.setPen(Thin(kPeakColour));
  p.drawLine(QLineF(x, l.Plot.top(), x, l.Plot.bottom()));
}

}  // namespace

QColor MarkColour(RowMark mark) {
  switch (mark) {
    case RowMark::Pass: return QColor(0, 128, 0);
    case RowMark::Fail: return QColor(Qt::red);
    case RowMark::None: break;
  }
  return {};
}

void PaintOverlay(QPainter& painter, const Chart& chart, const ChartLayout& layout, const ChartOverlay& overlay) {
  if (overlay.Empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(ChartFont(false));
  painter.setClipRect(layout.Plot);
  PaintTraces(painter, chart, layout, overlay.Traces);
  PaintLimits(painter, chart, layout, overlay.Limits);
  if (overlay.Peak) PaintPeak(painter, chart, layout, *overlay.Peak);

  const QFontMetricsF metrics(painter.font());
  std::vector<QString> corner;
  for (const std::string& line : overlay.Corner) corner.push_back(Q(line));
  const QRectF cornerBox(layout.Plot.topLeft() + QPointF(kInset, kInset), TextBoxSize(metrics, corner, false));
  PaintTextBox(painter, cornerBox, corner, {});
  std::vector<QString> legend;
  std::vector<QColor> colours;
  for (const OverlayTrace& t : overlay.Traces) {
    legend.push_back(Q(t.Legend));
    colours.push_back(t.Colour);
  }
  // Top right; below the readouts where a narrow plot leaves no room beside them.
  const QSizeF legendSize = TextBoxSize(metrics, legend, true);
  QRectF legendBox(QPointF(layout.Plot.right() - kInset - legendSize.width(), layout.Plot.top() + kInset), legendSize);
  if (!corner.empty() && legendBox.left() < cornerBox.right() + kInset)
    legendBox.moveTop(cornerBox.bottom() + kInset);
  PaintTextBox(painter, legendBox, legend, colours);
  painter.restore();
}

void PaintCursor(QPainter& painter, const Chart& chart, const ChartLayout& layout, const Readout& cursor) {
  const QPointF at = PixelOf(layout, cursor.At, chart.Reversed);
  const QRectF& plot = layout.Plot;
  if (at.x() < plot.left() || at.x() > plot.right()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(plot);
  painter.setPen(Thin(kCursorColour));
  const double x = std::round(at.x());
  painter.drawLine(QLineF(x, plot.top(), x, plot.bottom()));
  if (at.y() >= plot.top() && at.y() <= plot.bottom()) {
    const double y = std::round(at.y());
    painter.drawLine(QLineF(plot.left(), y, plot.right(), y));
  }
  painter.setFont(ChartFont(false));
  const QFontMetricsF m(painter.font());
  const QString text = Q(cursor.Text);
  const double width = m.horizontalAdvance(text) + 2 * kTextPad;
  const double height = m.height() + 2 * kTextPad;
  const ChartPoint corner = PlaceLabel(x, std::clamp(at.y(), plot.top(), plot.bottom()), width, height, PlotOf(layout));
  const QRectF box(corner.x, corner.y, width, height);
  painter.setPen(Thin(kCursorColour));
  painter.setBrush(QColor(255, 255, 224));
  painter.drawRect(box);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter, text);
  painter.restore();
}

}  // namespace kyp::render
