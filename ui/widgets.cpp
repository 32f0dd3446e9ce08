#include "ui/widgets.h"

#include <QGridLayout>

namespace kyp {

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    group_->addButton(b, i);
    grid->addWidget(b, i / columns, i % columns);
    Items.push_back(b);
  }
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < ItemCount()) {
    Items[static_cast<std::size_t>(index)]->setChecked(true);
  } else if (QAbstractButton* b = group_->checkedButton()) {
    group_->setExclusive(false);
    b->setChecked(false);
    group_->setExclusive(true);
  }
}

void TRadioGroup::SetItemText(int index, const QString& text) {
  if (index >= 0 && index < ItemCount()) Items[static_cast<std::size_t>(index)]->setText(text);
}

QString TRadioGroup::ItemText(int index) const {
  return index >= 0 && index < ItemCount() ? Items[static_cast<std::size_t>(index)]->text() : QString();
}

}  // namespace kyp
