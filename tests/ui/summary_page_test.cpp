// The Riepilogo tab through the window: the current group's table, sorting, opening a
// measurement and copying rows.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/limits_choice.h"
#include "ui/summary_page.h"

namespace kyp {
namespace {

using namespace test;

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";
constexpr int kSummaryTab = 3;
constexpr int kFrequencyColumn = 4, kLevelColumn = 6, kVerdictColumn = 10;

class SummaryPageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Import(kSampleLog);
    form->TV1->setCurrentItem(Node("TORRE_NORD"));
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_4, Qt::ControlModifier);
    list = form->TabSummary->LVRiepilogo;
  }

  QTreeWidgetItem* RowNamed(const QString& point, const QString& name) const {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == point && list->topLevelItem(i)->text(1) == name) return list->topLevelItem(i);
    return nullptr;
  }

  QTreeWidget* list = nullptr;
};

TEST_F(SummaryPageTest, ShowsTheCurrentGroupsMeasurements) {
  ASSERT_EQ(form->PageControl1->currentIndex(), kSummaryTab);
  EXPECT_EQ(form->PageControl1->tabText(kSummaryTab), "Riepilogo");
  EXPECT_EQ(list->topLevelItemCount(), 9);
  EXPECT_EQ(list->headerItem()->text(kLevelColumn), "Livello / Potenza");
  EXPECT_FALSE(list->isColumnHidden(kVerdictColumn));
  QTreeWidgetItem* weak = RowNamed("P001", "M0005");
  ASSERT_NE(weak, nullptr);
  EXPECT_EQ(weak->text(4), "754.00 MHz");
  EXPECT_EQ(weak->text(5), "C56");
  EXPECT_EQ(weak->text(kLevelColumn), "28.00 dBuV");
  EXPECT_EQ(weak->text(kVerdictColumn), "FAIL");
  EXPECT_EQ(weak->foreground(kVerdictColumn).color(), MarkColour(RowMark::Fail));

  // Another group in the tree, another table.
  form->TV1->setCurrentItem(Node("HOTEL_LAGO"));
  form->PageControl1->setCurrentIndex(kSummaryTab);
  EXPECT_EQ(list->topLevelItemCount(), 8);
  EXPECT_EQ(list->topLevelItem(0)->text(1), "M0001");
}

// As texts, 11053.00 MHz would come before 88.80 MHz; a level after the rows without one.
TEST_F(SummaryPageTest, NumericColumnsSortAsNumbers) {
  QHeaderView* header = list->header();
  for (const auto& [column, first] : {std::pair{kFrequencyColumn, 88.8}, std::pair{kLevelColumn, 28.0}}) {
    SCOPED_TRACE(column);
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(list->sortColumn(), column);
    ASSERT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    std::vector<double> numbers;
    bool blanks = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QString text = list->topLevelItem(i)->text(column);
      if (text.isEmpty()) {
        blanks = true;
        continue;
      }
      EXPECT_FALSE(blanks) << "a number after the rows without one";
      numbers.push_back(text.section(' ', 0, 0).toDouble());
    }
    ASSERT_GE(numbers.size(), 4u);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(numbers.front(), first);
  }
}

TEST_F(SummaryPageTest, ADoubleClickOpensTheMeasurement) {
  QTreeWidgetItem* weak = RowNamed("P001", "M0005");
  ASSERT_NE(weak, nullptr);
  const QRect r = list->visualItemRect(weak);
  // A view takes a double-click on the row it was pressed on.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);
  ASSERT_NE(form->TV1->currentItem(), nullptr);
  EXPECT_EQ(form->TV1->currentItem()->text(0), "M0005");
  EXPECT_EQ(form->TV1->currentItem()->parent()->text(0), "P001");
}

TEST_F(SummaryPageTest, CtrlCCopiesTheSelectedRowsUnderAHeader) {
  list->setFocus();
  RowNamed("P002", "M0002")->setSelected(true);
  RowNamed("P001", "M0005")->setSelected(true);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("Punto di misura\tNome\tdate e ora\tTipo\tFrequenza"));
  for (const QString& l : lines) EXPECT_EQ(l.count('\t'), 10) << l.toStdString();
  // In the order shown: the model's until a column is sorted.
  EXPECT_TRUE(lines[1].startsWith("P001\tM0005\t01/05/2007 09:06:28\tDIGITALE TERRESTRE\t754.00 MHz\tC56\t28.00 dBuV"));
  EXPECT_TRUE(lines[1].endsWith("\tFAIL"));
  EXPECT_TRUE(lines[2].startsWith("P002\tM0002\t"));
}

}  // namespace
}  // namespace kyp
