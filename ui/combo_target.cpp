#include "ui/combo_target.h"

#include <QComboBox>

#include "render/qt_text.h"

namespace kyp {
namespace {

// Updates resume however the fill leaves.
class UpdatesOff {
 public:
  explicit UpdatesOff(QComboBox* combo) : combo_(combo) { combo_->setUpdatesEnabled(false); }
  ~UpdatesOff() { combo_->setUpdatesEnabled(true); }
  UpdatesOff(const UpdatesOff&) = delete;
  UpdatesOff& operator=(const UpdatesOff&) = delete;

 private:
  QComboBox* combo_;
};

}  // namespace

void FillCombo(QComboBox* combo, const TValueList& list, int first, int last, int preselect) {
  const auto entries = ComboEntries(list, first, last);
  combo->clear();
  {
    const UpdatesOff quiet(combo);
    for (std::string_view entry : entries) combo->addItem(Q(entry));
  }
  // QComboBox takes -1 as no selection.
  combo->setCurrentIndex(PreselectedEntry(combo->count(), preselect));
}

void FillCombo(QComboBox* combo, const TValueList& list, int preselect) {
  FillCombo(combo, list, 0, list.Count() - 1, preselect);
}

}  // namespace kyp
