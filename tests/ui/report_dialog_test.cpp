#include "ui/report_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "present/measure_context.h"
#include "tests/report/report_fixture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp::report {
namespace {

using test::HasTool;
using test::Output;

namespace fs = std::filesystem;

class ReportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    f.AddGroup("G1", {1, 2});
    f.AddGroup("EMPTY", {0, 0});
    f.AddGroup("G3", {1});
    f.AddGroup("G4", {2});
    dialog.SetDatalogger(&f.datalogger);
    dialog.Context = &context;
    dialog.ShowError = [this](const std::exception& e) { errors.push_back(e.what()); };
    dialog.ShowNotice = [this](const QString& text) { notices.push_back(text.toStdString()); };
    dialog.DefinitionFile = QString::fromStdString(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav");
  }
  std::vector<std::string> Collected() const {
    std::vector<std::string> names;
    for (const auto& [name, m] : dialog.MeasureList) names.push_back(name);
    return names;
  }
  // A run that writes to pdf, without asking.
  void OutputTo(const std::string& pdf) {
    dialog.AskOutput = [pdf](QWidget*) { return std::optional<ReportOutput>(ReportOutput{Destination::File, pdf, {}}); };
  }
  // A run that prints, on a printer that writes pdf in place of a real one.
  void PrintTo(const std::string& pdf) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    dialog.AskOutput = [printer](QWidget*) {
      return std::optional<ReportOutput>(ReportOutput{Destination::Printer, {}, printer});
    };
  }

  test::ReportFixture f;
  MeasureContext context{f.standards, f.oscillators};
  TFreport dialog;
  std::vector<std::string> errors, notices;
  test::TempDir dir;
};

TEST_F(ReportDialog, ControlsCaptionsAndSizes) {
  EXPECT_EQ(dialog.size(), QSize(614, 202));
  EXPECT_EQ(dialog.windowTitle(), "Crear informe");
  EXPECT_EQ(dialog.Label1->text(), "seleziona i gruppi per creare el informe");
  EXPECT_EQ(dialog.Label2->text(), "scrivi le informazione del informe");
  EXPECT_EQ(dialog.CrearReport->text(), "&Creare");
  EXPECT_EQ(dialog.Button1->text(), "Ca&ncellare");
  EXPECT_EQ(dialog.LB1->selectionMode(), QAbstractItemView::MultiSelection);
  EXPECT_EQ(dialog.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);  // a long header line wraps
  for (const char* name : {"LB1", "Memo1", "CrearReport", "Button1"})
    EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_TRUE(dialog.DefinitionFile.endsWith("/KYP.rav"));
}

TEST_F(ReportDialog, ListsOnlyGroupsWithMeasurements) {
  std::vector<QString> names;
  for (int i = 0; i < dialog.LB1->count(); ++i) names.push_back(dialog.LB1->item(i)->text());
  EXPECT_EQ(names, (std::vector<QString>{"G1", "G3", "G4"}));
  EXPECT_EQ(dialog.Headerdefinition.KYPname, "Modello: FELDATOR KYP");
}

TEST_F(ReportDialog, NoGroupWithMeasurementsGivesAnEmptyList) {
  test::ReportFixture empty;
  empty.AddGroup("EMPTY", {0});
  dialog.SetDatalogger(&empty.datalogger);
  EXPECT_EQ(dialog.LB1->count(), 0);
  bool asked = false;
  dialog.AskOutput = [&](QWidget*) {
    asked = true;
    return std::optional<ReportOutput>();
  };
  dialog.CrearReportClick();
  EXPECT_FALSE(asked);
  EXPECT_EQ(notices, (std::vector<std::string>{"Nessun gruppo ha misure da riportare"}));
}

TEST_F(ReportDialog, CreareWithNoGroupSelectedSaysSoAndMakesNoReport) {
  bool asked = false;
  dialog.AskOutput = [&](QWidget*) {
    asked = true;
    return std::optional<ReportOutput>();
  };
  dialog.CrearReportClick();
  EXPECT_FALSE(asked);
  EXPECT_EQ(notices, (std::vector<std::string>{"Nessun gruppo selezionato: seleziona i gruppi per creare el informe"}));
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_TRUE(dialog.WrittenFile.isEmpty());
}

TEST_F(ReportDialog, CollectsInListOrderWhateverTheClickOrder) {
  dialog.LB1->item(1)->setSelected(true);  // G3 first
  dialog.LB1->item(0)->setSelected(true);
  dialog.CollectSelected();
  EXPECT_EQ(Collected(), (std::vector<std::string>{"G1/P1/1", "G1/P2/1", "G1/P2/2", "G3/P1/1"}));
}

