#include "ui/chart_view.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QResizeEvent>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace kyp {
namespace {

// Ticks at round values (1, 2 or 5 times a power of ten) while the axis itself fits the data
// exactly; no closer than label_pixels apart, so that the toolkit never elides a label.
void RoundTicks(QValueAxis* axis, double axis_pixels, double label_pixels) {
  const double span = axis->max() - axis->min();
  if (!(span > 0)) return;
  const double ticks = std::clamp(axis_pixels / label_pixels, 2.0, 10.0);
  const double rough = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (double f : {5.0, 2.0, 1.0})
    if (rough <= f * power) step = f * power;
  axis->setTickInterval(step);
}

}  // namespace

QPen Cosmetic(QPen pen) {
  if (pen.widthF() <= 1.0) pen.setWidthF(0);
  return pen;
}

TChartView::TChartView(const QString& objectName, const QString& title, QWidget* parent)
    : QChartView(new QChart, parent), axis_x_(new QValueAxis), axis_y_(new QValueAxis) {
  setObjectName(objectName);
  setRenderHint(QPainter::Antialiasing, false);
  setRubberBand(QChartView::RectangleRubberBand);
  QChart* c = chart();
  c->setTitle(title);
  c->legend()->hide();
  c->setAnimationOptions(QChart::NoAnimation);
  c->setBackgroundBrush(Qt::white);
  c->setBackgroundRoundness(0);
  // Tight margins: the report draws the chart at 286 x 223.
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->setMargins(QMargins(4, 4, 6, 4));
  c->setPlotAreaBackgroundVisible(false);
  c->addAxis(axis_x_, Qt::AlignBottom);
  c->addAxis(axis_y_, Qt::AlignLeft);
  for (QValueAxis* axis : {axis_x_, axis_y_}) {
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setLabelFormat("%g");
    // One-pixel lines that the toolkit bounds without stroking them on every paint.
    axis->setLinePen(Cosmetic(axis->linePen()));
    axis->setGridLinePen(Cosmetic(axis->gridLinePen()));
    axis->setMinorGridLinePen(Cosmetic(axis->minorGridLinePen()));
    connect(axis, &QValueAxis::rangeChanged, this, &TChartView::UpdateTicks);
  }
  connect(c, &QChart::plotAreaChanged, this, &TChartView::UpdateTicks);
}

void TChartView::UpdateTicks() {
  const QRectF plot = chart()->plotArea();
  RoundTicks(axis_x_, plot.width(), 60);
  RoundTicks(axis_y_, plot.height(), 30);
}

void TChartView::LayOut() {
  QChart* c = chart();
  if (c->size() != QSizeF(size())) {
    // A hidden view gets its resize event only when shown, and even then does not pass its
    // size on to the chart: lay out the viewport and do what the view's resize would.
    QResizeEvent event(size(), size());
    QCoreApplication::sendEvent(this, &event);
    c->resize(size());
    setSceneRect(c->geometry());
  }
  // Axis labels that changed width ask for a new layout; settle it before painting.
  for (int i = 0; i < 3 && !c->layout()->isActivated(); ++i) c->layout()->activate();
}

void TChartView::SetRanges(double minX, double maxX, double minY, double maxY) {
  chart()->zoomReset();
  axis_x_->setRange(minX, maxX);
  axis_y_->setRange(minY, maxY);
}

void TChartView::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace kyp
