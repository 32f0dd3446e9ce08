#include "render/visit_trace.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <vector>

#include "present/spectrum.h"
#include "render/qt_text.h"

namespace kyp::render {
namespace {

constexpr double kInset = 4;    // of the legend from the plot's corner
constexpr double kPad = 3;      // inside the legend's box
constexpr double kSwatch = 16;  // the line before an entry
const QColor kAreaColour(0, 255, 0);

void PaintLegend(QPainter& p, const ChartLayout& l, const std::vector<std::pair<QString, QColor>>& entries) {
  const QFont font = ChartFont(false);
  p.setFont(font);
  const QFontMetricsF m(font);
  double width = 0;
  for (const auto& [text, colour] : entries) width = std::max(width, m.horizontalAdvance(text));
  const QSizeF size(width + kSwatch + 3 * kPad, m.height() * static_cast<double>(entries.size()) + 2 * kPad);
  const QRectF box(QPointF(l.Plot.right() - kInset - size.width(), l.Plot.top() + kInset), size);
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawRect(box);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double top = box.top() + kPad + m.height() * static_cast<double>(i);
    const double y = top + m.height() / 2;
    p.setPen(QPen(entries[i].second, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(box.left() + kPad, y, box.left() + kPad + kSwatch, y));
    p.setPen(QColor(0x40, 0x40, 0x44));
    p.drawText(QRectF(box.left() + 2 * kPad + kSwatch, top, width, m.height()), Qt::AlignLeft | Qt::AlignVCenter,
               entries[i].first);
  }
}

}  // namespace

void PaintEarlierTrace(QPainter& painter, const Chart& chart, const ChartLayout& layout,
                       std::span<const ChartPoint> points, const VisitLegend& legend) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(layout.Plot);
  const std::vector<ChartPoint> drawn = ReduceToColumns(points, layout.X, DeviceColumns(painter, layout));
  if (!drawn.empty()) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(drawn.size()));
    for (const ChartPoint& point : drawn) line.append(PixelOf(layout, point, chart.Reversed));
    painter.setPen(QPen(kEarlierTraceColour, 1, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
  }
  std::vector<std::pair<QString, QColor>> entries;
  if (!chart.Points.empty()) entries.emplace_back(Q(legend.Today), kAreaColour);
  if (!points.empty()) entries.emplace_back(Q(legend.Before), kEarlierTraceColour);
  if (!entries.empty()) PaintLegend(painter, layout, entries);
  painter.restore();
}

}  // namespace kyp::render