TEST_F(ReportDialog, MissingDefinitionKeepsTheDialogOpen) {
  dialog.DefinitionFile = QString::fromStdString(dir / "KYP.rav");
  dialog.LB1->item(0)->setSelected(true);
  OutputTo(dir / "out.pdf");
  dialog.CrearReportClick();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "The following reporting project does not exist:\n\"" + dir / "KYP.rav" + "\"");
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(fs::exists(dir / "out.pdf"));
}

TEST_F(ReportDialog, WithNoDefinitionFoundEachRunLooksAgain) {
  const test::ScopedEnv data_home("XDG_DATA_HOME", dir / "data"), data_dirs("XDG_DATA_DIRS", dir / "system");
  dialog.DefinitionFile.clear();
  dialog.LB1->item(0)->setSelected(true);
  OutputTo(dir / "out.pdf");
  dialog.CrearReportClick();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("The following reporting project does not exist:\n\"", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("\n\"" + dir / "data/kyp/KYP.rav" + "\"\n"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\n\"" + dir / "system/kyp/KYP.rav" + "\""), std::string::npos) << errors[0];
  EXPECT_EQ(dialog.result(), 0);

  // Put in place while the dialog is open: the next run takes it.
  fs::create_directories(dir / "data/kyp");
  fs::copy_file(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav", dir / "data/kyp/KYP.rav");
  dialog.CrearReportClick();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_GT(fs::file_size(dir / "out.pdf"), 0u);
}

TEST_F(ReportDialog, CreareWritesThePdfAndCloses) {
  dialog.LB1->item(2)->setSelected(true);
  dialog.Memo1->setPlainText("riga uno\nriga due");
  OutputTo(dir / "out.pdf");
  dialog.CrearReportClick();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_GT(fs::file_size(dir / "out.pdf"), 0u);
  EXPECT_EQ(Collected(), (std::vector<std::string>{"G4/P1/1", "G4/P1/2"}));
  if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
    const std::string info = Output("pdfinfo '" + dir / "out.pdf" + "'");
    EXPECT_NE(info.find("Title:           Report datalogger FELDATOR KYP – 04711\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         G4\n"), std::string::npos) << info;
  }
  // When it was made, in the header.
  EXPECT_TRUE(dialog.Headerdefinition.Created.starts_with("Creato: ")) << dialog.Headerdefinition.Created;
  EXPECT_EQ(dialog.WrittenFile.toStdString(), dir / "out.pdf");
}

// What the status window's line showed each time it was painted.
class StatusPaints : public QObject {
 public:
  std::vector<std::string> texts;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->objectName() == "StatusText")
      texts.push_back(static_cast<QLabel*>(o)->text().toStdString());
    return false;
  }
};

// The report runs without the event loop: the status window must still come up and paint.
TEST_F(ReportDialog, TheStatusWindowShowsEachPage) {
  dialog.LB1->item(2)->setSelected(true);
  OutputTo(dir / "out.pdf");
  StatusPaints paints;
  QCoreApplication::instance()->installEventFilter(&paints);
  dialog.CrearReportClick();
  QCoreApplication::instance()->removeEventFilter(&paints);
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_NE(std::find(paints.texts.begin(), paints.texts.end(), "Generando pagina 1"), paints.texts.end());
}

TEST_F(ReportDialog, JudgesTheChosenGroupsByItsLimits) {
  // The fixture's measurements are digital terrestrial at 45.2 dBuV.
  LimitSet strict;
  strict.Name = "Stretto";
  strict.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {50, 70};
  struct Case {
    const LimitSet* limits;
    std::string conclusion, set_name;
  };
  dialog.LB1->item(2)->setSelected(true);
  for (const Case& c : {Case{&strict, "Esito: FAIL", "Limiti: Stretto"}, Case{nullptr, "", ""}}) {
    context.Limits = c.limits;
    OutputTo(dir / "out.pdf");
    dialog.CrearReportClick();
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(dialog.rvDatos.Context, nullptr);
    EXPECT_EQ(dialog.rvDatos.Context->Limits, c.limits);
    EXPECT_EQ(dialog.Headerdefinition.Conclusion, c.conclusion);
    EXPECT_EQ(dialog.Headerdefinition.LimitSetName, c.set_name);
  }
}

