#include "ui/spectrum_chart.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "model/tipos.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp {

TSpectrumChart::TSpectrumChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, Q(ui_text::kChart1Title), parent), upper_(new QLineSeries(this)) {
  view_.Marker = -1;
  series_ = new QAreaSeries(upper_);
  series_->setName(Q(ui_text::kChart1SeriesTitle));
  series_->setPen(Qt::NoPen);
  series_->setBrush(QColor(0, 255, 0));
  series_->setPointsVisible(false);
  chart()->addSeries(series_);
  series_->attachAxis(AxisX());
  series_->attachAxis(AxisY());
  connect(AxisX(), &QValueAxis::rangeChanged, this, &TSpectrumChart::Reduce);
  connect(chart(), &QChart::plotAreaChanged, this, &TSpectrumChart::Reduce);
}

void TSpectrumChart::ShowSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  view_ = BuildSpectrum(m, oscillators);
  series_->setName(Q(view_.SeriesTitle));
  AxisY()->setTitleText(Q(view_.LeftTitle));
  AxisX()->setTitleText(Q(view_.BottomTitle));
  AxisX()->setReverse(view_.Inverted);
  double minX = 0;
  double maxX = 1;
  if (!view_.Points.empty() && view_.Points.front().x < view_.Points.back().x) {
    minX = view_.Points.front().x;
    maxX = view_.Points.back().x;
  } else if (!view_.Points.empty()) {
    minX = view_.Points.front().x - 0.5;
    maxX = minX + 1;
  }
  showing_ = true;
  SetRanges(minX, maxX, view_.Min, view_.Max);
  showing_ = false;
  Reduce();  // once for the new ranges and plot area, which may also equal the last ones
}

AxisRange TSpectrumChart::VisibleRange() const { return {AxisX()->min(), AxisX()->max()}; }

PlotArea TSpectrumChart::Plot() const {
  const QRectF r = chart()->mapToScene(chart()->plotArea()).boundingRect();
  return {r.left(), r.top(), r.width(), r.height()};
}

void TSpectrumChart::Reduce() {
  if (showing_) return;
  // Before the first layout the plot is empty: the view's width bounds it.
  const double plotWidth = chart()->plotArea().width();
  const int columns = plotWidth >= 1 ? static_cast<int>(plotWidth) : std::max(width(), 1);
  const std::vector<ChartPoint> reduced = ReduceToColumns(view_.Points, VisibleRange(), columns);
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(reduced.size()));
  for (const ChartPoint& p : reduced) points.append({p.x, p.y});
  upper_->replace(points);
  // The marker belongs to no chart item: Qt would repaint only the items that moved and leave
  // pieces of the old line where the background did not change.
  viewport()->update();
}

void TSpectrumChart::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  const std::optional<MarkerLine> marker =
      FrecMarker(view_.Marker, view_.Points, VisibleRange(), Plot(), view_.Inverted);
  if (!marker) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(Qt::red, 1, Qt::SolidLine));
  painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const double x = static_cast<double>(marker->X);
  painter->drawLine(QLineF(x, marker->Top, x, marker->Bottom));
  painter->restore();
}

}  // namespace kyp
