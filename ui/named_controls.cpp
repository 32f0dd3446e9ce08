#include "ui/named_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "render/qt_text.h"

namespace kyp {

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(false);
  return c;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, std::string_view text) {
  auto* e = new QLineEdit(Q(text), parent);
  e->setObjectName(name);
  return e;
}

QGroupBox* NewBox(QWidget* parent, const char* name) {
  auto* b = new QGroupBox(parent);
  b->setObjectName(name);
  return b;
}

QWidget* NewPanel(QWidget* parent, const char* name) {
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  return w;
}

QToolButton* NewSpeedButton(QWidget* parent, const char* name, SettingIcon icon, QButtonGroup* group) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setCheckable(true);
  b->setIcon(DrawSettingIcon(icon));
  b->setIconSize(QSize(20, 20));
  group->addButton(b);
  return b;
}

QWidget* ScrollingContent(QWidget* page) {
  auto* fill = new QVBoxLayout(page);
  fill->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  fill->addWidget(scroll);
  return content;
}

}  // namespace kyp
