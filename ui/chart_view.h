#pragma once
// What the spectrum and sync-line charts share: a widget that paints its chart through
// render/, zooms into a rectangle dragged with the left button, zooms out by 2 with the right
// one, and shows each new measurement's whole range.
#include <QWidget>

#include <string_view>

#include "present/chart.h"
#include "render/chart_painter.h"

class QRubberBand;

namespace kyp {

class TChartView : public QWidget {
  Q_OBJECT
 public:
  TChartView(const QString& objectName, ChartKind kind, std::string_view title, std::string_view seriesTitle,
             QWidget* parent);

  // What the chart shows, with every point of its data.
  const Chart& Data() const { return chart_; }
  AxisRange ShownX() const { return x_; }
  AxisRange ShownY() const { return y_; }
  bool IsZoomed() const;
  // Where the parts go at the widget's size, for the ranges shown.
  render::ChartLayout Layout() const;

  // Shows the part of the plot under rect (widget pixels; what lies outside the plot counts
  // as its edge).
  void ZoomIn(const QRectF& rect);
  // Both ranges twice as wide around their centres.
  void ZoomOut();
  // The whole data again.
  void ZoomReset();

 protected:
  // Shows chart, the zoom undone.
  void Show(Chart chart);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // No wheel gesture: the widget leaves the wheel to the page around it, which scrolls.

 private:
  Chart chart_;
  AxisRange x_;
  AxisRange y_;
  QRubberBand* band_ = nullptr;
  bool dragging_ = false;
  QPoint origin_;
};

}  // namespace kyp
