// Comparing today's card with an earlier visit, through the real window: the second card is
// picked and imported, the tab "Confronto" follows the tree, the tree marks what changed.
#include "ui/compare_command.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "files/errors.h"
#include "render/chart_overlay.h"
#include "tests/tools/run_command.h"
#include "tests/ui/window_fixture.h"
#include "ui/compare_marks.h"
#include "ui/compare_page.h"
#include "ui/report_dialog.h"
#include "ui/spectrum_chart.h"

namespace kyp {

// Found by the tests' messages beside the type.
void PrintTo(const CompareMark& m, std::ostream* os) {
  *os << "{arrow " << static_cast<int>(m.Arrow) << ", tone " << static_cast<int>(m.Tone) << "}";
}

namespace {

using namespace test;

const std::string kToday = std::string(KYP_SOURCE_DIR) + "/examples/log";
const std::string kBefore = std::string(KYP_SOURCE_DIR) + "/examples/visita-2006/log";

constexpr CompareMark kNone{};
constexpr CompareMark kWorse{CompareArrow::Down, CompareTone::Worse};
constexpr CompareMark kBetter{CompareArrow::Down, CompareTone::Better};
constexpr CompareMark kRose{CompareArrow::Up, CompareTone::Moved};
constexpr CompareMark kFell{CompareArrow::Down, CompareTone::Moved};

class CompareWindowTest : public MainWindowTest {
 protected:
  TCompareCommand& Compare() { return *form->Compare; }
  TComparePage& Page() { return *form->Compare->Tabcompare; }

  // Picks folder with the window's picker, as the user does after "Confronta con…".
  void OpenComparison(const std::string& folder) {
    form->Picker = [folder, this](const QString& title, const QString&, const QString& initial, QString& out) {
      picker_title = title;
      picker_initial = initial;
      out = QString::fromStdString(folder);
      return true;
    };
    Compare().ACompare1->trigger();
    WaitForImport();
  }

  // The node of GROUP, or of its POINT, or of the point's MEASUREMENT.
  QTreeWidgetItem* NodeAt(const std::string& group, const std::string& point = "", const std::string& m = "") const {
    for (QTreeWidgetItem* n : AllNodes(form->TV1)) {
      const TCompoBase* data = TNavigationTree::NodeData(n);
      std::vector<std::string> path;
      for (const TCompoBase* o = data; o != nullptr && dynamic_cast<const Tdatalogger*>(o) == nullptr; o = o->Owner)
        if (dynamic_cast<const TlistaPuntoMedidas*>(o) == nullptr) path.insert(path.begin(), o->Name);
      std::vector<std::string> want = {group};
      if (!point.empty()) want.push_back(point);
      if (!m.empty()) want.push_back(m);
      if (path == want && dynamic_cast<const TListaProgramas*>(data) == nullptr &&
          dynamic_cast<const TPrograma*>(data) == dynamic_cast<const Tmedida*>(data))
        return n;
    }
    return nullptr;
  }

  CompareMark MarkAt(const std::string& group, const std::string& point, const std::string& m) const {
    QTreeWidgetItem* node = NodeAt(group, point, m);
    EXPECT_NE(node, nullptr) << group << "/" << point << "/" << m;
    return NodeCompareMark(node);
  }

  int TabIndex() const { return form->PageControl1->indexOf(form->Compare->Tabcompare); }

