#include "ui/main_window.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <filesystem>

#include <stdexcept>

#include "tests/ui/window_fixture.h"
#include "ui/compare_command.h"
#include "ui/error_box.h"
#include "ui/group_page.h"
#include "ui/measure_page.h"
#include "ui/program_page.h"
#include "ui/report_dialog.h"
#include "ui/widgets.h"

namespace kyp {
namespace {

using namespace test;

TEST_F(MainWindowTest, StartsEmpty) {
  ASSERT_EQ(form->TV1->topLevelItemCount(), 1);
  QTreeWidgetItem* root = form->TV1->topLevelItem(0);
  EXPECT_EQ(root->text(0), "log");
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_EQ(TNavigationTree::NodeData(root), form->Datalogger.get());
  EXPECT_EQ(TNavigationTree::NodeImage(root), 0);
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_FALSE(form->Aprint->isEnabled());
  EXPECT_TRUE(form->AImport1->isEnabled());
  EXPECT_TRUE(form->FolderPath.isEmpty());
  EXPECT_EQ(form->PageControl1->tabPosition(), QTabWidget::South);
  EXPECT_EQ(form->ProgressBar1->size(), QSize(353, 17));
  EXPECT_EQ(form->TV1->width(), 233);
  EXPECT_EQ(form->TV1->indentation(), 19);
  EXPECT_EQ(form->TV1->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(form->Tabmeasures->LVMedida->columnWidth(0), 80);
  EXPECT_EQ(form->Tabmeasures->LVMedida->columnWidth(1), 130);
  const TProgramPage& prg = *form->Tabprg;
  for (QWidget* w : std::initializer_list<QWidget*>{form->TabGrp->GBoptions, form->TabGrp->CBlistgrp1, prg.GBSUPPLY1,
                                                    prg.GBaudioanalog1, prg.GBQPSK, prg.GBQAM, prg.GB_COFDM,
                                                    prg.GBSPECTRO1, prg.gbvarios})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(form->TabGrp->EGrprepetition->isReadOnly());
  EXPECT_TRUE(form->TabGrp->EGrpPeriod->isReadOnly());
  EXPECT_NE(form->Standards, nullptr);
  EXPECT_NE(form->Oscillators, nullptr);

  // The pages in their order, and the commands where the menu and the tool bar show them.
  EXPECT_EQ(form->PageControl1->widget(kGroupsTab), form->TabGrp);
  EXPECT_EQ(form->PageControl1->widget(kProgramsTab), form->Tabprg);
  EXPECT_EQ(form->PageControl1->widget(kMeasuresTab), form->Tabmeasures);
  QList<QAction*> file = form->File1->actions();
  ASSERT_EQ(file.size(), 12);
  EXPECT_EQ(file[0], form->AImport1);
  EXPECT_EQ(file[1], form->Compare->ACompare1);
  EXPECT_EQ(file[2], form->Compare->ACloseCompare1);
  EXPECT_EQ(file[4], form->Aprint);
  EXPECT_EQ(file[5], form->AEsporta1);
  EXPECT_EQ(file[7], form->FilePrintSetup1);
  EXPECT_EQ(file[9], form->ALimiti1);
  EXPECT_EQ(file[11], form->FileExit1);
  for (int sep : {3, 6, 8, 10}) EXPECT_TRUE(file[sep]->isSeparator());
  EXPECT_EQ(form->Help1->actions(), QList<QAction*>{form->About1});
  EXPECT_EQ(form->ToolBar1->actions(), (QList<QAction*>{form->AImport1, form->Aprint, form->FileExit1}));
}

TEST_F(MainWindowTest, ComponentsCarryTheirNames) {
  for (const char* name :
       {"ControlBar1", "ToolBar1", "Panel1", "ProgressBar1", "TV1", "Splitter1", "PageControl1", "TabGrp", "Tabprg",
        "Tabmeasures", "Panel2", "LVMedida", "Splitter2", "Panel5", "Chart1", "Splitter3", "Panel4", "Panel3", "Image1",
        "Splitter4", "Panel6", "Chart2", "LCurrentGrp1", "CBlistgrp1", "GBoptions", "CBGrpFM", "CBGrpBandPause",
        "RGGrpMeasureType", "EGrprepetition", "EGrpPeriod", "gbvarios", "CBprgName", "CBVM1", "SPband0", "SPband2",
        "SPBand1", "Sptipo0", "Sptipo1", "Standard_PTerr", "CBOSCLOCALSAT", "Efrec", "Label1", "CBchannel", "GBSUPPLY1",
        "CBVolt1", "CBTone1", "CBDS1", "GBaudioanalog1", "CBAudioCarrier1", "EAudiocarrier3", "GBSPECTRO1", "CBSpan0",
        "CBFilter1", "GB_COFDM", "CBMODECOFDM", "CBSpectrumINV1", "CBIGCOFDM", "CBBWCOFDM", "CBPRCOFDM", "CBOFFSETCOFDM",
        "GBQPSK", "CBMODEQPSK", "CBSpectrumINV3", "Esymbolrate", "GBQAM", "CBSpectrumINV2", "CBConstellationQAM",
        "ESymbolrateQAM", "MainMenu1", "File1", "Help1"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  for (const char* name : {"AImport1", "Aprint", "FilePrintSetup1", "FileExit1", "About1"})
    EXPECT_NE(form->findChild<QAction*>(name), nullptr) << name;
}

TEST_F(MainWindowTest, CaptionsComeFromTheTextTable) {
  auto text = [this](const char* name) -> QString {
    QObject* o = form->findChild<QObject*>(name);
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* c = qobject_cast<QCheckBox*>(o)) return c->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    // Menus and commands carry a mnemonic besides: the text without its "&".
    if (auto* m = qobject_cast<QMenu*>(o)) return QString(m->title()).remove('&');
    if (auto* a = qobject_cast<QAction*>(o)) return QString(a->text()).remove('&');
    return "<missing " + QString(name) + ">";
  };
  const std::pair<const char*, const char*> captions[] = {
      {"FileExit1", "Salire"},
      {"AImport1", "Importare"},
      {"FilePrintSetup1", "Configurare la stampante"},
      {"Aprint", "Crear informe"},
      {"File1", "Archivio"},
      {"Help1", "Aiuto"},
      {"About1", "cerca"},
      {"LNombre", "Nome"},
      {"LBanda", "Banda"},
      {"Ltipo", "Modo  portante"},
      {"LFrecuency", "Frequenza"},
      {"LCanal", "Canale"},
      {"LCurrentGrp1", "Gruppo selezionato"},
      {"GBoptions", "Opzioni"},
      {"CBGrpFM", "Pausa FM"},
      {"CBGrpBandPause", "Pausa nelle Bande"},
      {"RGGrpMeasureType", "Tipo di misura"},
      {"LRepeticion", "Ripetizione"},
      {"LPeriodo", "Periodo"},
      {"LBVM1", "Tipo de vista"},
      {"LBSTD1", "Standard"},
      {"GBSUPPLY1", "Alimentazione"},
      {"LVoltage1", "Tensione"},
      {"Ltone22K1", "Tono 22 KHz"},
      {"LDiseqc1", "Conmutatore DISEQc"},
      {"GBaudioanalog1", "Audio"},
      {"LIndexaudioan1", "Índice"},
      {"LEAudioCarrier3", "Frequenza variabile"},
      {"LMHz3", "MHz"},
      {"GBSPECTRO1", "Spettro"},
      {"LDefSpectrumSpan1", "Span"},
      {"LFilter1", "Filtro"},
      {"GB_COFDM", "Configurazione  della COFDM"},
      {"LMode1", "Modo"},
      {"LMode2", "Modo"},
      {"LSpectrumInv1", "Inversione di Spettro"},
      {"LSpectrumInv2", "Inversione di Spettro"},
      {"LSpectrumInv3", "Inversione di Spettro"},
      {"LGI", "Intervallo di guardia"},
      {"LBWCOFDM", "Larghezza di Banda"},
      {"LOffsetCOFDM", "Offset"},
      {"LConstelacion", "Costellazione"},
      {"LSymbolrate1", "Velocità di simbolo"},
      {"LSymbolrate2", "Velocità di simbolo"},
      {"GBQAM", "Configurazione della QAM"},
      {"GBQPSK", "Configurazione della QPSK"},
      {"LPrioCofdm", "Priorità"},
      {"Label1", "MHz"},
  };
  for (const auto& [name, expected] : captions) EXPECT_EQ(text(name), QString::fromUtf8(expected)) << name;

  EXPECT_EQ(form->FileExit1->toolTip(), "Salire");
  EXPECT_EQ(form->AImport1->toolTip(), "Importare");
  EXPECT_EQ(form->Aprint->toolTip(), "Crear informe");
  EXPECT_EQ(form->TabGrp->RGGrpMeasureType->ItemText(0), "Completa");
  EXPECT_EQ(form->TabGrp->RGGrpMeasureType->ItemText(1), QString::fromUtf8("Báse"));
  EXPECT_EQ(form->TabGrp->RGGrpMeasureType->ItemIndex(), 0);
  EXPECT_EQ(form->windowTitle(), "Visor de datalogger KYP");
  EXPECT_EQ(form->Tabmeasures->LVMedida->headerItem()->text(0), "Dato");
  EXPECT_EQ(form->Tabmeasures->LVMedida->headerItem()->text(1), "Valore");
  EXPECT_EQ(form->Tabmeasures->Chart1->Data().Title, "Spettro");
  EXPECT_EQ(form->Tabmeasures->Chart1->Data().SeriesTitle, "Spettro");
  EXPECT_EQ(form->Tabmeasures->Chart2->Data().Title, "Línea di sincronismo");
  EXPECT_EQ(form->Tabmeasures->Chart2->Data().SeriesTitle, "Línea di sincronismo");
  EXPECT_EQ(form->PageControl1->tabText(kGroupsTab), "Gruppo");
  EXPECT_EQ(form->PageControl1->tabText(kProgramsTab), "Programa");
  EXPECT_EQ(form->PageControl1->tabText(kMeasuresTab), "Misura");
}

TEST_F(MainWindowTest, AnImportSaysWhatItReadInTheStatusLine) {
  TempDir dir;
  WriteOneGroup(dir, "G1");
  WriteOneGroup(dir, "G2");
  dir.write("log/G2/meas/PT2/M9.mes", kTerrestrial);
  EXPECT_TRUE(Status().isEmpty());
  Import(dir.path());
  EXPECT_EQ(Status(), "Importazione: 2 gruppi, 3 punti di misura, 7 misure");
  // For ten seconds: the status bar's own timer runs.
  const auto* timer = form->StatusBar1->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 10000);
}

TEST_F(MainWindowTest, ReportCommandShowsTheSelectedNodeAgain) {
  TempDir dir;
  WriteOneGroup(dir);
  Import(dir.path());
  int dialogs = 0;
  form->ShowReportDialog = [&](TForm1& f) {
    ++dialogs;
    EXPECT_EQ(&f, form.get());
  };
  form->TV1->setCurrentItem(Node("M2"));
  form->PageControl1->setCurrentIndex(kGroupsTab);
  form->AprintExecute();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);

  form->TV1->setCurrentItem(nullptr);
  form->PageControl1->setCurrentIndex(kGroupsTab);
  form->AprintExecute();
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
}

TEST_F(MainWindowTest, ReportCommandWritesTheReportOfTheSample) {
  Import(std::string(KYP_SOURCE_DIR) + "/examples/log");
  TempDir out;
  const std::string pdf = out / "sample.pdf";
  form->ShowReportDialog = report_dialog;
  int groups = -1;
  // Once the dialog runs: the output and the definition as a user would pick them, then "Creare".
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<report::TFreport*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Datalogger(), form->Datalogger.get());
    EXPECT_EQ(dialog->Context, form->Context.get());
    groups = dialog->LB1->count();
    dialog->DefinitionFile = QString::fromStdString(std::string(KYP_SOURCE_DIR) + "/report/KYP.rav");
    dialog->AskOutput = [pdf](QWidget*) { return report::ReportOutput{report::Destination::File, pdf, {}}; };
    dialog->LB1->selectAll();
    dialog->CrearReport->click();
    // A failure would leave the dialog open.
    if (QApplication::activeModalWidget() == dialog) dialog->reject();
  });
  form->AprintExecute();
  EXPECT_EQ(groups, form->Datalogger->GroupCount());
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
  // Where it went, for ten seconds.
  EXPECT_EQ(Status().toStdString(), "Salvato: " + pdf);
  ASSERT_NE(form->StatusBar1->findChild<QTimer*>(), nullptr);
  EXPECT_EQ(form->StatusBar1->findChild<QTimer*>()->interval(), 10000);
}

