#pragma once
// The Groups tab: the current group, the measuring options stored with it, and how many of its
// measurements fail the chosen limits.
#include <QWidget>

#include "model/tipos.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kyp {

struct MeasureContext;
class TreeFailures;
class TRadioGroup;

class TGroupPage : public QWidget {
 public:
  // The context and failures outlive the page: the count is shown while the context has
  // limits, taken from failures, which are judged once per card and set.
  TGroupPage(const MeasureContext& context, const TreeFailures& failures, QWidget* parent = nullptr);

  void ApplyCaptions();
  // The panel is display-only.
  void MakeReadOnly();

  // Refills CBlistgrp1 with the groups of d in model order and makes the first current.
  void FillGroupList(const Tdatalogger& d);
  // Shows the options and the fail count of the group at index i of CBlistgrp1.
  void ShowGroupOptions(int i);
  // Shows the current group's fail count again, for limits that changed.
  void ShowFailCount();
  // Makes g the current entry of CBlistgrp1, without a change event; its index there, or -1.
  int SelectGroup(const TGrupo* g);
  // The group of entry i of CBlistgrp1; none for no such entry.
  TGrupo* GroupAt(int i) const;
  int CurrentIndex() const;
  int Count() const;

  QLabel* LCurrentGrp1 = nullptr;
  QComboBox* CBlistgrp1 = nullptr;
  QGroupBox* GBoptions = nullptr;
  QCheckBox* CBGrpFM = nullptr;
  QCheckBox* CBGrpBandPause = nullptr;
  TRadioGroup* RGGrpMeasureType = nullptr;
  QLabel* LRepeticion = nullptr;
  QLineEdit* EGrprepetition = nullptr;
  QLabel* LPeriodo = nullptr;
  QLineEdit* EGrpPeriod = nullptr;
  QLabel* LFailCount = nullptr;

 private:
  // LFailCount: how many of g's measurements fail the limits; hidden without a group or limits.
  void ShowFailCount(const TGrupo* g);

  const MeasureContext& context_;
  const TreeFailures& failures_;
};

}  // namespace kyp
