#include "ui/chart_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <cmath>
#include <limits>

#include "present/chart_zoom.h"
#include "render/chart_overlay.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/image_export.h"

namespace kyp {
namespace {

namespace tx = ui_text;

// A band narrower than this is a click that slipped, not a zoom.
constexpr int kMinBandPixels = 3;
// Samples the cursor moves with Ctrl held instead of Shift.
constexpr long kCursorLongStep = 10;

bool operator==(AxisRange a, AxisRange b) { return a.Min == b.Min && a.Max == b.Max; }

}  // namespace

TChartView::TChartView(const QString& objectName, ChartKind kind, std::string_view title,
                       std::string_view seriesTitle, ImageKind imageKind, QWidget* parent)
    : QWidget(parent), image_kind_(imageKind), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  setObjectName(objectName);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Painted whole on every paint: nothing of the widget below shows through.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The cursor follows the pointer without a button held; Tab and a click give the keys.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  chart_.Kind = kind;
  chart_.Title = title;
  chart_.SeriesTitle = seriesTitle;
  x_ = chart_.X;
  y_ = chart_.Y;
  // The keys are handled by keyPressEvent; the menu only shows them.
  full_view_ = NewAction("AVistaCompleta", tx::kChartFullView, QKeySequence(Qt::Key_Home));
  zoom_out_ = NewAction("ARiduciZoom", tx::kChartZoomOut, QKeySequence(Qt::Key_Minus));
  copy_ = NewAction("ACopiaImmagine", tx::kCopyImage, QKeySequence::Copy);
  save_ = NewAction("ASalvaImmagine", tx::kSaveImage);
  connect(full_view_, &QAction::triggered, this, &TChartView::ZoomReset);
  connect(zoom_out_, &QAction::triggered, this, &TChartView::ZoomOut);
  connect(copy_, &QAction::triggered, this, [this] { RunGuarded([this] { CopyImage(); }); });
  connect(save_, &QAction::triggered, this, [this] { RunGuarded([this] { SaveImage(); }); });
}

QAction* TChartView::NewAction(const char* objectName, std::string_view text, const QKeySequence& shortcut) {
  auto* action = new QAction(Q(text), this);
  action->setObjectName(objectName);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetShortcut);
  return action;
}

bool TChartView::IsZoomed() const { return !(x_ == chart_.X && y_ == chart_.Y); }

render::ChartLayout TChartView::Layout() const { return render::LayOutChart(chart_, QRectF(rect()), x_, y_); }

void TChartView::Show(Chart chart) {
  chart_ = std::move(chart);
  dragging_ = false;
  band_->hide();
  cursor_.reset();
  keyboard_cursor_ = false;
  ZoomReset();
}

void TChartView::SetRanges(AxisRange x, AxisRange y) {
  x_ = ClampRange(x, chart_.X);
  y_ = ClampRange(y, chart_.Y);
  // The cursor keeps its place on the axis; a zoom may leave it outside the plot.
  if (cursor_ && (cursor_->At.x < x_.Min || cursor_->At.x > x_.Max)) cursor_.reset();
  Describe();
  update();
}

void TChartView::ZoomIn(const QRectF& rect) {
  const QRectF plot = Layout().Plot;
  const QRectF r = rect.normalized().intersected(plot);
  if (r.isEmpty()) return;
  const double left = (r.left() - plot.left()) / plot.width();
  const double right = (r.right() - plot.left()) / plot.width();
  const double low = (plot.bottom() - r.bottom()) / plot.height();
  const double high = (plot.bottom() - r.top()) / plot.height();
  SetRanges(ZoomInRange(x_, left, right, chart_.Reversed), ZoomInRange(y_, low, high, false));
}

void TChartView::ZoomOut() { ZoomBy(kZoomStepFactor); }

void TChartView::ZoomBy(double factor) {
  SetRanges(ZoomAround(x_, factor, chart_.X), ZoomAround(y_, factor, chart_.Y));
}

void TChartView::PanBy(double right, double up) {
  SetRanges(Pan(x_, chart_.Reversed ? -right : right, chart_.X), Pan(y_, up, chart_.Y));
}

void TChartView::ZoomReset() { SetRanges(chart_.X, chart_.Y); }

void TChartView::StepCursor(long steps) {
  const double from = cursor_ ? cursor_->At.x : std::numeric_limits<double>::quiet_NaN();
  const std::optional<double> x = ::kyp::StepCursor(chart_.Points, from, chart_.Reversed ? -steps : steps, x_);
  if (!x) return;
  cursor_ = ReadoutAt(*x);
  keyboard_cursor_ = true;
  Describe();
  update();
}

void TChartView::Describe() {
  std::string text = Description();
  if (keyboard_cursor_ && cursor_) text += std::string(tx::kDescriptionSeparator) + cursor_->Text;
  setAccessibleDescription(Q(text));
}