TEST_F(MainWindowTest, CreareWithNoGroupSelectedSaysSoAndKeepsTheDialog) {
  Import(std::string(KYP_SOURCE_DIR) + "/examples/log");
  form->ShowReportDialog = report_dialog;
  QString said;
  bool still_open = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<report::TFreport*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The message box is modal too: read it and close it from its own loop.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said = box->text();
        box->accept();
      }
    });
    dialog->CrearReport->click();
    still_open = QApplication::activeModalWidget() == dialog;
    dialog->reject();
  });
  form->AprintExecute();
  EXPECT_EQ(said, "Nessun gruppo selezionato: seleziona i gruppi per creare el informe");
  EXPECT_TRUE(still_open);
  EXPECT_TRUE(Status().startsWith("Importazione"));  // no report, no "Salvato"
}

TEST_F(MainWindowTest, CancelledPickerKeepsTheDataAndForgetsTheFolder) {
  TempDir dir;
  WriteOneGroup(dir);
  Import(dir.path());
  const TGrupo* g = form->Datalogger->GetGroup(0);

  QString initial_seen = "unset";
  form->Picker = [&](const QString&, const QString&, const QString& initial, QString& out) {
    initial_seen = initial;
    out.clear();
    return false;
  };
  form->AImport1Execute();
  EXPECT_EQ(initial_seen.toStdString(), dir.path());
  EXPECT_TRUE(form->FolderPath.isEmpty());
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  EXPECT_EQ(form->Datalogger->GetGroup(0), g);
  EXPECT_EQ(AllNodes(form->TV1).size(), 10u);
  EXPECT_TRUE(form->Aprint->isEnabled());

  form->AImport1Execute();
  EXPECT_TRUE(initial_seen.isEmpty());
}

