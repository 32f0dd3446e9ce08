#pragma once
// A value list (LVMedida and its kin): the rows of a measurement, judged values in their
// colour, the verdict row in bold.
#include "present/judged_rows.h"

class QTreeWidget;

namespace kyp {

// Replaces the rows of list, a two-column list ("Dato", "Valore"), with rows.
void FillValueList(QTreeWidget* list, const JudgedRows& rows);

}  // namespace kyp