TEST_F(ReportDialog, AFailedRunCanBeRepeatedWithTheSameRows) {
  dialog.LB1->item(0)->setSelected(true);
  OutputTo(dir / "no-such-folder/out.pdf");
  dialog.CrearReportClick();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no-such-folder/out.pdf"), std::string::npos) << errors[0];
  EXPECT_EQ(dialog.result(), 0);

  // As a run that failed part-way would leave them.
  dialog.rvDatos.RowCursor = 7;
  dialog.Headerdefinition.HeaderRowCursor = 1;
  OutputTo(dir / "out.pdf");
  dialog.CrearReportClick();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Collected().size(), 3u);
  EXPECT_EQ(dialog.rvDatos.RowCursor, 3);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ReportDialog, APrinterGetsTheSamePages) {
  if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo is not installed";
  dialog.LB1->item(0)->setSelected(true);
  dialog.LB1->item(2)->setSelected(true);
  PrintTo(dir / "printed.pdf");
  dialog.CrearReportClick();
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Five measurements: the summary on page 1, then three and two.
  const std::string info = Output("pdfinfo '" + dir / "printed.pdf" + "'");
  EXPECT_NE(info.find("\nPages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("\nCreator:         Datalogger viewer for Feldator KYP \n"), std::string::npos) << info;
  EXPECT_TRUE(dialog.WrittenFile.isEmpty());  // printed: no file to announce
}

// A printer that prints to a file has no printer name: the message names the file.
TEST_F(ReportDialog, PrintingToAFileThatCannotBeWrittenNamesTheFile) {
  dialog.LB1->item(0)->setSelected(true);
  for (const std::string& pdf : {dir / "no such folder/printed.pdf", std::string("/proc/kyp-printed.pdf")}) {
    SCOPED_TRACE(pdf);
    errors.clear();
    PrintTo(pdf);
    dialog.CrearReportClick();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unable to write to " + pdf);
    EXPECT_EQ(dialog.result(), 0);
  }
}

// "Opzioni di uscita" offers the printer, a PDF file and the preview; the preview needs no
// further question.
TEST_F(ReportDialog, TheOutputChoiceOffersThePreview) {
  std::vector<QString> choices;
  QTimer::singleShot(0, [&choices] {
    auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->windowTitle(), "Opzioni di uscita");
    for (const char* name : {"DestinationPrinter", "DestinationFile", "DestinationPreview"}) {
      auto* choice = setup->findChild<QRadioButton*>(name);
      ASSERT_NE(choice, nullptr) << name;
      choices.push_back(choice->text());
    }
    setup->findChild<QRadioButton*>("DestinationPreview")->setChecked(true);
    setup->accept();
  });
  const std::optional<ReportOutput> output = AskReportOutput(&dialog);
  EXPECT_EQ(choices, (std::vector<QString>{"&Stampante", "&File PDF", "Ante&prima"}));
  ASSERT_TRUE(output.has_value());
  EXPECT_TRUE(output->preview);
  EXPECT_EQ(output->destination, Destination::Printer);
  EXPECT_NE(output->printer, nullptr);
}

// The preview shows the same pages, as often as it asks for them; the dialog stays open.
TEST_F(ReportDialog, ThePreviewShowsTheReportAndKeepsTheDialogOpen) {
  dialog.LB1->item(0)->setSelected(true);
  dialog.LB1->item(2)->setSelected(true);
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  dialog.AskOutput = [printer](QWidget*) {
    ReportOutput output{Destination::Printer, {}, printer};
    output.preview = true;
    return std::optional<ReportOutput>(output);
  };
  std::vector<int> pages;
  dialog.ShowPreview = [&pages](QPrintPreviewDialog& preview) {
    auto* widget = preview.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    for (int shown = 0; shown < 2; ++shown) {
      widget->updatePreview();
      pages.push_back(widget->pageCount());
    }
  };
  dialog.CrearReportClick();
  ASSERT_TRUE(errors.empty()) << errors.front();
  // Five measurements: the summary on page 1, then three and two.
  EXPECT_EQ(pages, (std::vector<int>{3, 3}));
  EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ReportDialog, CancelledOutputMakesNoReport) {
  dialog.LB1->item(0)->setSelected(true);
  dialog.AskOutput = [](QWidget*) { return std::optional<ReportOutput>(); };
  dialog.CrearReportClick();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ReportDialog, MemoTakesAtMost640Characters) {
  dialog.Memo1->setPlainText(QString(700, 'x'));
  EXPECT_EQ(dialog.Memo1->toPlainText().size(), 640);
}

}  // namespace
}  // namespace kyp::report
