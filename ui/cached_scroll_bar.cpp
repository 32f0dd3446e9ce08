#include "ui/cached_scroll_bar.h"

#include <QPainter>

namespace kyp {
namespace {

// The same bar: nothing the style draws from differs.
bool SameBar(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
  return a.rect == b.rect && a.state == b.state && a.direction == b.direction && a.orientation == b.orientation &&
         a.minimum == b.minimum && a.maximum == b.maximum && a.sliderPosition == b.sliderPosition &&
         a.sliderValue == b.sliderValue && a.pageStep == b.pageStep && a.singleStep == b.singleStep &&
         a.upsideDown == b.upsideDown && a.subControls == b.subControls && a.activeSubControls == b.activeSubControls;
}

}  // namespace

TCachedScrollBar::TCachedScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void TCachedScrollBar::paintEvent(QPaintEvent* event) {
  // Pointed at or held, the bar shows which of its parts is active, which only QScrollBar knows.
  if (underMouse() || isSliderDown()) {
    picture_ = QPixmap();
    QScrollBar::paintEvent(event);
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  option.activeSubControls = QStyle::SC_None;
  const qreal ratio = devicePixelRatioF();
  if (picture_.isNull() || !SameBar(option, shown_) || palette_key_ != option.palette.cacheKey() ||
      picture_.devicePixelRatio() != ratio) {
    picture_ = QPixmap(size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    shown_ = option;
    palette_key_ = option.palette.cacheKey();
    ++drawn_;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace kyp