  std::vector<std::string> Column(int column) {
    std::vector<std::string> out;
    for (int i = 0; i < Page().LVCompare->topLevelItemCount(); ++i)
      out.push_back(Page().LVCompare->topLevelItem(i)->text(column).toStdString());
    return out;
  }
};

TEST_F(CompareWindowTest, ConfrontaConOpensTheTabAndMarksTheTree) {
  Import(kToday);
  EXPECT_EQ(TabIndex(), -1);
  EXPECT_FALSE(Compare().ACloseCompare1->isEnabled());
  EXPECT_FALSE(Compare().CBChangesOnly->isVisible());
  EXPECT_EQ(Compare().ACompare1->text(), "C&onfronta con…");
  EXPECT_EQ(Compare().ACompare1->shortcut(), QKeySequence("Ctrl+K"));
  EXPECT_EQ(Compare().ACloseCompare1->text(), "C&hiudi confronto");
  EXPECT_EQ(Compare().CBChangesOnly->text(), "Solo variazioni");

  OpenComparison(kBefore);
  EXPECT_EQ(picker_title, "Seleziona il file o la cartella datalogger della visita precedente");
  // Started where the first card was picked: the earlier one usually lies beside it.
  EXPECT_EQ(picker_initial.toStdString(), kToday);
  ASSERT_TRUE(Compare().IsOpen());
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(TabIndex(), form->PageControl1->count() - 1);  // after the tabs that are always there
  EXPECT_EQ(form->PageControl1->tabText(TabIndex()), "Confronto");
  EXPECT_TRUE(Compare().ACloseCompare1->isEnabled());
  EXPECT_TRUE(Compare().CBChangesOnly->isVisible());
  EXPECT_FALSE(form->ProgressBar1->isVisible());
  EXPECT_EQ(Compare().Comparison()->BeforeLabel, "14/03/2006");
  EXPECT_EQ(Compare().Comparison()->TodayLabel, "03/05/2007");

  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0005"), kWorse);   // PASS → FAIL, 24 dB down
  EXPECT_EQ(MarkAt("HOTEL_LAGO", "P001", "M0004"), kWorse);   // PASS → FAIL, 3.2 dB down
  EXPECT_EQ(MarkAt("TORRE_NORD", "P002", "M0002"), kBetter);  // FAIL → PASS, 5.6 dB down
  EXPECT_EQ(MarkAt("CONDOMINIO_VIA_ROMA", "P001", "M0001"), kRose);
  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0002"), kFell);
  EXPECT_EQ(MarkAt("CONDOMINIO_VIA_ROMA", "P002", "M0004"), kNone);  // 1.5 dB
  EXPECT_EQ(MarkAt("CONDOMINIO_VIA_ROMA", "P002", "M0002"), kNone);  // only today
  EXPECT_EQ(NodeCompareMark(NodeAt("TORRE_NORD")), kNone);

  // The arrow is drawn beside the name, in the colour of its mark.
  form->TV1->scrollToItem(NodeAt("TORRE_NORD", "P001", "M0005"));
  const QRect row = form->TV1->visualItemRect(NodeAt("TORRE_NORD", "P001", "M0005"));
  const QImage tree = form->TV1->viewport()->grab().toImage();
  int red = 0;
  for (int x = row.left(); x < row.right(); ++x)
    for (int y = row.top(); y < row.bottom(); ++y) red += tree.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 3);

