#include "ui/picture_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <utility>

#include "render/drawing.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/image_export.h"

namespace kyp {

TPictureView::TPictureView(QWidget* parent) : QWidget(parent), Decode(LoadShownPicture) {
  // Reachable by Tab, so that the keyboard opens the menu too.
  setFocusPolicy(Qt::TabFocus);
  copy_ = new QAction(Q(ui_text::kCopyImage), this);
  copy_->setObjectName("ACopiaImmagine");
  save_ = new QAction(Q(ui_text::kSaveImage), this);
  save_->setObjectName("ASalvaImmagine");
  connect(copy_, &QAction::triggered, this, [this] { RunGuarded([this] { CopyImage(); }); });
  connect(save_, &QAction::triggered, this, [this] { RunGuarded([this] { SaveImage(); }); });
}

namespace {

void PaintPicture(const QImage& picture, QPainter& painter, QSize size) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), size), picture);
}

}  // namespace

QString TPictureView::ProposedImageName() const { return Q(ImageFileName(names_, ImageKind::Picture, "png")); }

void TPictureView::CopyImage() {
  const QRect shown = PaintedRect();
  if (shown.isEmpty()) return;
  CopyImageToClipboard(PaintedImage([this](QPainter& p, QSize s) { PaintPicture(picture_, p, s); }, shown.size()));
}

void TPictureView::SaveImage() {
  const QRect shown = PaintedRect();
  if (shown.isEmpty()) return;
  SaveImageAs(
      this, ProposedImageName(), [this](QPainter& p, QSize s) { PaintPicture(picture_, p, s); }, shown.size(), false,
      QString());
}

void TPictureView::contextMenuEvent(QContextMenuEvent* event) {
  const bool picture = !PaintedRect().isEmpty();
  copy_->setEnabled(picture);
  save_->setEnabled(picture);
  QMenu menu(this);
  menu.addAction(copy_);
  menu.addAction(save_);
  menu.exec(event->globalPos());
  event->accept();
}

void TPictureView::Load(const std::string& path) {
  ShownPicture shown = Decode(path);
  picture_ = render::ToImage(std::move(shown.Picture));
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
