#include "ui/combo_target.h"

#include <QComboBox>

#include "render/qt_text.h"

namespace kyp {

void TQtComboTarget::Clear() { combo_->clear(); }

void TQtComboTarget::BeginUpdate() { combo_->setUpdatesEnabled(false); }

void TQtComboTarget::EndUpdate() { combo_->setUpdatesEnabled(true); }

void TQtComboTarget::Append(std::string_view utf8) { combo_->addItem(Q(utf8)); }

int TQtComboTarget::Count() const { return combo_->count(); }

// QComboBox takes -1 as no selection, as the target does.
void TQtComboTarget::Select(int index) { combo_->setCurrentIndex(index); }

void FillCombo(QComboBox* combo, const TValueList& list, int first, int last, int preselect) {
  TQtComboTarget target(combo);
  FillCombo(target, list, first, last, preselect);
}

void FillCombo(QComboBox* combo, const TValueList& list, int preselect) {
  FillCombo(combo, list, 0, list.Count() - 1, preselect);
}

}  // namespace kyp
