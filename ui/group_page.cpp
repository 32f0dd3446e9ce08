#include "ui/group_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "present/group_panel.h"
#include "present/navigation.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/entry_object.h"
#include "ui/named_controls.h"
#include "ui/read_only_look.h"
#include "ui/widgets.h"

namespace kyp {

namespace tx = ui_text;

TGroupPage::TGroupPage(const MeasureContext& context, const TreeFailures& failures, QWidget* parent)
    : QWidget(parent), context_(context), failures_(failures) {
  setObjectName("TabGrp");
  auto* col = new QVBoxLayout(ScrollingContent(this));
  auto* top = new QHBoxLayout;
  LCurrentGrp1 = NewLabel(this, "LCurrentGrp1");
  CBlistgrp1 = NewList(this, "CBlistgrp1");
  CBlistgrp1->setMinimumWidth(200);
  top->addWidget(LCurrentGrp1);
  top->addWidget(CBlistgrp1);
  top->addStretch(1);
  col->addLayout(top);

  GBoptions = NewBox(this, "GBoptions");
  auto* grid = new QGridLayout(GBoptions);
  CBGrpFM = new QCheckBox(GBoptions);
  CBGrpFM->setObjectName("CBGrpFM");
  CBGrpBandPause = new QCheckBox(GBoptions);
  CBGrpBandPause->setObjectName("CBGrpBandPause");
  RGGrpMeasureType = new TRadioGroup({QString(), QString()}, 2, GBoptions);
  RGGrpMeasureType->setObjectName("RGGrpMeasureType");
  RGGrpMeasureType->SetItemIndex(0);
  LRepeticion = NewLabel(GBoptions, "LRepeticion");
  EGrprepetition = NewEdit(GBoptions, "EGrprepetition", tx::kEGrprepetitionDesign);
  LPeriodo = NewLabel(GBoptions, "LPeriodo");
  EGrpPeriod = NewEdit(GBoptions, "EGrpPeriod", tx::kEGrpPeriodDesign);
  grid->addWidget(CBGrpFM, 0, 0, 1, 2);
  grid->addWidget(CBGrpBandPause, 1, 0, 1, 2);
  grid->addWidget(RGGrpMeasureType, 2, 0, 1, 2);
  grid->addWidget(LRepeticion, 3, 0);
  grid->addWidget(EGrprepetition, 3, 1);
  grid->addWidget(LPeriodo, 4, 0);
  grid->addWidget(EGrpPeriod, 4, 1);
  grid->setColumnStretch(2, 1);
  col->addWidget(GBoptions);
  LFailCount = NewLabel(this, "LFailCount");
  LFailCount->hide();
  col->addWidget(LFailCount);
  col->addStretch(1);
}

void TGroupPage::ApplyCaptions() {
  LCurrentGrp1->setText(Q(tx::kLCurrentGrp1));
  GBoptions->setTitle(Q(tx::kGBoptions));
  CBGrpFM->setText(Q(tx::kCBGrpFM));
  CBGrpBandPause->setText(Q(tx::kCBGrpBandPause));
  RGGrpMeasureType->setTitle(Q(tx::kRGGrpMeasureType));
  RGGrpMeasureType->SetItemText(0, Q(tx::kRGGrpMeasureTypeItem0));
  RGGrpMeasureType->SetItemText(1, Q(tx::kRGGrpMeasureTypeItem1));
  LRepeticion->setText(Q(tx::kLRepeticion));
  LPeriodo->setText(Q(tx::kLPeriodo));
}

void TGroupPage::MakeReadOnly() {
  MakeReadableReadOnly(GBoptions);
  EGrprepetition->setReadOnly(true);
  EGrpPeriod->setReadOnly(true);
  MakeReadableReadOnly(CBlistgrp1);
}

void TGroupPage::FillGroupList(const Tdatalogger& d) {
  CBlistgrp1->setUpdatesEnabled(false);
  CBlistgrp1->clear();
  for (const auto& g : d.Groups) CBlistgrp1->addItem(Q(g->Name), EntryObject(g.get()));
  CBlistgrp1->setUpdatesEnabled(true);
  if (CBlistgrp1->count() > 0) {
    CBlistgrp1->setCurrentIndex(0);
    ShowGroupOptions(0);
  }
}

void TGroupPage::ShowGroupOptions(int i) {
  const TGrupo* g = GroupAt(i);
  if (g == nullptr) return;
  const TGroupOptionsView view = GroupOptionsView(*g);
  CBGrpFM->setChecked(view.FmPause);
  CBGrpBandPause->setChecked(view.BandPause);
  RGGrpMeasureType->SetItemIndex(view.MeasureTypeItem);
  EGrprepetition->setText(Q(view.Repetition));
  EGrpPeriod->setText(Q(view.Period));
  ShowFailCount(g);
}

void TGroupPage::ShowFailCount() { ShowFailCount(GroupAt(CurrentIndex())); }

void TGroupPage::ShowFailCount(const TGrupo* g) {
  if (g == nullptr || context_.Limits == nullptr) {
    LFailCount->clear();
    LFailCount->hide();
    return;
  }
  LFailCount->setText(Q(FailCountText(failures_.FailingMeasurementsOf(*g))));
  LFailCount->show();
}

int TGroupPage::SelectGroup(const TGrupo* g) {
  const int found = EntryIndex(CBlistgrp1, g);
  if (found >= 0) {
    const QSignalBlocker quiet(CBlistgrp1);
    CBlistgrp1->setCurrentIndex(found);
  }
  ShowGroupOptions(CBlistgrp1->currentIndex());
  return found;
}

TGrupo* TGroupPage::GroupAt(int i) const {
  if (i < 0 || i >= CBlistgrp1->count()) return nullptr;
  return dynamic_cast<TGrupo*>(ObjectOfEntry(CBlistgrp1->itemData(i)));
}

int TGroupPage::CurrentIndex() const { return CBlistgrp1->currentIndex(); }

int TGroupPage::Count() const { return CBlistgrp1->count(); }

}  // namespace kyp