void TChartView::PaintTools(QPainter&, const render::ChartLayout&) const {}

void TChartView::AddMenuEntries(QMenu&) {}

void TChartView::PaintAt(QPainter& painter, QSize size) const {
  const render::ChartLayout layout = render::LayOutChart(chart_, QRectF(QPointF(0, 0), QSizeF(size)), x_, y_);
  render::PaintChart(painter, chart_, layout);
  PaintTools(painter, layout);
}

QString TChartView::ProposedImageName() const { return Q(ImageFileName(names_, image_kind_, "png")); }

void TChartView::CopyImage() {
  CopyImageToClipboard(PaintedImage([this](QPainter& p, QSize s) { PaintAt(p, s); }, size()));
}

void TChartView::SaveImage() {
  SaveImageAs(
      this, ProposedImageName(), [this](QPainter& p, QSize s) { PaintAt(p, s); }, size(), true, Q(chart_.Title));
}

void TChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  const BackKey key{size(), ratio, x_, y_, chart_.Title, chart_.BottomTitle, chart_.LeftTitle, chart_.Reversed};
  if (back_key_ != key) {
    back_layout_ = Layout();
    back_ = QPixmap(size() * ratio);
    back_.setDevicePixelRatio(ratio);
    QPainter back(&back_);
    render::PaintChartBack(back, chart_, back_layout_);
    back_key_ = key;
  }
  const render::ChartLayout& layout = back_layout_;
  painter.drawPixmap(0, 0, back_);
  render::PaintChartFront(painter, chart_, layout);
  PaintTools(painter, layout);
  if (cursor_) render::PaintCursor(painter, chart_, layout, *cursor_);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5));
  }
}

void TChartView::changeEvent(QEvent* event) {
  back_key_.reset();
  QWidget::changeEvent(event);
}

void TChartView::PointAt(QPointF position) {
  const render::ChartLayout layout = Layout();
  if (layout.Plot.contains(position)) {
    cursor_ = ReadoutAt(render::BottomValueAt(layout, position.x(), chart_.Reversed));
  } else {
    cursor_.reset();
  }
  if (keyboard_cursor_) {
    keyboard_cursor_ = false;
    Describe();
  }
  update();
}

void TChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Layout().Plot.contains(event->position())) {
    origin_ = event->position().toPoint();
    dragging_ = true;
    band_->setGeometry(QRect(origin_, QSize()));
    band_->show();
    setFocus(Qt::MouseFocusReason);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void TChartView::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    band_->setGeometry(QRect(origin_, event->position().toPoint()).normalized());
  } else {
    PointAt(event->position());
  }
  event->accept();
}

void TChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    band_->hide();
    const QRect r = band_->geometry();
    if (r.width() >= kMinBandPixels && r.height() >= kMinBandPixels) ZoomIn(QRectF(r));
    event->accept();
  } else {
    QWidget::mouseReleaseEvent(event);
  }
}

void TChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  dragging_ = false;
  band_->hide();
  ZoomReset();
  event->accept();
}

void TChartView::leaveEvent(QEvent* event) {
  if (!keyboard_cursor_ && cursor_) {
    cursor_.reset();
    update();
  }
  QWidget::leaveEvent(event);
}

void TChartView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  if (event->matches(QKeySequence::Copy)) {
    CopyImage();
  } else if (key == Qt::Key_Home) {
    ZoomReset();
  } else if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
    ZoomBy(1 / kZoomStepFactor);
  } else if (key == Qt::Key_Minus) {
    ZoomBy(kZoomStepFactor);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && (mods & (Qt::ShiftModifier | Qt::ControlModifier))) {
    const long step = (mods & Qt::ControlModifier) ? kCursorLongStep : 1;
    StepCursor(key == Qt::Key_Right ? step : -step);
  } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
    PanBy(key == Qt::Key_Right ? kPanStepFraction : -kPanStepFraction, 0);
  } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
    PanBy(0, key == Qt::Key_Up ? kPanStepFraction : -kPanStepFraction);
  } else if (key == Qt::Key_Escape && cursor_) {
    cursor_.reset();
    keyboard_cursor_ = false;
    Describe();
    update();
  } else {
    return QWidget::keyPressEvent(event);
  }
  event->accept();
}

void TChartView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  AddMenuEntries(menu);
  full_view_->setEnabled(IsZoomed());
  zoom_out_->setEnabled(IsZoomed());
  menu.addAction(full_view_);
  menu.addAction(zoom_out_);
  menu.addSeparator();
  menu.addAction(copy_);
  menu.addAction(save_);
  menu.exec(event->globalPos());
  event->accept();
}

void TChartView::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void TChartView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace kyp
