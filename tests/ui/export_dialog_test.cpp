// Archivio → "Esporta…" through the real window: the dialog a user fills in, the file the
// shared writers make, the status bar's message.
#include "ui/export_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/ui/window_fixture.h"
#include "ui/error_box.h"
#include "ui/group_page.h"
#include "ui/widgets.h"

namespace kyp {
namespace {

using namespace test;
namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ExportCommandTest : public MainWindowTest {
 protected:
  // Runs the command; fill sets the dialog up as a user would and presses a button.
  void Export(const std::function<void(TFexport&)>& fill) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = dynamic_cast<TFexport*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      fill(*dialog);
      if (QApplication::activeModalWidget() == dialog) dialog->reject();
    });
    form->AEsporta1->trigger();
    EXPECT_TRUE(seen);
  }
  QString Status() const { return form->statusBar()->currentMessage(); }

  TempDir out;
};

TEST_F(ExportCommandTest, TheWorkbookOfEveryGroup) {
  EXPECT_FALSE(form->AEsporta1->isEnabled()) << "nothing imported";
  EXPECT_EQ(form->AEsporta1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(form->AEsporta1->text(), "Esporta…");
  Import(std::string(KYP_SOURCE_DIR) + "/examples/log");
  ASSERT_TRUE(form->AEsporta1->isEnabled());
  Export([&](TFexport& d) {
    EXPECT_EQ(d.RGExportGroups->ItemText(0), "Gruppo CONDOMINIO_VIA_ROMA");
    EXPECT_EQ(d.RGExportGroups->ItemText(1), "Tutti i gruppi");
    EXPECT_EQ(d.RGExportGroups->ItemIndex(), 0);
    ASSERT_EQ(d.CBExportFormat->count(), 2);
    EXPECT_EQ(d.CBExportFormat->itemText(0), "Cartella di lavoro Excel (*.xlsx)");
    EXPECT_EQ(d.CBExportFormat->itemText(1), "CSV (*.csv)");
    EXPECT_FALSE(d.BExport->isEnabled()) << "no file name yet";
    d.RGExportGroups->SetItemIndex(1);
    d.EExportFile->setText(QString::fromStdString(out / "misure"));
    ASSERT_TRUE(d.BExport->isEnabled());
    d.BExport->click();
  });
  const std::string book = out / "misure.xlsx";
  EXPECT_TRUE(ReadFile(book).starts_with("PK\x03\x04"));
  EXPECT_EQ(Status(), QString::fromStdString("Esportato: " + book));
  EXPECT_EQ(form->statusBar()->objectName(), "StatusBar1");
}

TEST_F(ExportCommandTest, TheCsvOfTheSelectedGroupInTheLocalesNumbers) {
  Import(std::string(KYP_SOURCE_DIR) + "/examples/log");
  form->TabGrp->CBlistgrp1->setCurrentIndex(1);
  emit form->TabGrp->CBlistgrp1->activated(1);
  const std::string group = form->Datalogger->GetGroup(1)->Name;
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  Export([&](TFexport& d) {
    EXPECT_EQ(d.RGExportGroups->ItemText(0).toStdString(), "Gruppo " + group);
    d.CBExportFormat->setCurrentIndex(1);
    d.EExportFile->setText(QString::fromStdString(out / "gruppo.csv"));
    d.BExport->click();
  });
  QLocale::setDefault(QLocale::c());
  const std::string csv = ReadFile(out / "gruppo.csv");
  ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBFGruppo;Punto di misura;Nome;date e ora;")) << csv.substr(0, 80);
  int rows = 0;
  for (std::size_t at = csv.find("\r\n") + 2; at < csv.size(); at = csv.find("\r\n", at) + 2, ++rows)
    EXPECT_TRUE(csv.compare(at, group.size() + 1, group + ";") == 0) << csv.substr(at, 40);
  EXPECT_EQ(rows, form->Datalogger->GetGroup(1)->Points->TotalMeasurementCount());
  EXPECT_NE(csv.find(",00;"), std::string::npos) << "decimal commas";
  EXPECT_EQ(Status(), QString::fromStdString("Esportato: " + (out / "gruppo.csv")));
}

TEST_F(ExportCommandTest, AFailureIsShownAndLeavesNoFile) {
  Import(std::string(KYP_SOURCE_DIR) + "/examples/log");
  std::vector<std::string> shown;
  SetErrorBox([&](const QString&, const QString& text) { shown.push_back(text.toStdString()); });
  const std::string path = out / "missing/misure.csv";
  Export([&](TFexport& d) {
    d.CBExportFormat->setCurrentIndex(1);
    d.EExportFile->setText(QString::fromStdString(path));
    d.BExport->click();
  });
  Export([&](TFexport& d) {
    d.EExportFile->setText(QString::fromStdString(out / "never.xlsx"));
    d.BCancel->click();
  });
  SetErrorBox(nullptr);
  EXPECT_EQ(shown, std::vector<std::string>{"Unable to write to " + path + ": No such file or directory."});
  EXPECT_TRUE(fs::is_empty(out.path()));
  EXPECT_EQ(Status(), "");
}

TEST(WithExtension, AddsTheFormatsUnlessThere) {
  EXPECT_EQ(WithExtension("/tmp/a", ExportFormat::Workbook), "/tmp/a.xlsx");
  EXPECT_EQ(WithExtension("/tmp/a.XLSX", ExportFormat::Workbook), "/tmp/a.XLSX");
  EXPECT_EQ(WithExtension("/tmp/a.csv", ExportFormat::Workbook), "/tmp/a.csv.xlsx");
  EXPECT_EQ(WithExtension("/tmp/a.csv", ExportFormat::Csv), "/tmp/a.csv");
  EXPECT_EQ(WithExtension("/tmp/v1.2/a", ExportFormat::Csv), "/tmp/v1.2/a.csv");
}

}  // namespace
}  // namespace kyp
