#include "ui/group_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "present/group_panel.h"
#include "present/judged_rows.h"
#include "model/limit_sets.h"
#include "tests/ui/window_fixture.h"
#include "ui/entry_object.h"
#include "ui/widgets.h"

namespace kyp {
namespace {

using namespace test;

// Two groups whose options differ in every control.
void WriteTwoGroups(const TempDir& dir) {
  WriteOneGroup(dir, "G1");
  dir.write("log/G1/G1.grp", "[Options]\nFmPause=1\nBandPause=0\nMeasureType=2\nRepetition=255\nPeriod=65535\n");
  WriteOneGroup(dir, "G2");
  dir.write("log/G2/G2.grp", "[Options]\nFmPause=0\nBandPause=1\nMeasureType=3\nRepetition=7\nPeriod=30\n");
}

struct Options {
  bool fm, band_pause;
  const char* type;
  const char* repetition;
  const char* period;
};

void ExpectOptions(const TForm1& f, const Options& o) {
  EXPECT_EQ(f.TabGrp->CBGrpFM->isChecked(), o.fm);
  EXPECT_EQ(f.TabGrp->CBGrpBandPause->isChecked(), o.band_pause);
  EXPECT_EQ(f.TabGrp->RGGrpMeasureType->ItemText(f.TabGrp->RGGrpMeasureType->ItemIndex()), QString::fromUtf8(o.type));
  EXPECT_EQ(f.TabGrp->EGrprepetition->text(), o.repetition);
  EXPECT_EQ(f.TabGrp->EGrpPeriod->text(), o.period);
}

const Options kG1 = {true, false, "Completa", "255", "65535"};
const Options kG2 = {false, true, "Báse", "7", "30"};

TEST_F(MainWindowTest, ImportMakesTheFirstGroupCurrent) {
  TempDir dir;
  WriteTwoGroups(dir);
  Import(dir.path());
  ASSERT_EQ(form->TabGrp->CBlistgrp1->count(), 2);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->itemText(0), "G1");
  EXPECT_EQ(form->TabGrp->CBlistgrp1->itemText(1), "G2");
  EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 0);
  ExpectOptions(*form, kG1);
  EXPECT_EQ(form->Tabprg->CBprgName->count(), 2);
  EXPECT_EQ(form->Tabprg->CBprgName->currentText(), "P1");
}

TEST_F(MainWindowTest, GroupComboFollowsTheTree) {
  TempDir dir;
  WriteTwoGroups(dir);
  Import(dir.path());
  const TGrupo* g2 = form->Datalogger->GetGroup(1);
  form->TV1->setCurrentItem(Node("M2"));  // the first M2 node is G1's
  for (QTreeWidgetItem* n : AllNodes(form->TV1))
    if (n->text(0) == "M2" && TNavigationTree::MeasurementPlace(n).Group == g2) form->TV1->setCurrentItem(n);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 1);
  ExpectOptions(*form, kG2);
  ASSERT_EQ(form->Tabprg->CBprgName->count(), 2);
  EXPECT_EQ(ObjectOfEntry(form->Tabprg->CBprgName->itemData(0)), g2->Programs->Get(0));
}

TEST_F(MainWindowTest, ChoosingInTheGroupComboSelectsTheGroupNode) {
  TempDir dir;
  WriteTwoGroups(dir);
  Import(dir.path());
  form->TV1->setCurrentItem(Node("G2"));
  form->PageControl1->setCurrentIndex(kProgramsTab);
  form->TabGrp->CBlistgrp1->setCurrentIndex(0);
  emit form->TabGrp->CBlistgrp1->activated(0);
  EXPECT_EQ(form->TV1->currentItem(), Node("G1"));
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
  ExpectOptions(*form, kG1);

  EXPECT_EQ(form->FindGroupNode(form->Datalogger->GetGroup(1)), Node("G2"));
  EXPECT_EQ(form->FindGroupNode(form->Datalogger.get()), nullptr);  // not a group
  EXPECT_EQ(form->FindGroupNode(nullptr), nullptr);
}

TEST_F(MainWindowTest, GroupPanelCountsTheFailingMeasurements) {
  Import(std::string(KYP_SOURCE_DIR) + "/examples/log");
  const LimitFile shipped = ShippedLimitFile();
  const LimitSet& set = DefaultLimitSet(shipped);
  QLabel* count = form->TabGrp->LFailCount;
  ASSERT_NE(count, nullptr);
  form->ApplyLimitSet(nullptr);
  EXPECT_TRUE(count->isHidden()) << "no limits, no count";

  form->ApplyLimitSet(&set);
  int failing_groups = 0;
  for (int i = 0; i < form->TabGrp->CBlistgrp1->count(); ++i) {
    form->TabGrp->CBlistgrp1->setCurrentIndex(i);
    emit form->TabGrp->CBlistgrp1->activated(i);
    const TGrupo& g = *form->TabGrp->GroupAt(i);
    const int failing = FailingMeasurementCount(g, {*form->Standards, *form->Oscillators, &set});
    failing_groups += failing > 0;
    EXPECT_FALSE(count->isHidden()) << g.Name;
    EXPECT_EQ(count->text().toStdString(), FailCountText(failing)) << g.Name;
    if (g.Name == "TORRE_NORD") {
      EXPECT_GT(failing, 0) << "the sample's failing measurement";
    }
  }
  EXPECT_GT(failing_groups, 0);

  form->ApplyLimitSet(nullptr);
  EXPECT_TRUE(count->isHidden());
  EXPECT_TRUE(count->text().isEmpty());
}

}  // namespace
}  // namespace kyp
