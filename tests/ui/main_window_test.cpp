#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <set>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "ui/error_box.h"
#include "ui/widgets.h"

namespace kyp {
namespace {

using test::TempDir;

constexpr int kGroupsTab = 0, kProgramsTab = 1, kMeasuresTab = 2;

// Settings files of a few lines each.
constexpr const char* kTerrestrial = "[Main]\nMeterMode=0\nBand=0\n";
constexpr const char* kSatellite = "[Main]\nMeterMode=0\nBand=1\n";

// One group "G1" with two programs and one point holding three measurements.
void WriteOneGroup(const TempDir& dir, const std::string& group = "G1") {
  const std::string g = "log/" + group;
  dir.write(g + "/" + group + ".grp", "[Options]\nFmPause=1\n");
  dir.write(g + "/prog/P1.prg", kTerrestrial);
  dir.write(g + "/prog/P2.prg", kSatellite);
  for (const char* m : {"M1", "M2", "M3"}) dir.write(g + "/meas/PT1/" + m + ".mes", kTerrestrial);
}

// The nodes of the tree, depth first.
std::vector<QTreeWidgetItem*> AllNodes(QTreeWidget* tree) {
  std::vector<QTreeWidgetItem*> out;
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
    out.push_back(n);
    for (int i = 0; i < n->childCount(); ++i) walk(n->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
  return out;
}

// Every model object the datalogger holds now.
std::set<const TCompoBase*> LiveObjects(const Tdatalogger& d) {
  std::set<const TCompoBase*> live{&d};
  for (const auto& g : d.Groups) {
    live.insert({g.get(), g->Programs.get(), g->Points.get()});
    for (const auto& p : g->Programs->Programs) live.insert(p.get());
    for (const auto& pt : g->Points->Points) {
      live.insert(pt.get());
      for (const auto& m : pt->Measurements) live.insert(m.get());
    }
  }
  return live;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // Imports folder through the picker, as if the user had chosen it.
  void Import(const std::string& folder) {
    form->Picker = [folder, this](const QString& title, const QString&, const QString& initial, QString& out) {
      picker_title = title;
      picker_initial = initial;
      out = QString::fromStdString(folder);
      return true;
    };
    form->AImport1Execute();
  }

  QTreeWidgetItem* Node(const std::string& text) const {
    for (QTreeWidgetItem* n : AllNodes(form->TV1))
      if (n->text(0).toStdString() == text) return n;
    return nullptr;
  }

  std::unique_ptr<TForm1> form;
  QString picker_title, picker_initial;
};

TEST_F(MainWindowTest, StartsEmpty) {
  ASSERT_EQ(form->TV1->topLevelItemCount(), 1);
  QTreeWidgetItem* root = form->TV1->topLevelItem(0);
  EXPECT_EQ(root->text(0), "log");
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_EQ(TForm1::NodeData(root), form->Datalogger.get());
  EXPECT_EQ(TForm1::NodeImage(root), 0);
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
  EXPECT_EQ(form->LVMedida->columnWidth(0), 80);
  EXPECT_EQ(form->LVMedida->columnWidth(1), 130);
  for (QWidget* w : std::initializer_list<QWidget*>{form->GBoptions, form->CBlistgrp1, form->GBSUPPLY1, form->GBaudioanalog1, form->GBQPSK,
                     form->GBQAM, form->GB_COFDM, form->GBSPECTRO1, form->gbvarios})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(form->EGrprepetition->isReadOnly());
  EXPECT_TRUE(form->EGrpPeriod->isReadOnly());
  EXPECT_NE(form->Standards, nullptr);
  EXPECT_NE(form->Oscillators, nullptr);

  // The pages in their order, and the commands where the menu and the tool bar show them.
  EXPECT_EQ(form->PageControl1->widget(kGroupsTab), form->TabGrp);
  EXPECT_EQ(form->PageControl1->widget(kProgramsTab), form->Tabprg);
  EXPECT_EQ(form->PageControl1->widget(kMeasuresTab), form->Tabmeasures);
  QList<QAction*> file = form->File1->actions();
  ASSERT_EQ(file.size(), 7);
  EXPECT_EQ(file[0], form->AImport1);
  EXPECT_EQ(file[2], form->Aprint);
  EXPECT_EQ(file[4], form->FilePrintSetup1);
  EXPECT_EQ(file[6], form->FileExit1);
  for (int sep : {1, 3, 5}) EXPECT_TRUE(file[sep]->isSeparator());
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
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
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
  EXPECT_EQ(form->RGGrpMeasureType->ItemText(0), "Completa");
  EXPECT_EQ(form->RGGrpMeasureType->ItemText(1), QString::fromUtf8("Báse"));
  EXPECT_EQ(form->RGGrpMeasureType->ItemIndex(), 0);
  EXPECT_EQ(form->windowTitle(), "Visor de datalogger KYP");
  EXPECT_EQ(form->LVMedida->headerItem()->text(0), "Dato");
  EXPECT_EQ(form->LVMedida->headerItem()->text(1), "Valore");
  EXPECT_EQ(form->Chart1->chart()->title(), "Spettro");
  ASSERT_FALSE(form->Chart1->chart()->series().isEmpty());
  EXPECT_EQ(form->Chart1->chart()->series().first()->name(), "Spettro");
  EXPECT_EQ(form->Chart2->chart()->title(), QString::fromUtf8("Línea di sincronismo"));
  ASSERT_FALSE(form->Chart2->chart()->series().isEmpty());
  EXPECT_EQ(form->Chart2->chart()->series().first()->name(), QString::fromUtf8("Línea di sincronismo"));
  EXPECT_EQ(form->PageControl1->tabText(kGroupsTab), "Gruppo");
  EXPECT_EQ(form->PageControl1->tabText(kProgramsTab), "Programa");
  EXPECT_EQ(form->PageControl1->tabText(kMeasuresTab), "Misura");
}

TEST_F(MainWindowTest, ImportBuildsTheTreeInModelOrder) {
  TempDir dir;
  WriteOneGroup(dir);
  Import(dir.path());

  EXPECT_EQ(picker_title, "Seleziona il file o la cartella datalogger");
  EXPECT_TRUE(picker_initial.isEmpty());
  EXPECT_EQ(form->FolderPath.toStdString(), dir.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  const TGrupo* g = form->Datalogger->GetGroup(0);
  ASSERT_EQ(g->Programs->Count(), 2);
  ASSERT_EQ(g->Points->Count(), 1);
  ASSERT_EQ(g->Points->Get(0)->Count(), 3);

  const std::vector<QTreeWidgetItem*> nodes = AllNodes(form->TV1);
  std::vector<const TCompoBase*> expected_data = {form->Datalogger.get(), g, g->Programs.get(), g->Programs->Get(0),
                                                  g->Programs->Get(1), g->Points.get(), g->Points->Get(0)};
  for (int i = 0; i < 3; ++i) expected_data.push_back(g->Points->Get(0)->Get(i));
  ASSERT_EQ(nodes.size(), expected_data.size());
  std::vector<int> images, selected;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(TForm1::NodeData(nodes[i]), expected_data[i]) << i;
    EXPECT_EQ(nodes[i]->text(0).toStdString(), expected_data[i]->Name) << i;
    images.push_back(TForm1::NodeImage(nodes[i]));
    selected.push_back(TForm1::NodeSelectedImage(nodes[i]));
    if (nodes[i]->childCount() > 0) {
      EXPECT_TRUE(nodes[i]->isExpanded()) << i;
    }
  }
  EXPECT_EQ(images, (std::vector<int>{0, 2, 2, 3, 3, 2, 2, 4, 4, 4}));
  EXPECT_EQ(selected, images);
  EXPECT_EQ(nodes[2]->text(0), "prog");
  EXPECT_EQ(nodes[5]->text(0), "meas");

  // The root is selected, the Groups tab shows the first group, the report can be made.
  EXPECT_EQ(form->TV1->currentItem(), nodes[0]);
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
  ASSERT_EQ(form->CBlistgrp1->count(), 1);
  EXPECT_EQ(form->CBlistgrp1->currentIndex(), 0);
  EXPECT_EQ(form->CBlistgrp1->itemText(0), "G1");
  ASSERT_EQ(form->CBprgName->count(), 2);
  EXPECT_EQ(form->CBprgName->itemText(0).toStdString(), g->Programs->Get(0)->Name);
  EXPECT_TRUE(form->Aprint->isEnabled());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
}

TEST_F(MainWindowTest, EmptyFoldersShowAClosedFolder) {
  TempDir dir;
  dir.mkdir("log/G1/prog");
  dir.mkdir("log/G1/meas/EMPTY");
  Import(dir.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  std::vector<int> images;
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) images.push_back(TForm1::NodeImage(n));
  // log, G1, prog (no programs), meas, the point without measurements.
  EXPECT_EQ(images, (std::vector<int>{0, 2, 1, 2, 1}));
}

TEST_F(MainWindowTest, CollapsingAFolderClosesIt) {
  TempDir dir;
  WriteOneGroup(dir);
  Import(dir.path());
  QTreeWidgetItem* group = Node("G1");
  QTreeWidgetItem* point = Node("PT1");
  QTreeWidgetItem* root = form->TV1->topLevelItem(0);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(point, nullptr);

  group->setExpanded(false);
  EXPECT_EQ(TForm1::NodeImage(group), 1);
  EXPECT_EQ(TForm1::NodeSelectedImage(group), 1);
  group->setExpanded(true);
  EXPECT_EQ(TForm1::NodeImage(group), 2);
  point->setExpanded(false);
  EXPECT_EQ(TForm1::NodeImage(point), 1);
  point->setExpanded(true);
  EXPECT_EQ(TForm1::NodeImage(point), 2);
  root->setExpanded(false);
  EXPECT_EQ(TForm1::NodeImage(root), 0);
  root->setExpanded(true);
  EXPECT_EQ(TForm1::NodeImage(root), 0);
}

TEST_F(MainWindowTest, SelectionShowsTheMatchingTab) {
  TempDir dir;
  WriteOneGroup(dir, "G1");
  WriteOneGroup(dir, "G2");
  Import(dir.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 2);
  const TGrupo* second = form->Datalogger->GetGroup(1);
  QTreeWidgetItem* second_node = form->TV1->topLevelItem(0)->child(1);
  ASSERT_EQ(TForm1::NodeData(second_node), second);

  // A program of the second group: its group becomes current and the program is selected.
  QTreeWidgetItem* program = second_node->child(0)->child(1);
  form->TV1->setCurrentItem(program);
  EXPECT_EQ(form->PageControl1->currentIndex(), kProgramsTab);
  EXPECT_EQ(form->CBlistgrp1->currentIndex(), 1);
  EXPECT_EQ(form->CBprgName->currentIndex(), 1);
  EXPECT_EQ(form->CBprgName->currentText().toStdString(), second->Programs->Get(1)->Name);

  // A measurement: the Measures tab.
  form->TV1->setCurrentItem(second_node->child(1)->child(0)->child(2));
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);
  EXPECT_EQ(form->CBlistgrp1->currentIndex(), 1);

  // The first group: the Groups tab, with its programs listed.
  form->TV1->setCurrentItem(form->TV1->topLevelItem(0)->child(0));
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
  EXPECT_EQ(form->CBlistgrp1->currentIndex(), 0);
  EXPECT_EQ(form->CBprgName->itemData(0).value<void*>(),
            static_cast<void*>(static_cast<TCompoBase*>(form->Datalogger->GetGroup(0)->Programs->Get(0))));

  // The program list, the point list, a point and the root change nothing.
  for (QTreeWidgetItem* n : {second_node->child(0), second_node->child(1), second_node->child(1)->child(0),
                             form->TV1->topLevelItem(0)}) {
    form->PageControl1->setCurrentIndex(kProgramsTab);
    form->TV1->setCurrentItem(n);
    EXPECT_EQ(form->PageControl1->currentIndex(), kProgramsTab) << n->text(0).toStdString();
    EXPECT_EQ(form->CBlistgrp1->currentIndex(), 0);
  }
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
  EXPECT_EQ(form->CBlistgrp1->count(), 0);
  EXPECT_EQ(form->CBprgName->count(), 0);
}

TEST_F(MainWindowTest, FailedLoadLeavesNoReferenceToFreedObjects) {
  TempDir good, bad;
  WriteOneGroup(good);
  Import(good.path());
  form->TV1->setCurrentItem(Node("P1"));

  bad.write("log/B1/prog/BAD.prg", "[Main]\nMeterMode=0\nBand=300\n");
  bad.write("log/B1/meas/PT/M.mes", kTerrestrial);
  try {
    Import(bad.path());
    FAIL() << "the import should have failed";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Range check error: ", 0), 0u) << e.what();
  }
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The tree and both combos show what the datalogger still holds.
  const std::set<const TCompoBase*> live = LiveObjects(*form->Datalogger);
  const std::vector<QTreeWidgetItem*> nodes = AllNodes(form->TV1);
  ASSERT_EQ(nodes.size(), live.size());
  for (QTreeWidgetItem* n : nodes) EXPECT_TRUE(live.count(TForm1::NodeData(n))) << n->text(0).toStdString();
  for (QComboBox* c : {form->CBlistgrp1, form->CBprgName})
    for (int i = 0; i < c->count(); ++i)
      EXPECT_TRUE(live.count(static_cast<const TCompoBase*>(c->itemData(i).value<void*>())))
          << c->objectName().toStdString() << " " << i;
  EXPECT_EQ(form->Aprint->isEnabled(), form->Datalogger->GroupCount() > 0);

  // Every node can be selected (the sanitizer build catches a stale reference).
  for (QTreeWidgetItem* n : nodes) form->TV1->setCurrentItem(n);
  form->AprintExecute();
}

TEST_F(MainWindowTest, ImportCommandShowsAFailureInTheErrorBox) {
  TempDir bad;
  bad.write("log/B1/prog/BAD.prg", "[Main]\nMeterMode=0\nBand=300\n");
  bad.write("log/B1/meas/PT/M.mes", kTerrestrial);
  form->Picker = [&](const QString&, const QString&, const QString&, QString& out) {
    out = QString::fromStdString(bad.path());
    return true;
  };
  std::vector<QString> shown;
  SetErrorBox([&](const QString& title, const QString& text) {
    EXPECT_EQ(title, "Visor de datalogger KYP");
    shown.push_back(text);
  });
  form->AImport1->trigger();
  SetErrorBox(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].startsWith("Range check error: ")) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].endsWith("Band=300.")) << shown[0].toStdString();
  EXPECT_TRUE(form->ProgressBar1->isHidden());
}

