#pragma once
// What the spectrum and sync-line charts share: one chart with a bottom and a left value
// axis, white, flat, no legend, rubber-band zoom that a new measurement undoes.
#include <QChartView>
#include <QPen>

class QValueAxis;

namespace kyp {

// pen as a zero-width (cosmetic) pen when it is at most one pixel wide: drawn alike without
// antialiasing, and bounded without stroking its outline.
QPen Cosmetic(QPen pen);

class TChartView : public QChartView {
  Q_OBJECT
 public:
  TChartView(const QString& objectName, const QString& title, QWidget* parent);

  QValueAxis* AxisX() const { return axis_x_; }
  QValueAxis* AxisY() const { return axis_y_; }

  // Lays the chart out at the view's size now, shown or not, so that plotArea() and the
  // axis mapping are valid before the next paint (also when drawing into an image).
  void LayOut();

 protected:
  // Undoes the user's zoom and shows exactly these ranges. zoomReset() alone would bring
  // back the range kept at the first zoom, that of an earlier measurement.
  void SetRanges(double minX, double maxX, double minY, double maxY);
  // The page around the chart scrolls; the chart has no wheel gesture of its own.
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Activates the chart's pending layout.
  void Settle();
  // Round tick steps for the ranges and the plot's size in pixels.
  void UpdateTicks();
  void TickX(double min, double max);
  void TickY(double min, double max);

  QValueAxis* axis_x_;
  QValueAxis* axis_y_;
};

}  // namespace kyp