  Compare().ACloseCompare1->trigger();
  EXPECT_FALSE(Compare().IsOpen());
  EXPECT_EQ(TabIndex(), -1);
  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0005"), kNone);
  EXPECT_FALSE(Compare().ACloseCompare1->isEnabled());
}

TEST_F(CompareWindowTest, TheTabShowsTheSelectedGroupOrPoint) {
  Import(kToday);
  OpenComparison(kBefore);
  form->PageControl1->setCurrentIndex(TabIndex());
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD"));
  // The tab stays in front while the tree is browsed.
  EXPECT_EQ(form->PageControl1->currentWidget(), &Page());
  EXPECT_EQ(Page().LCompare->text(), "Confronto 14/03/2006 → 03/05/2007: TORRE_NORD");
  EXPECT_EQ(Column(0), (std::vector<std::string>{"P001", "P001", "P001", "P001", "P001", "P002", "P002", "P002", "P002"}));
  EXPECT_EQ(Page().LVCompare->headerItem()->text(3), "Livello 14/03/2006");
  EXPECT_EQ(Page().LVCompare->headerItem()->text(17), "Variazione");
  const QTreeWidgetItem* weak = Page().LVCompare->topLevelItem(4);
  EXPECT_EQ(weak->text(1), "C56");
  EXPECT_EQ(weak->text(5), "-24.00 dB");
  EXPECT_EQ(weak->text(17), "PASS → FAIL ↓");
  EXPECT_EQ(weak->foreground(5).color(), QColor(Qt::red));
  EXPECT_EQ(Page().LVCompare->topLevelItem(6)->foreground(0).color(), QColor(0, 128, 0));  // S31, FAIL → PASS

  form->TV1->setCurrentItem(NodeAt("CONDOMINIO_VIA_ROMA", "P002"));
  EXPECT_EQ(Page().LCompare->text(), "Confronto 14/03/2006 → 03/05/2007: CONDOMINIO_VIA_ROMA / P002");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"C33", "E10", "C45", "101.70 MHz"}));
  EXPECT_EQ(Column(17).back(), "solo oggi");

  // HOTEL_LAGO was Hotel_Lago then: its C40 of the earlier visit shows under today's group.
  form->TV1->setCurrentItem(NodeAt("HOTEL_LAGO"));
  EXPECT_EQ(Column(17).back(), "solo prima");
  EXPECT_EQ(Column(1).back(), "C40");

  form->TV1->setCurrentItem(form->TV1->topLevelItem(0));
  EXPECT_EQ(Page().LVCompare->topLevelItemCount(), 26);
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD")->child(0));  // "prog"
  EXPECT_EQ(Page().LVCompare->topLevelItemCount(), 0);
  EXPECT_EQ(Page().LCompare->text(), "Seleziona il datalogger, un gruppo o un punto");

  // A measurement shows its point's rows with its own selected, and both value lists.
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD", "P001", "M0005"));
  EXPECT_EQ(form->PageControl1->currentWidget(), &Page());
  ASSERT_NE(Page().LVCompare->currentItem(), nullptr);
  EXPECT_EQ(Page().LVCompare->currentItem()->text(1), "C56");

  // Away from the tab, the tree shows the pages it always shows.
  form->PageControl1->setCurrentIndex(kProgramsTab);
  form->TV1->setCurrentItem(NodeAt("HOTEL_LAGO"));
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
}

TEST_F(CompareWindowTest, ARowShowsBothValueListsAndTheEarlierTrace) {
  Import(kToday);
  OpenComparison(kBefore);
  form->PageControl1->setCurrentIndex(TabIndex());
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD", "P001"));
  Page().LVCompare->setCurrentItem(Page().LVCompare->topLevelItem(4));  // C56

  EXPECT_EQ(Page().LVMedidaPrima->headerItem()->text(1), "14/03/2006");
  EXPECT_EQ(Page().LVMedidaOggi->headerItem()->text(1), "03/05/2007");
  const auto value = [](const QTreeWidget* list, const char* label) -> std::string {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == label) return list->topLevelItem(i)->text(1).toStdString();
    return "(none)";
  };
  EXPECT_EQ(value(Page().LVMedidaPrima, "Potenza:"), "52.00 dBuV");
  EXPECT_EQ(value(Page().LVMedidaOggi, "Potenza:"), "28.00 dBuV ↓");
  EXPECT_EQ(value(Page().LVMedidaPrima, "date e ora:"), "12/03/2006 09:06:28");
  EXPECT_EQ(value(Page().LVMedidaOggi, "Esito:"), "FAIL");

  TSpectrumChart& chart = *Page().Chart3;
  EXPECT_TRUE(chart.isVisible());
  EXPECT_GT(chart.width(), 100);
  // The earlier trace is the chart's reference: drawn over the area, read by the cross-hair.
  ASSERT_TRUE(chart.ReferenceTrace().has_value());
  EXPECT_EQ(chart.ReferenceTrace()->Points.size(), 401u);
  EXPECT_EQ(chart.ReferenceTrace()->Title, "14/03/2006");
  EXPECT_EQ(chart.Data().Points.size(), 401u);
  const QImage image = chart.grab().toImage();
  int blue = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) blue += image.pixelColor(x, y) == render::kReferenceColour;
  EXPECT_GT(blue, 100);

  // A row of a measurement only the earlier visit holds: its list alone, its trace alone.
  form->TV1->setCurrentItem(NodeAt("HOTEL_LAGO", "P002"));
  Page().LVCompare->setCurrentItem(Page().LVCompare->topLevelItem(Page().LVCompare->topLevelItemCount() - 1));
  EXPECT_EQ(Page().LVMedidaOggi->topLevelItemCount(), 0);
  EXPECT_EQ(value(Page().LVMedidaPrima, "Nome:"), "M0005");
  EXPECT_TRUE(chart.Data().Points.empty());
  ASSERT_TRUE(chart.ReferenceTrace().has_value());
  EXPECT_EQ(chart.ReferenceTrace()->Points.size(), 401u);
  // A row without a spectrum on either side: no area, no reference left over.
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD", "P002"));
  Page().LVCompare->setCurrentItem(Page().LVCompare->topLevelItem(0));  // S21
  EXPECT_TRUE(chart.Data().Points.empty());
  EXPECT_FALSE(chart.ReferenceTrace().has_value());
}

