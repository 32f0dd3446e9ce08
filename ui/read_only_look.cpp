#include "ui/read_only_look.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

namespace kyp {
namespace {

// A tinted background: the highlight colour a quarter over the base.
QColor Tint(const QPalette& pal) {
  const QColor h = pal.color(QPalette::Active, QPalette::Highlight);
  const QColor b = pal.color(QPalette::Active, QPalette::Base);
  auto mix = [](int over, int under) { return (over + 3 * under) / 4; };
  return QColor(mix(h.red(), b.red()), mix(h.green(), b.green()), mix(h.blue(), b.blue()));
}

void ApplyLook(QWidget* panel) {
  // From the toolkit's palette for the panel, not its own, which holds the last look.
  QPalette pal = QApplication::palette(panel);
  // The texts only: the backgrounds keep their read-only shade.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
  panel->setPalette(pal);
  const QColor frame = pal.color(QPalette::Active, QPalette::Highlight);
  // On the buttons alone: a style sheet on the panel would take the palette from its children.
  const QString pressed = QStringLiteral("QToolButton:checked { background-color: %1; border: 2px solid %2; "
                                         "border-radius: 3px; }")
                              .arg(Tint(pal).name(), frame.name());
  for (QToolButton* b : panel->findChildren<QToolButton*>()) b->setStyleSheet(pressed);
}

class TReadableLook : public QObject {
 public:
  explicit TReadableLook(QWidget* panel) : QObject(panel), panel_(panel) {
    setObjectName(kName);
    panel->installEventFilter(this);
  }
  static constexpr const char* kName = "ReadableLook";

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == panel_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::ApplicationPaletteChange))
      ApplyLook(panel_);
    return false;
  }

 private:
  QWidget* panel_;
};

}  // namespace

void MakeReadableReadOnly(QWidget* panel) {
  panel->setEnabled(false);
  ApplyLook(panel);
  // By name: the class has no meta-object of its own for findChild to tell it by.
  if (panel->findChild<QObject*>(TReadableLook::kName, Qt::FindDirectChildrenOnly) == nullptr) new TReadableLook(panel);
}

}  // namespace kyp
