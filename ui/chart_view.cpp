#include "ui/chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace kyp {
namespace {

// A band narrower than this is a click that slipped, not a zoom.
constexpr int kMinBandPixels = 3;

bool operator==(AxisRange a, AxisRange b) { return a.Min == b.Min && a.Max == b.Max; }

}  // namespace

TChartView::TChartView(const QString& objectName, ChartKind kind, std::string_view title,
                       std::string_view seriesTitle, QWidget* parent)
    : QWidget(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  setObjectName(objectName);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Painted whole on every paint: nothing of the widget below shows through.
  setAttribute(Qt::WA_OpaquePaintEvent);
  chart_.Kind = kind;
  chart_.Title = title;
  chart_.SeriesTitle = seriesTitle;
  x_ = chart_.X;
  y_ = chart_.Y;
}

bool TChartView::IsZoomed() const { return !(x_ == chart_.X && y_ == chart_.Y); }

render::ChartLayout TChartView::Layout() const { return render::LayOutChart(chart_, QRectF(rect()), x_, y_); }

void TChartView::Show(Chart chart) {
  chart_ = std::move(chart);
  dragging_ = false;
  band_->hide();
  ZoomReset();
}

void TChartView::ZoomIn(const QRectF& rect) {
  const QRectF plot = Layout().Plot;
  const QRectF r = rect.normalized().intersected(plot);
  if (r.isEmpty()) return;
  const double left = (r.left() - plot.left()) / plot.width();
  const double right = (r.right() - plot.left()) / plot.width();
  const double low = (plot.bottom() - r.bottom()) / plot.height();
  const double high = (plot.bottom() - r.top()) / plot.height();
  x_ = ZoomInRange(x_, left, right, chart_.Reversed);
  y_ = ZoomInRange(y_, low, high, false);
  update();
}

void TChartView::ZoomOut() {
  x_ = ZoomOutRange(x_, 2);
  y_ = ZoomOutRange(y_, 2);
  update();
}

void TChartView::ZoomReset() {
  x_ = chart_.X;
  y_ = chart_.Y;
  update();
}

void TChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  render::PaintChart(painter, chart_, Layout());
}

void TChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Layout().Plot.contains(event->position())) {
    origin_ = event->position().toPoint();
    dragging_ = true;
    band_->setGeometry(QRect(origin_, QSize()));
    band_->show();
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void TChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return QWidget::mouseMoveEvent(event);
  band_->setGeometry(QRect(origin_, event->position().toPoint()).normalized());
  event->accept();
}

void TChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    band_->hide();
    const QRect r = band_->geometry();
    if (r.width() >= kMinBandPixels && r.height() >= kMinBandPixels) ZoomIn(QRectF(r));
    event->accept();
  } else if (event->button() == Qt::RightButton) {
    ZoomOut();
    event->accept();
  } else {
    QWidget::mouseReleaseEvent(event);
  }
}

}  // namespace kyp
