#pragma once
// Fills a toolkit combo box with entries of a value list.
#include "tables/value_lists.h"

class QComboBox;

namespace kyp {

// Replaces the entries of combo by entries first..last of list and selects entry preselect, or
// none when the combo holds no such entry. Throws std::out_of_range, before touching the combo,
// when first or last lies outside the list.
void FillCombo(QComboBox* combo, const TValueList& list, int first, int last, int preselect);
// The same with every entry of list.
void FillCombo(QComboBox* combo, const TValueList& list, int preselect);

}  // namespace kyp
