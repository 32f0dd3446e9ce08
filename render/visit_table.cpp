#include "render/visit_table.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <numeric>

#include "render/qt_text.h"

namespace kyp::render {

void PaintTable(QPainter& painter, const QRectF& box, const TableDrawing& table) {
  if (table.Lines.empty() || table.Widths.empty()) return;
  const double total = std::accumulate(table.Widths.begin(), table.Widths.end(), 0.0);
  if (!(total > 0)) return;
  painter.save();
  painter.setClipRect(box);
  const double line_height = box.height() / static_cast<double>(table.Lines.size());
  for (std::size_t i = 0; i < table.Lines.size(); ++i) {
    const TableLine& line = table.Lines[i];
    QFont font = painter.font();
    font.setPointSizeF(table.FontPoints);
    font.setBold(line.Bold);
    painter.setFont(font);
    painter.setPen(line.Colour);
    const QFontMetricsF metrics(font, painter.device());
    // A blank's width between the columns.
    const double pad = metrics.horizontalAdvance(' ') / 2;
    const auto width_of = [&](std::size_t k) { return box.width() * table.Widths[k] / total; };
    double left = box.left();
    for (std::size_t k = 0; k < table.Widths.size(); left += width_of(k), ++k) {
      if (k >= line.Cells.size() || line.Cells[k].empty()) continue;
      double width = width_of(k);
      for (std::size_t n = k + 1; n < table.Widths.size() && (n >= line.Cells.size() || line.Cells[n].empty()); ++n)
        width += width_of(n);
      const QRectF cell(left + pad, box.top() + line_height * static_cast<double>(i), width - 2 * pad, line_height);
      painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       metrics.elidedText(Q(line.Cells[k]), Qt::ElideRight, cell.width()));
    }
  }
  if (table.RuleBelow) {
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    painter.drawLine(QLineF(box.left(), box.bottom(), box.right(), box.bottom()));
  }
  painter.restore();
}

QColor CompareToneColour(CompareTone tone) {
  switch (tone) {
    case CompareTone::Worse: return QColor(Qt::red);
    case CompareTone::Better: return QColor(0, 128, 0);
    case CompareTone::Moved: return QColor(200, 120, 0);
    case CompareTone::None: break;
  }
  return {};
}

}  // namespace kyp::render
