#pragma once
// A scroll bar that paints from a picture of itself while nothing about it has changed: the
// value list's bar is painted again with every measurement shown, the same each time, and the
// style takes as long over it as over the list's rows.
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace kyp {

class TCachedScrollBar : public QScrollBar {
 public:
  explicit TCachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // How often the style has drawn the bar.
  int Drawn() const { return drawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  QStyleOptionSlider shown_;  // what the picture shows
  qint64 palette_key_ = 0;
  int drawn_ = 0;
};

}  // namespace kyp