TEST_F(MainWindowTest, FolderWithoutGroupsDisablesTheReport) {
  TempDir full, empty;
  WriteOneGroup(full);
  empty.mkdir("log/NOMEAS/prog");  // pruned: no meas folder
  Import(full.path());
  ASSERT_TRUE(form->Aprint->isEnabled());
  Import(empty.path());
  EXPECT_EQ(form->Datalogger->GroupCount(), 0);
  EXPECT_FALSE(form->Aprint->isEnabled());
  EXPECT_EQ(AllNodes(form->TV1).size(), 1u);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->count(), 0);
  EXPECT_EQ(form->Tabprg->CBprgName->count(), 0);
}

TEST_F(MainWindowTest, ADamagedFileLeavesTheRestOfTheCardLoadedAndIsListed) {
  TempDir good, bad;
  WriteOneGroup(good);
  Import(good.path());
  form->TV1->setCurrentItem(Node("P1"));

  const std::string damaged = bad.write("log/B1/prog/BAD.prg", "[Main]\nMeterMode=0\nBand=300\n");
  bad.write("log/B1/prog/OK.prg", kTerrestrial);
  bad.write("log/B1/meas/PT/M.mes", kTerrestrial);
  bad.write("log/b1/meas/PT/M.mes", kTerrestrial);
  Import(bad.path());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The card is shown without the damaged file, then one box lists what was left out.
  std::vector<std::string> texts;
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) texts.push_back(n->text(0).toStdString());
  EXPECT_EQ(texts, (std::vector<std::string>{"log", "B1", "prog", "OK", "meas", "PT", "M"}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].toStdString(), "Alcuni file non sono stati caricati:\nRange check error: " + damaged +
                                           " [Main] Band=300\nCartella di gruppo ignorata: " + bad.path() +
                                           "/log/b1 (stesso nome di B1)");
  auto* note = form->findChild<QLabel*>("LSkippedFiles");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "2 file non caricati");
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(form->Aprint->isEnabled());

  // The tree and both combos hold only what the datalogger holds now.
  const std::set<const TCompoBase*> live = LiveObjects(*form->Datalogger);
  const std::vector<QTreeWidgetItem*> nodes = AllNodes(form->TV1);
  ASSERT_EQ(nodes.size(), live.size());
  for (QTreeWidgetItem* n : nodes) EXPECT_TRUE(live.count(TNavigationTree::NodeData(n))) << n->text(0).toStdString();
  for (QComboBox* c : {form->TabGrp->CBlistgrp1, form->Tabprg->CBprgName})
    for (int i = 0; i < c->count(); ++i)
      EXPECT_TRUE(live.count(static_cast<const TCompoBase*>(c->itemData(i).value<void*>())))
          << c->objectName().toStdString() << " " << i;
  // Every node can be selected (the sanitizer build catches a stale reference).
  for (QTreeWidgetItem* n : nodes) form->TV1->setCurrentItem(n);
  form->AprintExecute();

  // The note stays until the next import; a whole card clears it and shows no box.
  form->TV1->setCurrentItem(Node("OK"));
  EXPECT_EQ(note->text(), "2 file non caricati");
  Import(good.path());
  EXPECT_EQ(note->text(), "");
  EXPECT_EQ(warnings.size(), 1u);
}