TEST_F(CompareWindowTest, ColumnsSortAndCtrlCCopiesTheTableAsShown) {
  Import(kToday);
  OpenComparison(kBefore);
  form->PageControl1->setCurrentIndex(TabIndex());
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD"));
  QHeaderView* header = Page().LVCompare->header();
  // A click on "Livello Δ" sorts by its numbers.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(5) + header->sectionSize(5) / 2, header->height() / 2));
  EXPECT_EQ(header->sortIndicatorSection(), 5);
  if (header->sortIndicatorOrder() != Qt::AscendingOrder) header->setSortIndicator(5, Qt::AscendingOrder);
  EXPECT_EQ(Column(5), (std::vector<std::string>{"-24.00 dB", "-5.60 dB", "-4.20 dB", "0.00 dB", "0.00 dB", "0.00 dB",
                                                 "0.00 dB", "0.00 dB", "0.00 dB"}));
  header->setSortIndicator(1, Qt::DescendingOrder);  // "Canale", by its text
  EXPECT_EQ(Column(1).front(), "S31");
  // Another selection keeps the order chosen.
  form->TV1->setCurrentItem(NodeAt("TORRE_NORD", "P001"));
  EXPECT_EQ(Column(1).front(), "E5");

  header->setSortIndicator(5, Qt::AscendingOrder);
  QApplication::clipboard()->clear();
  Page().LVCompare->setFocus();
  QTest::keyClick(Page().LVCompare, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 1 + 5 + 1);  // the header, five rows, the empty text after the last line break
  EXPECT_TRUE(lines[0].startsWith("Punto di misura\tCanale\tTipo\tLivello 14/03/2006\tLivello 03/05/2007\tLivello Δ\t"))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("P001\tC56\tDIGITALE TERRESTRE\t52.00 dBuV\t28.00 dBuV\t-24.00 dB\t"))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith("\tPASS\tFAIL\tPASS → FAIL ↓")) << lines[1].toStdString();
  EXPECT_EQ(QString::fromStdString(Page().TableText()), QApplication::clipboard()->text());
}

TEST_F(CompareWindowTest, SoloVariazioniShowsOnlyTheMarkedMeasurements) {
  Import(kToday);
  OpenComparison(kBefore);
  Compare().CBChangesOnly->setChecked(true);
  std::vector<std::string> shown;
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) {
    bool visible = !n->isHidden();
    for (QTreeWidgetItem* p = n->parent(); p != nullptr; p = p->parent()) visible = visible && !p->isHidden();
    if (visible && dynamic_cast<const Tmedida*>(TNavigationTree::NodeData(n)) != nullptr)
      shown.push_back(n->parent()->parent()->parent()->text(0).toStdString() + "/" + n->parent()->text(0).toStdString() +
                      "/" + n->text(0).toStdString());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"CONDOMINIO_VIA_ROMA/P001/M0001", "HOTEL_LAGO/P001/M0004",
                                             "TORRE_NORD/P001/M0002", "TORRE_NORD/P001/M0005",
                                             "TORRE_NORD/P002/M0002"}));
  EXPECT_TRUE(NodeAt("TORRE_NORD")->child(0)->isHidden());  // "prog"
  EXPECT_TRUE(NodeAt("HOTEL_LAGO", "P002")->isHidden());
  EXPECT_FALSE(form->TV1->topLevelItem(0)->isHidden());

  Compare().CBChangesOnly->setChecked(false);
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) EXPECT_FALSE(n->isHidden()) << n->text(0).toStdString();

  // With "Solo fuori limiti" too: what fails today and changed.
  Compare().CBChangesOnly->setChecked(true);
  form->CBFailOnly->setChecked(true);
  EXPECT_FALSE(NodeAt("TORRE_NORD", "P001", "M0005")->isHidden());  // fails, turned to FAIL
  EXPECT_TRUE(NodeAt("TORRE_NORD", "P002", "M0002")->isHidden());   // changed, but passes
  EXPECT_TRUE(NodeAt("CONDOMINIO_VIA_ROMA", "P002", "M0003")->isHidden());  // fails, unchanged
  form->CBFailOnly->setChecked(false);
  EXPECT_FALSE(NodeAt("TORRE_NORD", "P002", "M0002")->isHidden());
  EXPECT_TRUE(NodeAt("CONDOMINIO_VIA_ROMA", "P002", "M0003")->isHidden());

  // Closing the comparison ends the filter too.
  Compare().ACloseCompare1->trigger();
  EXPECT_FALSE(Compare().CBChangesOnly->isChecked());
  EXPECT_FALSE(Compare().CBChangesOnly->isVisible());
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) EXPECT_FALSE(n->isHidden()) << n->text(0).toStdString();
}

