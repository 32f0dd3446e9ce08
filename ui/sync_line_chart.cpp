#include "ui/sync_line_chart.h"

#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "model/tipos.h"
#include "present/sync_line.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp {

TSyncLineChart::TSyncLineChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, Q(ui_text::kChart2Title), parent), series_(new QLineSeries(this)) {
  series_->setName(Q(ui_text::kChart2SeriesTitle));
  series_->setPen(Cosmetic(QPen(Qt::red, 1)));
  chart()->addSeries(series_);
  series_->attachAxis(AxisX());
  series_->attachAxis(AxisY());
}

void TSyncLineChart::ShowSyncLine(const Tmedida& m) {
  const SyncLineView view = BuildSyncLine(m.VideoHeader, m.VideoData);
  AxisX()->setTitleText(Q(view.BottomTitle));
  AxisY()->setTitleText(Q(view.LeftTitle));
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(view.Points.size()));
  for (const ChartPoint& p : view.Points) points.append({p.x, p.y});
  // Both axes fit the line; a flat or empty line still needs a range to draw.
  double minX = 0, maxX = 1, minY = 0, maxY = 1;
  if (!view.Points.empty()) {
    const auto [lo, hi] = std::minmax_element(view.Points.begin(), view.Points.end(),
                                              [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
    minX = view.Points.front().x;
    maxX = std::max(view.Points.back().x, minX + 1e-9);
    minY = lo->y;
    maxY = hi->y > lo->y ? hi->y : lo->y + 1;
  }
  series_->replace(points);
  SetRanges(minX, maxX, minY, maxY);
  viewport()->update();
}

}  // namespace kyp