// The real box, as the user meets it: twenty messages, then the count of the rest.
TEST_F(MainWindowTest, TheListOfDamagedFilesIsOneWarningBox) {
  TempDir bad;
  for (int i = 1; i <= 25; ++i)
    bad.write("log/G1/prog/P" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".prg", "[Main]\nBand=300\n");
  bad.mkdir("log/G1/meas");
  SetWarningBox(nullptr);
  QString title, text, name;
  int boxes = 0;
  // The box is modal: read and close it from the event loop it runs.
  std::function<void()> answer = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, answer);
      return;
    }
    ++boxes;
    title = box->windowTitle();
    text = box->text();
    name = box->objectName();
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->button(QMessageBox::Ok)->click();
  };
  QTimer::singleShot(0, answer);
  Import(bad.path());
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(title, "Visor de datalogger KYP");
  EXPECT_EQ(name, "WarningBox");
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 22);
  EXPECT_EQ(lines.front(), "Alcuni file non sono stati caricati:");
  EXPECT_EQ(lines[1].toStdString(), "Range check error: " + bad.path() + "/log/G1/prog/P01.prg [Main] Band=300");
  EXPECT_EQ(lines[20].toStdString(), "Range check error: " + bad.path() + "/log/G1/prog/P20.prg [Main] Band=300");
  EXPECT_EQ(lines.back(), "e altri 5");
  EXPECT_EQ(form->findChild<QLabel*>("LSkippedFiles")->text(), "25 file non caricati");
  EXPECT_EQ(form->Datalogger->GetGroup(0)->Programs->Count(), 0);
}

TEST_F(MainWindowTest, AFolderThatCannotBeReadGoesToTheErrorBox) {
  TempDir dir;
  form->Picker = [&](const QString&, const QString&, const QString&, QString& out) {
    out = QString::fromStdString(dir / "gone");
    return true;
  };
  std::vector<QString> shown;
  SetErrorBox([&](const QString& title, const QString& text) {
    EXPECT_EQ(title, "Visor de datalogger KYP");
    shown.push_back(text);
  });
  form->AImport1->trigger();
  WaitForImport();
  SetErrorBox(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].toStdString(), "Cannot read " + (dir / "gone") + ": No such file or directory.");
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace kyp
