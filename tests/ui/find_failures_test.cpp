// Finding the failures in the tree: red marks up to the root, the "Solo fuori limiti" filter,
// the search field and the measurement tooltips, on the sample judged by "Generale".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <set>
#include <string>

#include "tests/ui/window_fixture.h"

namespace kyp {
namespace {

using namespace test;

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";

// "TORRE_NORD/meas/P001/M0005": the node's texts below the root.
std::string PathOf(const QTreeWidgetItem* n) {
  std::string path;
  for (; n != nullptr && n->parent() != nullptr; n = n->parent())
    path = n->text(0).toStdString() + (path.empty() ? "" : "/" + path);
  return n != nullptr && path.empty() ? n->text(0).toStdString() : path;
}

class FindFailuresTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Import(kSampleLog);
  }

  std::set<std::string> Marked() const {
    std::set<std::string> out;
    for (QTreeWidgetItem* n : AllNodes(form->TV1))
      if (TNavigationTree::NodeMark(n).isValid()) out.insert(PathOf(n));
    return out;
  }

  std::set<std::string> Shown() const {
    std::set<std::string> out;
    for (QTreeWidgetItem* n : AllNodes(form->TV1)) {
      bool shown = true;
      for (const QTreeWidgetItem* up = n; up != nullptr; up = up->parent()) shown = shown && !up->isHidden();
      if (shown) out.insert(PathOf(n));
    }
    return out;
  }

  // The failing measurements of the sample and everything above them.
  const std::set<std::string> failing_ = {
      "log",
      "CONDOMINIO_VIA_ROMA", "CONDOMINIO_VIA_ROMA/meas", "CONDOMINIO_VIA_ROMA/meas/P002",
      "CONDOMINIO_VIA_ROMA/meas/P002/M0003",
      "HOTEL_LAGO", "HOTEL_LAGO/meas", "HOTEL_LAGO/meas/P001", "HOTEL_LAGO/meas/P001/M0004",
      "TORRE_NORD", "TORRE_NORD/meas", "TORRE_NORD/meas/P001", "TORRE_NORD/meas/P001/M0005",
  };
};

TEST_F(FindFailuresTest, WhatHoldsAFailureIsRedUpToTheRoot) {
  EXPECT_EQ(Marked(), failing_);
  form->ChooseLimits = [](const QStringList& items, int, int& chosen) {
    chosen = static_cast<int>(items.indexOf("Nessuno"));
    return true;
  };
  form->ALimiti1Execute();
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(form->CBFailOnly->isEnabled());  // nothing fails without limits
}

TEST_F(FindFailuresTest, TheFilterShowsOnlyTheFailuresWithTheirPointsAndGroups) {
  const std::size_t all = Shown().size();
  ASSERT_TRUE(form->CBFailOnly->isEnabled());
  const QPoint box(6, form->CBFailOnly->height() / 2);
  QTest::mouseClick(form->CBFailOnly, Qt::LeftButton, {}, box);
  ASSERT_TRUE(form->CBFailOnly->isChecked());
  EXPECT_EQ(Shown(), failing_);
  // A new import keeps the filter.
  Import(kSampleLog);
  EXPECT_EQ(Shown(), failing_);
  QTest::mouseClick(form->CBFailOnly, Qt::LeftButton, {}, box);
  EXPECT_EQ(Shown().size(), all);
}

TEST_F(FindFailuresTest, EnterStepsThroughTheHitsOfTheSearch) {
  const struct {
    const char* query;
    std::vector<std::string> hits;
  } rows[] = {
      {"C45",
       {"CONDOMINIO_VIA_ROMA/meas/P001/M0001", "CONDOMINIO_VIA_ROMA/meas/P002/M0004",
        "TORRE_NORD/meas/P001/M0002", "CONDOMINIO_VIA_ROMA/meas/P001/M0001"}},
      {"754", {"TORRE_NORD/meas/P001/M0005"}},
      {"hotel", {"HOTEL_LAGO", "HOTEL_LAGO"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.query);
    form->ESearch->setText(r.query);
    for (std::size_t i = 0; i < r.hits.size(); ++i) {
      QTest::keyClick(form->ESearch, Qt::Key_Return);
      EXPECT_EQ(PathOf(form->TV1->currentItem()), r.hits[i]) << i;
    }
  }
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);  // a group shows its page
  form->ESearch->setText("C45");
  QTest::keyClick(form->ESearch, Qt::Key_Return);
  EXPECT_EQ(Status(), "Risultato 1 di 3");
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);
  form->ESearch->setText("zzz");
  QTest::keyClick(form->ESearch, Qt::Key_Return);
  EXPECT_EQ(Status(), "Nessun risultato");
}

TEST_F(FindFailuresTest, UnderTheFilterTheSearchFindsOnlyFailures) {
  form->CBFailOnly->setChecked(true);
  form->ESearch->setText("M000");
  QTest::keyClick(form->ESearch, Qt::Key_Return);
  EXPECT_EQ(PathOf(form->TV1->currentItem()), "CONDOMINIO_VIA_ROMA/meas/P002/M0003");
  EXPECT_EQ(Status(), "Risultato 1 di 3");
}

TEST_F(FindFailuresTest, AMeasurementNodeTellsWhatWasMeasured) {
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItem* n : AllNodes(form->TV1))
    if (PathOf(n) == "TORRE_NORD/meas/P001/M0005") node = n;
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->toolTip(0).toStdString(),
            "Tipo: DIGITALE TERRESTRE\nFrequenza: 754.00 MHz\nCanale: C56\ndate e ora: 01/05/2007 09:06:28\n"
            "Esito: FAIL");
  EXPECT_TRUE(node->parent()->toolTip(0).isEmpty());  // a point has none
}

}  // namespace
}  // namespace kyp
