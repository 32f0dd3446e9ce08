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

// A round tick step (1, 2 or 5 times a power of ten) for span while the axis itself fits the
// data exactly; no closer than label_pixels apart, so that the toolkit never elides a label.
double RoundStep(double span, double axis_pixels, double label_pixels) {
  const double ticks = std::clamp(axis_pixels / label_pixels, 2.0, 10.0);
  const double rough = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (double f : {5.0, 2.0, 1.0})
    if (rough <= f * power) step = f * power;
  return step;
}

void RoundTicks(QValueAxis* axis, double min, double max, double axis_pixels, double label_pixels) {
  const double span = max - min;
  if (span > 0) axis->setTickInterval(RoundStep(span, axis_pixels, label_pixels));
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
  }
  // Only the axis whose range changed: the other one may still hold the last measurement's
  // range, and a step for it would make hundreds of ticks over its new span.
  connect(axis_x_, &QValueAxis::rangeChanged, this, [this] { TickX(axis_x_->min(), axis_x_->max()); });
  connect(axis_y_, &QValueAxis::rangeChanged, this, [this] { TickY(axis_y_->min(), axis_y_->max()); });
  connect(c, &QChart::plotAreaChanged, this, &TChartView::UpdateTicks);
}

void TChartView::TickX(double min, double max) { RoundTicks(axis_x_, min, max, chart()->plotArea().width(), 60); }

void TChartView::TickY(double min, double max) { RoundTicks(axis_y_, min, max, chart()->plotArea().height(), 30); }

void TChartView::UpdateTicks() {
  TickX(axis_x_->min(), axis_x_->max());
  TickY(axis_y_->min(), axis_y_->max());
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
  Settle();
}

void TChartView::Settle() {
  // Axis labels that changed width ask for a new layout; settle it before painting.
  QGraphicsLayout* layout = chart()->layout();
  for (int i = 0; i < 3 && !layout->isActivated(); ++i) layout->activate();
}

void TChartView::SetRanges(double minX, double maxX, double minY, double maxY) {
  chart()->zoomReset();
  // The steps first: an axis lays its ticks out as soon as its range changes.
  TickX(minX, maxX);
  TickY(minY, maxY);
  axis_x_->setRange(minX, maxX);
  axis_y_->setRange(minY, maxY);
  // A paint before the next event loop (a grab, a print) must see the new labels' plot area.
  Settle();
}

void TChartView::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace kyp