TEST(ProgressBarSink, StepsUpToTheMaximum) {
  QProgressBar bar;
  bar.setRange(0, 5);
  bar.setValue(0);
  TProgressBarSink sink(&bar);
  sink.Begin(0);  // an empty tree keeps the maximum
  EXPECT_EQ(bar.maximum(), 5);
  sink.Begin(4);
  EXPECT_EQ(bar.maximum(), 4);
  EXPECT_EQ(bar.value(), 0);
  sink.Step();
  EXPECT_EQ(bar.value(), 1);
  for (int i = 0; i < 5; ++i) sink.Step();
  EXPECT_EQ(bar.value(), 4);
}

TEST_F(MainWindowTest, ResizeSplitsTheMeasuresTabInHalves) {
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::processEvents();
  const QSize tab = form->Tabmeasures->size();
  form->resize(form->size() + QSize(537 - tab.width(), 401 - tab.height()));
  for (int i = 0; i < 100 && form->Tabmeasures->size() != QSize(537, 401); ++i) QTest::qWait(10);
  ASSERT_EQ(form->Tabmeasures->size(), QSize(537, 401))
      << "window " << form->width() << "x" << form->height() << ", minimum " << form->minimumSizeHint().width() << "x"
      << form->minimumSizeHint().height();
  EXPECT_EQ(form->Panel2->height(), 200);
  EXPECT_EQ(form->Panel2->width(), 537);
  EXPECT_EQ(form->Panel4->width(), 537);
  EXPECT_EQ(form->LVMedida->width(), 268);
  EXPECT_EQ(form->Panel3->width(), 268);

  // Either vertical splitter drags the other along.
  const int rest = form->Splitter2->width() - form->Splitter2->handleWidth() - 300;
  form->Splitter2->setSizes({300, rest});
  emit form->Splitter2->splitterMoved(300, 1);
  EXPECT_EQ(form->LVMedida->width(), 300);
  EXPECT_EQ(form->Panel3->width(), 300);
  form->Splitter4->setSizes({250, rest + 50});
  emit form->Splitter4->splitterMoved(250, 1);
  EXPECT_EQ(form->Panel3->width(), 250);
  EXPECT_EQ(form->LVMedida->width(), 250);
}

TEST_F(MainWindowTest, MeasuresTabIsSplitAlsoWhenShownAfterTheResize) {
  form->resize(900, 700);
  QApplication::processEvents();
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::processEvents();
  const QSize tab = form->Tabmeasures->size();
  EXPECT_EQ(form->Panel2->height(), tab.height() / 2);
  EXPECT_EQ(form->LVMedida->width(), tab.width() / 2);
  EXPECT_EQ(form->Panel3->width(), tab.width() / 2);
}

}  // namespace
}  // namespace kyp
