#pragma once
// FillCombo on a toolkit combo box.
#include "tables/value_lists.h"

class QComboBox;

namespace kyp {

class TQtComboTarget : public TComboTarget {
 public:
  explicit TQtComboTarget(QComboBox* combo) : combo_(combo) {}
  void Clear() override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void Append(std::string_view utf8) override;
  int Count() const override;
  void Select(int index) override;

 private:
  QComboBox* combo_;
};

// Replaces the entries of combo by entries first..last of list and selects entry preselect.
void FillCombo(QComboBox* combo, const TValueList& list, int first, int last, int preselect);
// The same with every entry of list.
void FillCombo(QComboBox* combo, const TValueList& list, int preselect);

}  // namespace kyp
