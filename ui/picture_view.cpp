#include "ui/picture_view.h"

#include <QPainter>

#include "render/drawing.h"

namespace kyp {

TPictureView::TPictureView(QWidget* parent) : QWidget(parent), Decode(LoadPicture) {}

void TPictureView::Load(const std::string& path) {
  picture_ = render::ToImage(Decode(path));
  fitted_ = QImage();
  update();
}

QRect TPictureView::PaintedRect() const {
  const PictureRect r = FitPicture(picture_.width(), picture_.height(), width(), height());
  return {r.X, r.Y, r.Width, r.Height};
}

void TPictureView::paintEvent(QPaintEvent*) {
  const QRect target = PaintedRect();
  if (target.isEmpty()) return;
  if (target.size() == picture_.size()) {
    fitted_ = QImage();
  } else if (fitted_.size() != target.size()) {
    fitted_ = picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QPainter painter(this);
  painter.drawImage(target.topLeft(), fitted_.isNull() ? picture_ : fitted_);
}

}  // namespace kyp