TEST_F(CompareWindowTest, AnotherImportOrLimitSetOrThresholdComparesAgain) {
  Import(kToday);
  OpenComparison(kBefore);
  Compare().CBChangesOnly->setChecked(true);
  // Today's card again: new objects, the same marks, the filter kept.
  Import(kToday);
  const std::set<const TCompoBase*> live = LiveObjects(*form->Datalogger);
  for (const CompareRow& row : Compare().Comparison()->Rows)
    if (row.Today != nullptr) {
      EXPECT_TRUE(live.count(row.Today)) << row.Today->Name;
    }
  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0005"), kWorse);
  EXPECT_TRUE(NodeAt("HOTEL_LAGO", "P002")->isHidden());

  // Without limits no verdict turns; the levels still moved.
  form->ApplyLimitSet(nullptr);
  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0005"), kFell);
  EXPECT_EQ(MarkAt("TORRE_NORD", "P002", "M0002"), kFell);
  EXPECT_EQ(MarkAt("HOTEL_LAGO", "P001", "M0004"), kFell);

  // A threshold of 5 dB leaves the 4.2 dB moves unmarked, and is kept for the next run.
  Page().EThreshold->setValue(5.0);
  EXPECT_EQ(MarkAt("CONDOMINIO_VIA_ROMA", "P001", "M0001"), kNone);
  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0005"), kFell);
  EXPECT_EQ(Compare().Comparison()->Threshold, 5.0);
  EXPECT_EQ(RememberedThreshold(), 5.0);
}

TEST_F(CompareWindowTest, TheEarlierCardsDamagedFilesAreListedApart) {
  Import(kToday);
  TempDir dir;
  dir.write("log/TORRE_NORD/meas/P001/M0001.mes",
            "[Main]\nCarrierMode=1\n[Terrestrial]\nFrequency=666000\n[Measures]\nPower=503\n");
  dir.write("log/TORRE_NORD/meas/P001/M0002.mes", "[Main]\nBand=300\n");
  OpenComparison(dir / "log");
  ASSERT_TRUE(Compare().IsOpen());
  ASSERT_EQ(warnings.size(), 1u);
  const std::string text = warnings[0].toStdString();
  EXPECT_TRUE(text.starts_with("Visita di confronto: " + (dir / "log") + "\nAlcuni file non sono stati caricati:\n"))
      << text;
  EXPECT_NE(text.find("M0002.mes [Main] Band=300"), std::string::npos) << text;
  // Today's note of what its own import left out stays as it was.
  EXPECT_EQ(form->findChild<QLabel*>("LSkippedFiles")->text(), "");
  // The damaged measurement is left out; TORRE_NORD's C45 pairs with the one that loaded.
  const auto* c45 = dynamic_cast<const Tmedida*>(TNavigationTree::NodeData(NodeAt("TORRE_NORD", "P001", "M0002")));
  ASSERT_NE(c45, nullptr);
  ASSERT_NE(Compare().Comparison()->RowOf(*c45), nullptr);
  EXPECT_EQ(Compare().Comparison()->RowOf(*c45)->Side, CompareSide::Both);
  EXPECT_EQ(MarkAt("TORRE_NORD", "P001", "M0002"), kNone);

  // A folder that cannot be read leaves the comparison as it was.
  std::vector<QString> errors;
  SetErrorBox([&](const QString&, const QString& text) { errors.push_back(text); });
  Compare().ComparePath(QString::fromStdString(dir / "no/such"));
  WaitForImport();
  SetErrorBox(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].startsWith("Cannot read ")) << errors[0].toStdString();
  EXPECT_TRUE(Compare().IsOpen());
  EXPECT_EQ(Compare().Folder().toStdString(), dir / "log");
  EXPECT_FALSE(form->ProgressBar1->isVisible());
}

