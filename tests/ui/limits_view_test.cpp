// The limits in the window: the judged value list, the tree marks and the "Limiti…" choice.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/error_box.h"
#include "ui/limits_choice.h"

namespace kyp {
namespace {

using namespace test;

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";

const QColor kRed = MarkColour(RowMark::Fail);
const QColor kGreen = MarkColour(RowMark::Pass);

// DVB-T at 28 dBuV, below the 35 of "Generale"; and one well within it.
const char* const kFailing[] = {"TORRE_NORD", "P001", "M0005"};
const char* const kPassing[] = {"CONDOMINIO_VIA_ROMA", "P001", "M0001"};

class LimitsViewTest : public MainWindowTest {
 protected:
  QTreeWidgetItem* Measurement(const char* const (&at)[3]) const {
    QTreeWidgetItem* root = form->TV1->topLevelItem(0);
    for (int g = 0; g < root->childCount(); ++g) {
      if (root->child(g)->text(0) != at[0]) continue;
      QTreeWidgetItem* points = root->child(g)->child(1);
      for (int p = 0; p < points->childCount(); ++p) {
        if (points->child(p)->text(0) != at[1]) continue;
        for (int m = 0; m < points->child(p)->childCount(); ++m)
          if (points->child(p)->child(m)->text(0) == at[2]) return points->child(p)->child(m);
      }
    }
    return nullptr;
  }
  const QTreeWidgetItem* Row(const QString& label) const {
    const QTreeWidget* list = form->Tabmeasures->LVMedida;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == label) return list->topLevelItem(i);
    return nullptr;
  }
  const QTreeWidgetItem* LastRow() const {
    const int n = form->Tabmeasures->LVMedida->topLevelItemCount();
    return n > 0 ? form->Tabmeasures->LVMedida->topLevelItem(n - 1) : nullptr;
  }
  // Chooses the entry of that text with "Limiti…"; the entries offered go to offered.
  void Choose(const QString& entry) {
    form->ChooseLimits = [&](const QStringList& items, int, int& chosen) {
      offered = items;
      chosen = static_cast<int>(items.indexOf(entry));
      return true;
    };
    form->ALimiti1Execute();
  }
  QStringList offered;
};

TEST_F(LimitsViewTest, AFailingValueIsRedWithItsArrowAndTheListEndsWithTheVerdict) {
  Import(kSampleLog);
  const struct {
    const char* name;
    const char* const (&at)[3];
    QString level, verdict;
    QColor colour;
  } cases[] = {
      {"failing", kFailing, "28.00 dBuV ↓", "FAIL", kRed},
      {"passing", kPassing, "52.30 dBuV", "PASS", kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTreeWidgetItem* node = Measurement(c.at);
    ASSERT_NE(node, nullptr);
    form->TV1->setCurrentItem(node);
    const QTreeWidgetItem* level = Row("Potenza:");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(1), c.level);
    EXPECT_EQ(level->foreground(1).color(), c.colour);
    ASSERT_NE(LastRow(), nullptr);
    EXPECT_EQ(LastRow()->text(0), "Esito:");
    EXPECT_EQ(LastRow()->text(1), c.verdict);
    EXPECT_EQ(LastRow()->foreground(1).color(), c.colour);
    EXPECT_EQ(TNavigationTree::NodeMark(node), c.colour == kRed ? kRed : QColor()) << "tree mark";
  }
}

TEST_F(LimitsViewTest, ChoosingNoneClearsTheMarksAndIsRememberedByTheNextWindow) {
  Import(kSampleLog);
  form->TV1->setCurrentItem(Measurement(kFailing));
  Choose("Nessuno");
  EXPECT_EQ(offered, (QStringList{"Nessuno", "Generale"}));
  EXPECT_EQ(form->Context->Limits, nullptr);
  EXPECT_EQ(Row("Potenza:")->text(1), "28.00 dBuV");
  EXPECT_EQ(Row("Potenza:")->foreground(1).style(), Qt::NoBrush);
  EXPECT_EQ(Row("Esito:"), nullptr);
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) EXPECT_FALSE(TNavigationTree::NodeMark(n).isValid());

  form = std::make_unique<TForm1>();
  EXPECT_EQ(form->Context->Limits, nullptr);
  Import(kSampleLog);
  form->TV1->setCurrentItem(Measurement(kFailing));
  EXPECT_EQ(Row("Esito:"), nullptr);

  Choose("Generale");
  ASSERT_NE(form->Context->Limits, nullptr);
  EXPECT_EQ(form->Context->Limits->Name, "Generale");
  EXPECT_EQ(LastRow()->text(1), "FAIL");
  EXPECT_EQ(TNavigationTree::NodeMark(Measurement(kFailing)), kRed);
  form = std::make_unique<TForm1>();
  ASSERT_NE(form->Context->Limits, nullptr);
  EXPECT_EQ(form->Context->Limits->Name, "Generale");
}

class DamagedLimitsTest : public LimitsViewTest {
 protected:
  void BeforeWindow() override {
    path = settings_dir.write("kyp/limits.json", R"({"Mio": {"terrestrial": {"digital": {"level_min": "x"}}}})");
    SetErrorBox([this](const QString&, const QString& text) { shown.push_back(text.toStdString()); });
  }
  void TearDown() override {
    SetErrorBox(nullptr);
    LimitsViewTest::TearDown();
  }
  std::string path;
  std::vector<std::string> shown;
};

TEST_F(DamagedLimitsTest, ADamagedUserFileIsShownOnceAndTheViewerGoesOnWithoutLimits) {
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(path), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("Mio"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("level_min"), std::string::npos) << shown[0];
  EXPECT_EQ(form->Context->Limits, nullptr);
  Import(kSampleLog);
  form->TV1->setCurrentItem(Measurement(kFailing));
  EXPECT_EQ(Row("Esito:"), nullptr);
  EXPECT_FALSE(TNavigationTree::NodeMark(Measurement(kFailing)).isValid());
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace kyp
