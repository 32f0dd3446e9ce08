#include "ui/picture_view.h"

#include <QPainter>

#include "render/drawing.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp {

TPictureView::TPictureView(QWidget* parent) : QWidget(parent), Decode(LoadShownPicture) {}

void TPictureView::Load(const std::string& path) {
  const ShownPicture shown = Decode(path);
  picture_ = render::ToImage(shown.Picture);
  unreadable_ = shown.Unreadable;
  fitted_ = QImage();
  update();
}

QRect TPictureView::PaintedRect() const {
  const PictureRect r = FitPicture(picture_.width(), picture_.height(), width(), height());
  return {r.X, r.Y, r.Width, r.Height};
}

void TPictureView::paintEvent(QPaintEvent*) {
  if (unreadable_) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, Q(ui_text::kPictureUnreadable));
    return;
  }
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