// The earlier card is read beside the window, as today's is: Annulla stops it, nothing opens.
TEST_F(CompareWindowTest, TheEarlierCardCanBeCancelledAsAnImportCan) {
  Import(kToday);
  const Tdatalogger* today = form->Datalogger.get();
  form->Picker = [](const QString&, const QString&, const QString&, QString& out) {
    out = QString::fromStdString(kBefore);
    return true;
  };
  Compare().ACompare1->trigger();
  EXPECT_TRUE(form->Importing());
  EXPECT_FALSE(form->BAnnulla->isHidden());
  EXPECT_FALSE(Compare().ACompare1->isEnabled());
  EXPECT_FALSE(form->AImport1->isEnabled());
  form->BAnnulla->click();
  QTest::qWait(200);
  EXPECT_FALSE(Compare().IsOpen());
  EXPECT_EQ(TabIndex(), -1);
  EXPECT_EQ(form->Datalogger.get(), today);
  EXPECT_TRUE(Compare().ACompare1->isEnabled());
  OpenComparison(kBefore);
  EXPECT_TRUE(Compare().IsOpen());
}

// The report dialog offers "Includi confronto" while a comparison is open; checked, each group's
// comparison follows its measurements.
TEST_F(CompareWindowTest, TheReportIncludesEachGroupsComparison) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  Import(kToday);
  TempDir out;
  form->ShowReportDialog = report_dialog;
  // Once the dialog runs: TORRE_NORD alone to the PDF, with or without the comparison.
  const auto run = [&](const std::string& pdf, std::optional<bool> include) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<report::TFreport*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown = dialog->CBCompare->isVisible();
      if (include) {
        EXPECT_TRUE(dialog->CBCompare->isChecked());  // checked when offered
        EXPECT_EQ(dialog->CBCompare->text(), "&Includi confronto");
        dialog->CBCompare->setChecked(*include);
      }
      dialog->DefinitionFile = QString::fromStdString(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav");
      dialog->AskOutput = [pdf](QWidget*) { return report::ReportOutput{report::Destination::File, pdf, {}}; };
      for (int i = 0; i < dialog->LB1->count(); ++i)
        dialog->LB1->item(i)->setSelected(dialog->LB1->item(i)->text() == "TORRE_NORD");
      dialog->CrearReport->click();
      if (QApplication::activeModalWidget() == dialog) dialog->reject();
    });
    form->AprintExecute();
    std::string text;
    test::RunCommand("pdftotext '" + pdf + "' -", text);
    return std::pair{shown, text};
  };
  const auto [shown_closed, closed] = run(out / "closed.pdf", std::nullopt);
  EXPECT_FALSE(shown_closed);
  EXPECT_EQ(closed.find("Confronto"), std::string::npos);

  OpenComparison(kBefore);
  const auto [shown, with] = run(out / "with.pdf", true);
  EXPECT_TRUE(shown);
  EXPECT_NE(with.find("Confronto 14/03/2006 → 03/05/2007: TORRE_NORD"), std::string::npos) << with;
  EXPECT_NE(with.find("PASS → FAIL ↓"), std::string::npos);
  EXPECT_EQ(with.find("HOTEL_LAGO"), std::string::npos);  // only the groups reported
  const auto [shown_again, without] = run(out / "without.pdf", false);
  EXPECT_TRUE(shown_again);
  EXPECT_EQ(without.find("Confronto"), std::string::npos);
}

}  // namespace
}  // namespace kyp
