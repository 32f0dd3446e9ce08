#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "model/import.h"
#include "tables/ui_texts.h"
#include "ui/about_box.h"
#include "ui/error_box.h"
#include "ui/folder_picker.h"
#include "ui/images.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

namespace kyp {

namespace tx = ui_text;

class TTreeNode : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  TTreeNode(const QString& text, TCompoBase* data) : QTreeWidgetItem(kType), Data(data) { setText(0, text); }

  TCompoBase* Data;
  int ImageIndex = 0;
  int SelectedIndex = 0;
};

namespace {


TTreeNode* AsNode(QTreeWidgetItem* item) {
  return item != nullptr && item->type() == TTreeNode::kType ? static_cast<TTreeNode*>(item) : nullptr;
}
const TTreeNode* AsNode(const QTreeWidgetItem* item) {
  return item != nullptr && item->type() == TTreeNode::kType ? static_cast<const TTreeNode*>(item) : nullptr;
}

int LevelOf(const QTreeWidgetItem* node) {
  int level = 0;
  for (const QTreeWidgetItem* p = node->parent(); p != nullptr; p = p->parent()) ++level;
  return level;
}

// Combo entries refer to model objects, as the tree nodes do.
QVariant Ref(TCompoBase* object) { return QVariant::fromValue(static_cast<void*>(object)); }
TCompoBase* RefOf(const QVariant& v) { return static_cast<TCompoBase*>(v.value<void*>()); }

template <class T>
int IndexOf(const std::vector<std::unique_ptr<T>>& list, const void* object) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == object) return static_cast<int>(i);
  return -1;
}

// Sets the first pane of a two-pane splitter, the second taking the rest of total.
void SetFirstPane(QSplitter* s, int first, int total) {
  const int rest = std::max(0, total - s->handleWidth() - first);
  s->setSizes({first, rest});
}

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(false);
  return c;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, std::string_view text) {
  auto* e = new QLineEdit(Q(text), parent);
  e->setObjectName(name);
  return e;
}

QGroupBox* NewBox(QWidget* parent, const char* name) {
  auto* b = new QGroupBox(parent);
  b->setObjectName(name);
  return b;
}

QWidget* NewPanel(QWidget* parent, const char* name) {
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  return w;
}

QToolButton* NewSpeedButton(QWidget* parent, const char* name, SettingIcon icon, QButtonGroup* group) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setCheckable(true);
  b->setIcon(DrawSettingIcon(icon));
  b->setIconSize(QSize(20, 20));
  group->addButton(b);
  return b;
}

// A page's content scrolls, so that the window can be made smaller than the panels.
QWidget* ScrollingContent(QWidget* page) {
  auto* fill = new QVBoxLayout(page);
  fill->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  fill->addWidget(scroll);
  return content;
}

// Sets the application's override cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// ---- progress ---------------------------------------------------------------------------------

// An empty tree keeps the maximum as it was.
void TProgressBarSink::Begin(int total) {
  if (total > 0) bar_->setMaximum(total);
  bar_->setValue(0);
  bar_->repaint();
}

// QProgressBar::setValue repaints at once whenever the visible value changes, and only then.
void TProgressBarSink::Step() { bar_->setValue(std::min(bar_->value() + 1, bar_->maximum())); }

// ---- creation ---------------------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  SetApplicationTitle(Q(tx::kAppTitle));
  Standards = std::make_unique<TlistaStandard>();
  Oscillators = std::make_unique<TListaOscLocalFI>();
  Datalogger = std::make_unique<Tdatalogger>();
  Picker = BrowseForFolder;

  CreateActions();
  CreateMenuAndToolBar();

  auto* central = new QWidget(this);
  central->setObjectName("Central");
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(ControlBar1);

  Splitter1 = new QSplitter(Qt::Horizontal, central);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setChildrenCollapsible(false);
  TV1 = new QTreeWidget(Splitter1);
  TV1->setObjectName("TV1");
  TV1->setHeaderHidden(true);
  TV1->setColumnCount(1);
  TV1->setIndentation(19);
  TV1->setIconSize(QSize(16, 16));
  TV1->setSelectionMode(QAbstractItemView::SingleSelection);
  {
    // The selection stays visible when the tree loses the focus.
    QPalette pal = TV1->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    TV1->setPalette(pal);
  }
  PageControl1 = new QTabWidget(Splitter1);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setTabPosition(QTabWidget::South);
  Splitter1->addWidget(TV1);
  Splitter1->addWidget(PageControl1);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({233, 790 - 233});
  column->addWidget(Splitter1, 1);

  Panel1 = NewPanel(central, "Panel1");
  Panel1->setFixedHeight(19);
  auto* bottom = new QHBoxLayout(Panel1);
  bottom->setContentsMargins(0, 1, 0, 1);
  ProgressBar1 = new QProgressBar(Panel1);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setFixedSize(353, 17);
  ProgressBar1->setTextVisible(false);
  bottom->addWidget(ProgressBar1);
  bottom->addStretch(1);
  column->addWidget(Panel1);
  setCentralWidget(central);

  CreateGroupsTab();
  CreateProgramsTab();
  CreateMeasuresTab();

  connect(TV1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { RunGuarded([&] { TV1Change(current); }); });
  connect(TV1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { TV1Expanded(n); });
  connect(TV1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* n) { TV1Collapsed(n); });
  connect(Splitter2, &QSplitter::splitterMoved, this, [this] { Splitter2Moved(); });
  connect(Splitter4, &QSplitter::splitterMoved, this, [this] { Splitter4Moved(); });
  // The Measures tab is sized by the toolkit only while it is visible.
  Tabmeasures->installEventFilter(this);

  setWindowTitle(ApplicationTitle());
  FolderPath.clear();
  ResetTree();
  progress_sink_ = std::make_unique<TProgressBarSink>(ProgressBar1);
  ApplyCaptions();

  resize(790, 560);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

TForm1::~TForm1() {
  // The widgets go first, so that none of their signals reaches a half-destroyed window.
  Tabmeasures->removeEventFilter(this);
  delete takeCentralWidget();
  Datalogger.reset();
  Oscillators.reset();
  Standards.reset();
}

void TForm1::CreateActions() {
  auto make = [this](const char* name, CommandIcon* icon) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    if (icon != nullptr) a->setIcon(DrawCommandIcon(*icon));
    return a;
  };
  CommandIcon import = CommandIcon::Import, print = CommandIcon::Print, exit = CommandIcon::Exit;
  AImport1 = make("AImport1", &import);
  Aprint = make("Aprint", &print);
  FilePrintSetup1 = make("FilePrintSetup1", nullptr);
  FileExit1 = make("FileExit1", &exit);
  About1 = make("About1", nullptr);
  connect(AImport1, &QAction::triggered, this, [this] { RunGuarded([this] { AImport1Execute(); }); });
  connect(Aprint, &QAction::triggered, this, [this] { RunGuarded([this] { AprintExecute(); }); });
  connect(FilePrintSetup1, &QAction::triggered, this, [this] { RunGuarded([this] { FilePrintSetup1Execute(); }); });
  connect(FileExit1, &QAction::triggered, this, [this] { close(); });
  connect(About1, &QAction::triggered, this, [this] { RunGuarded([this] { About1Execute(); }); });
}

void TForm1::CreateMenuAndToolBar() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  File1 = MainMenu1->addMenu(QString());
  File1->setObjectName("File1");
  File1->addAction(AImport1);
  File1->addSeparator();
  File1->addAction(Aprint);
  File1->addSeparator();
  File1->addAction(FilePrintSetup1);
  File1->addSeparator();
  File1->addAction(FileExit1);
  Help1 = MainMenu1->addMenu(QString());
  Help1->setObjectName("Help1");
  Help1->addAction(About1);

  ControlBar1 = NewPanel(this, "ControlBar1");
  ControlBar1->setFixedHeight(34);
  auto* row = new QHBoxLayout(ControlBar1);
  row->setContentsMargins(2, 0, 2, 0);
  ToolBar1 = new QToolBar(ControlBar1);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(24, 24));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1->addAction(AImport1);
  ToolBar1->addAction(Aprint);
  ToolBar1->addAction(FileExit1);
  row->addWidget(ToolBar1);
  row->addStretch(1);
}

void TForm1::CreateGroupsTab() {
  TabGrp = NewPanel(PageControl1, "TabGrp");
  PageControl1->addTab(TabGrp, QString());
  auto* col = new QVBoxLayout(ScrollingContent(TabGrp));
  auto* top = new QHBoxLayout;
  LCurrentGrp1 = NewLabel(TabGrp, "LCurrentGrp1");
  CBlistgrp1 = NewList(TabGrp, "CBlistgrp1");
  CBlistgrp1->setMinimumWidth(200);
  top->addWidget(LCurrentGrp1);
  top->addWidget(CBlistgrp1);
  top->addStretch(1);
  col->addLayout(top);

  GBoptions = NewBox(TabGrp, "GBoptions");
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
  col->addStretch(1);
}

void TForm1::CreateProgramsTab() {
  Tabprg = NewPanel(PageControl1, "Tabprg");
  PageControl1->addTab(Tabprg, QString());
  auto* grid = new QGridLayout(ScrollingContent(Tabprg));

  gbvarios = NewBox(Tabprg, "gbvarios");
  auto* v = new QGridLayout(gbvarios);
  LNombre = NewLabel(gbvarios, "LNombre");
  CBprgName = new QComboBox(gbvarios);
  CBprgName->setObjectName("CBprgName");
  CBprgName->setEditable(true);
  LBVM1 = NewLabel(gbvarios, "LBVM1");
  CBVM1 = NewList(gbvarios, "CBVM1");
  LBanda = NewLabel(gbvarios, "LBanda");
  Pband = NewPanel(gbvarios, "Pband");
  {
    auto* row = new QHBoxLayout(Pband);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(Pband);
    SPband0 = NewSpeedButton(Pband, "SPband0", SettingIcon::Aerial, group);
    SPband2 = NewSpeedButton(Pband, "SPband2", SettingIcon::Cable, group);
    SPBand1 = NewSpeedButton(Pband, "SPBand1", SettingIcon::Satellite, group);
    SPband0->setChecked(true);
    row->addWidget(SPband0);
    row->addWidget(SPband2);
    row->addWidget(SPBand1);
    row->addStretch(1);
  }
  Ltipo = NewLabel(gbvarios, "Ltipo");
  Panel7 = NewPanel(gbvarios, "Panel7");
  {
    auto* row = new QHBoxLayout(Panel7);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(Panel7);
    Sptipo0 = NewSpeedButton(Panel7, "Sptipo0", SettingIcon::Sine, group);
    Sptipo1 = NewSpeedButton(Panel7, "Sptipo1", SettingIcon::Square, group);
    Sptipo0->setChecked(true);
    row->addWidget(Sptipo0);
    row->addWidget(Sptipo1);
    row->addStretch(1);
  }
  LBSTD1 = NewLabel(gbvarios, "LBSTD1");
  // The standard and the oscillator list share one place; one of them shows.
  auto* std_place = new QWidget(gbvarios);
  {
    auto* row = new QHBoxLayout(std_place);
    row->setContentsMargins(0, 0, 0, 0);
    Standard_PTerr = NewList(std_place, "Standard_PTerr");
    CBOSCLOCALSAT = NewList(std_place, "CBOSCLOCALSAT");
    CBOSCLOCALSAT->hide();
    row->addWidget(Standard_PTerr);
    row->addWidget(CBOSCLOCALSAT);
  }
  LFrecuency = NewLabel(gbvarios, "LFrecuency");
  auto* freq = new QWidget(gbvarios);
  {
    auto* row = new QHBoxLayout(freq);
    row->setContentsMargins(0, 0, 0, 0);
    Efrec = NewEdit(freq, "Efrec", tx::kEfrecDesign);
    Label1 = NewLabel(freq, "Label1");
    Label1->setText(Q(tx::kLabel1));
    row->addWidget(Efrec);
    row->addWidget(Label1);
  }
  LCanal = NewLabel(gbvarios, "LCanal");
  CBchannel = NewList(gbvarios, "CBchannel");
  int r = 0;
  for (auto [label, field] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
           {LNombre, CBprgName}, {LBVM1, CBVM1}, {LBanda, Pband}, {Ltipo, Panel7},
           {LBSTD1, std_place}, {LFrecuency, freq}, {LCanal, CBchannel}}) {
    v->addWidget(label, r, 0);
    v->addWidget(field, r++, 1);
  }
  v->setRowStretch(r, 1);

  auto pairs = [](QGroupBox* box, std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
    auto* g = new QGridLayout(box);
    int i = 0;
    for (auto [label, field] : rows) {
      g->addWidget(label, i, 0);
      g->addWidget(field, i++, 1);
    }
    g->setRowStretch(i, 1);
    return g;
  };

  GBSUPPLY1 = NewBox(Tabprg, "GBSUPPLY1");
  LVoltage1 = NewLabel(GBSUPPLY1, "LVoltage1");
  CBVolt1 = NewList(GBSUPPLY1, "CBVolt1");
  Ltone22K1 = NewLabel(GBSUPPLY1, "Ltone22K1");
  CBTone1 = NewList(GBSUPPLY1, "CBTone1");
  LDiseqc1 = NewLabel(GBSUPPLY1, "LDiseqc1");
  CBDS1 = NewList(GBSUPPLY1, "CBDS1");
  pairs(GBSUPPLY1, {{LVoltage1, CBVolt1}, {Ltone22K1, CBTone1}, {LDiseqc1, CBDS1}});

  GBaudioanalog1 = NewBox(Tabprg, "GBaudioanalog1");
  LIndexaudioan1 = NewLabel(GBaudioanalog1, "LIndexaudioan1");
  CBAudioCarrier1 = NewList(GBaudioanalog1, "CBAudioCarrier1");
  LEAudioCarrier3 = NewLabel(GBaudioanalog1, "LEAudioCarrier3");
  auto* carrier = new QWidget(GBaudioanalog1);
  {
    auto* row = new QHBoxLayout(carrier);
    row->setContentsMargins(0, 0, 0, 0);
    EAudiocarrier3 = NewEdit(carrier, "EAudiocarrier3", tx::kEAudiocarrier3Design);
    LMHz3 = NewLabel(carrier, "LMHz3");
    row->addWidget(EAudiocarrier3);
    row->addWidget(LMHz3);
  }
  pairs(GBaudioanalog1, {{LIndexaudioan1, CBAudioCarrier1}, {LEAudioCarrier3, carrier}});
  // Shown only for the variable audio carrier.
  for (QWidget* w : std::initializer_list<QWidget*>{LEAudioCarrier3, EAudiocarrier3, LMHz3}) w->hide();

  GBSPECTRO1 = NewBox(Tabprg, "GBSPECTRO1");
  LDefSpectrumSpan1 = NewLabel(GBSPECTRO1, "LDefSpectrumSpan1");
  CBSpan0 = NewList(GBSPECTRO1, "CBSpan0");
  LFilter1 = NewLabel(GBSPECTRO1, "LFilter1");
  CBFilter1 = NewList(GBSPECTRO1, "CBFilter1");
  pairs(GBSPECTRO1, {{LDefSpectrumSpan1, CBSpan0}, {LFilter1, CBFilter1}});

  // The three demodulator boxes lie at the same place; at most one shows.
  auto* demod = new QWidget(Tabprg);
  auto* demod_stack = new QGridLayout(demod);
  demod_stack->setContentsMargins(0, 0, 0, 0);
  GB_COFDM = NewBox(demod, "GB_COFDM");
  LMode1 = NewLabel(GB_COFDM, "LMode1");
  CBMODECOFDM = NewList(GB_COFDM, "CBMODECOFDM");
  LSpectrumInv1 = NewLabel(GB_COFDM, "LSpectrumInv1");
  CBSpectrumINV1 = NewList(GB_COFDM, "CBSpectrumINV1");
  LGI = NewLabel(GB_COFDM, "LGI");
  CBIGCOFDM = NewList(GB_COFDM, "CBIGCOFDM");
  LBWCOFDM = NewLabel(GB_COFDM, "LBWCOFDM");
  CBBWCOFDM = NewList(GB_COFDM, "CBBWCOFDM");
  LPrioCofdm = NewLabel(GB_COFDM, "LPrioCofdm");
  CBPRCOFDM = NewList(GB_COFDM, "CBPRCOFDM");
  LOffsetCOFDM = NewLabel(GB_COFDM, "LOffsetCOFDM");
  CBOFFSETCOFDM = NewList(GB_COFDM, "CBOFFSETCOFDM");
  pairs(GB_COFDM, {{LMode1, CBMODECOFDM}, {LSpectrumInv1, CBSpectrumINV1}, {LGI, CBIGCOFDM},
                   {LBWCOFDM, CBBWCOFDM}, {LPrioCofdm, CBPRCOFDM}, {LOffsetCOFDM, CBOFFSETCOFDM}});

  GBQPSK = NewBox(demod, "GBQPSK");
  LMode2 = NewLabel(GBQPSK, "LMode2");
  CBMODEQPSK = NewList(GBQPSK, "CBMODEQPSK");
  LSpectrumInv3 = NewLabel(GBQPSK, "LSpectrumInv3");
  CBSpectrumINV3 = NewList(GBQPSK, "CBSpectrumINV3");
  LSymbolrate1 = NewLabel(GBQPSK, "LSymbolrate1");
  Esymbolrate = NewEdit(GBQPSK, "Esymbolrate", tx::kEsymbolrateDesign);
  pairs(GBQPSK, {{LMode2, CBMODEQPSK}, {LSpectrumInv3, CBSpectrumINV3}, {LSymbolrate1, Esymbolrate}});

  GBQAM = NewBox(demod, "GBQAM");
  LSpectrumInv2 = NewLabel(GBQAM, "LSpectrumInv2");
  CBSpectrumINV2 = NewList(GBQAM, "CBSpectrumINV2");
  LConstelacion = NewLabel(GBQAM, "LConstelacion");
  CBConstellationQAM = NewList(GBQAM, "CBConstellationQAM");
  CBConstellationQAM->addItems({"256", "128", "64", "32", "16"});
  CBConstellationQAM->setCurrentIndex(2);
  LSymbolrate2 = NewLabel(GBQAM, "LSymbolrate2");
  ESymbolrateQAM = NewEdit(GBQAM, "ESymbolrateQAM", tx::kESymbolrateQAMDesign);
  pairs(GBQAM, {{LSpectrumInv2, CBSpectrumINV2}, {LConstelacion, CBConstellationQAM}, {LSymbolrate2, ESymbolrateQAM}});
  for (QGroupBox* box : {GB_COFDM, GBQPSK, GBQAM}) {
    demod_stack->addWidget(box, 0, 0, Qt::AlignTop);
    box->hide();  // shown for a digital carrier, by band
  }

  grid->addWidget(gbvarios, 0, 0, 2, 1);
  grid->addWidget(GBSUPPLY1, 0, 1);
  grid->addWidget(GBaudioanalog1, 1, 1);
  grid->addWidget(GBSPECTRO1, 2, 0);
  grid->addWidget(demod, 2, 1, 2, 1);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(2, 1);
}

void TForm1::CreateMeasuresTab() {
  Tabmeasures = NewPanel(PageControl1, "Tabmeasures");
  PageControl1->addTab(Tabmeasures, QString());
  auto* fill = new QVBoxLayout(Tabmeasures);
  fill->setContentsMargins(0, 0, 0, 0);

  Splitter3 = new QSplitter(Qt::Vertical, Tabmeasures);
  Splitter3->setObjectName("Splitter3");
  fill->addWidget(Splitter3);

  Panel2 = NewPanel(Splitter3, "Panel2");
  auto* upper = new QHBoxLayout(Panel2);
  upper->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Horizontal, Panel2);
  Splitter2->setObjectName("Splitter2");
  upper->addWidget(Splitter2);
  LVMedida = new QTreeWidget(Splitter2);
  LVMedida->setObjectName("LVMedida");
  LVMedida->setColumnCount(2);
  LVMedida->setRootIsDecorated(false);
  LVMedida->setColumnWidth(0, 80);
  LVMedida->setColumnWidth(1, 130);
  LVMedida->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Panel5 = NewPanel(Splitter2, "Panel5");
  auto* p5 = new QVBoxLayout(Panel5);
  p5->setContentsMargins(0, 0, 0, 0);
  {
    auto* chart = new QChart;
    auto* upper_line = new QLineSeries(chart);
    auto* area = new QAreaSeries(upper_line);
    chart->addSeries(area);
    chart->legend()->hide();
    Chart1 = new QChartView(chart, Panel5);
    Chart1->setObjectName("Chart1");
    p5->addWidget(Chart1);
  }
  Splitter2->addWidget(LVMedida);
  Splitter2->addWidget(Panel5);

  Panel4 = NewPanel(Splitter3, "Panel4");
  auto* lower = new QHBoxLayout(Panel4);
  lower->setContentsMargins(0, 0, 0, 0);
  Splitter4 = new QSplitter(Qt::Horizontal, Panel4);
  Splitter4->setObjectName("Splitter4");
  lower->addWidget(Splitter4);
  Panel3 = NewPanel(Splitter4, "Panel3");
  auto* p3 = new QVBoxLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  Image1 = NewLabel(Panel3, "Image1");
  Image1->setAlignment(Qt::AlignCenter);
  p3->addWidget(Image1);
  Panel6 = NewPanel(Splitter4, "Panel6");
  auto* p6 = new QVBoxLayout(Panel6);
  p6->setContentsMargins(0, 0, 0, 0);
  {
    auto* chart = new QChart;
    chart->addSeries(new QLineSeries(chart));
    chart->legend()->hide();
    Chart2 = new QChartView(chart, Panel6);
    Chart2->setObjectName("Chart2");
    p6->addWidget(Chart2);
  }
  Splitter4->addWidget(Panel3);
  Splitter4->addWidget(Panel6);

  Splitter3->addWidget(Panel2);
  Splitter3->addWidget(Panel4);
  // The panes must be free to take the halves that FormResize gives them.
  for (QWidget* w : {static_cast<QWidget*>(Panel2), Panel4, static_cast<QWidget*>(LVMedida), Panel5, Panel3, Panel6,
                     static_cast<QWidget*>(Chart1), static_cast<QWidget*>(Chart2)})
    w->setMinimumSize(1, 1);
  for (QSplitter* s : {Splitter2, Splitter3, Splitter4}) s->setChildrenCollapsible(false);
  Splitter3->setSizes({201, 201});
  Splitter2->setSizes({249, 249});
  Splitter4->setSizes({249, 249});
}

// ---- captions and window events ---------------------------------------------------------------

void TForm1::ApplyCaptions() {
  FileExit1->setText(Q(tx::kFileExit1Caption));
  FileExit1->setToolTip(Q(tx::kFileExit1Hint));
  AImport1->setText(Q(tx::kAImport1Caption));
  AImport1->setToolTip(Q(tx::kAImport1Hint));
  FilePrintSetup1->setText(Q(tx::kFilePrintSetup1Caption));
  Aprint->setText(Q(tx::kAprintCaption));
  Aprint->setToolTip(Q(tx::kAprintHint));
  File1->setTitle(Q(tx::kFile1));
  Help1->setTitle(Q(tx::kHelp1));
  About1->setText(Q(tx::kAbout1Caption));
  LNombre->setText(Q(tx::kLNombre));
  LBanda->setText(Q(tx::kLBanda));
  Ltipo->setText(Q(tx::kLtipo));
  LFrecuency->setText(Q(tx::kLFrecuency));
  LCanal->setText(Q(tx::kLCanal));
  LCurrentGrp1->setText(Q(tx::kLCurrentGrp1));
  GBoptions->setTitle(Q(tx::kGBoptions));
  CBGrpFM->setText(Q(tx::kCBGrpFM));
  CBGrpBandPause->setText(Q(tx::kCBGrpBandPause));
  RGGrpMeasureType->setTitle(Q(tx::kRGGrpMeasureType));
  RGGrpMeasureType->SetItemText(0, Q(tx::kRGGrpMeasureTypeItem0));
  RGGrpMeasureType->SetItemText(1, Q(tx::kRGGrpMeasureTypeItem1));
  LRepeticion->setText(Q(tx::kLRepeticion));
  LPeriodo->setText(Q(tx::kLPeriodo));
  LBVM1->setText(Q(tx::kLBVM1));
  LBSTD1->setText(Q(tx::kLBSTD1));
  GBSUPPLY1->setTitle(Q(tx::kGBSUPPLY1));
  LVoltage1->setText(Q(tx::kLVoltage1));
  Ltone22K1->setText(Q(tx::kLtone22K1));
  LDiseqc1->setText(Q(tx::kLDiseqc1));
  GBaudioanalog1->setTitle(Q(tx::kGBaudioanalog1));
  LIndexaudioan1->setText(Q(tx::kLIndexaudioan1));
  LEAudioCarrier3->setText(Q(tx::kLEAudioCarrier3));
  LMHz3->setText(Q(tx::kLMHz3));
  GBSPECTRO1->setTitle(Q(tx::kGBSPECTRO1));
  LDefSpectrumSpan1->setText(Q(tx::kLDefSpectrumSpan1));
  LFilter1->setText(Q(tx::kLFilter1));
  GB_COFDM->setTitle(Q(tx::kGB_COFDM));
  LMode1->setText(Q(tx::kLMode1));
  LMode2->setText(Q(tx::kLMode2));
  LSpectrumInv1->setText(Q(tx::kLSpectrumInv1));
  LSpectrumInv2->setText(Q(tx::kLSpectrumInv2));
  LSpectrumInv3->setText(Q(tx::kLSpectrumInv3));
  LGI->setText(Q(tx::kLGI));
  LBWCOFDM->setText(Q(tx::kLBWCOFDM));
  LOffsetCOFDM->setText(Q(tx::kLOffsetCOFDM));
  LConstelacion->setText(Q(tx::kLConstelacion));
  LSymbolrate1->setText(Q(tx::kLSymbolrate1));
  LSymbolrate2->setText(Q(tx::kLSymbolrate2));
  setWindowTitle(Q(tx::kMainWindowCaption));
  GBQAM->setTitle(Q(tx::kGBQAM));
  GBQPSK->setTitle(Q(tx::kGBQPSK));
  LPrioCofdm->setText(Q(tx::kLPrioCofdm));
  LVMedida->setHeaderLabels({Q(tx::kLVMedidaColumn0), Q(tx::kLVMedidaColumn1)});
  Chart1->chart()->setTitle(Q(tx::kChart1Title));
  if (!Chart1->chart()->series().isEmpty()) Chart1->chart()->series().first()->setName(Q(tx::kChart1SeriesTitle));
  Chart2->chart()->setTitle(Q(tx::kChart2Title));
  if (!Chart2->chart()->series().isEmpty()) Chart2->chart()->series().first()->setName(Q(tx::kChart2SeriesTitle));
  PageControl1->setTabText(PageControl1->indexOf(Tabmeasures), Q(tx::kTabmeasures));
  PageControl1->setTabText(PageControl1->indexOf(Tabprg), Q(tx::kTabprg));
  PageControl1->setTabText(PageControl1->indexOf(TabGrp), Q(tx::kTabGrp));
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TForm1::FormShow() {
  PageControl1->setCurrentIndex(0);
  ProgressBar1->hide();
  ProgressBar1->repaint();
  GBoptions->setEnabled(false);
  EGrprepetition->setReadOnly(true);
  EGrpPeriod->setReadOnly(true);
  CBlistgrp1->setEnabled(false);
  for (QWidget* w : {GBSUPPLY1, GBaudioanalog1, GBQPSK, GBQAM, GB_COFDM, GBSPECTRO1, gbvarios}) w->setEnabled(false);
  TV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Aprint->setEnabled(Datalogger->GroupCount() > 0);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Tabmeasures && event->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormResize() {
  const int h = Tabmeasures->height();
  const int w = Tabmeasures->width();
  SetFirstPane(Splitter3, h / 2, h);
  SetFirstPane(Splitter2, w / 2, w);
  SetFirstPane(Splitter4, w / 2, w);
}

void TForm1::Splitter2Moved() { SetFirstPane(Splitter4, LVMedida->width(), Panel4->width()); }

void TForm1::Splitter4Moved() { SetFirstPane(Splitter2, Panel3->width(), Panel2->width()); }

void TForm1::About1Execute() {
  TAboutBox box(this);
  box.exec();
}

void TForm1::AprintExecute() {
  if (ShowReportDialog) ShowReportDialog(*this);
  if (QTreeWidgetItem* node = TV1->currentItem()) TV1Change(node);
}

void TForm1::FilePrintSetup1Execute() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  QPrintDialog dialog(printer_.get(), this);
  dialog.setWindowTitle(Q(tx::kFilePrintSetup1Caption));
  dialog.exec();
}

// ---- import -----------------------------------------------------------------------------------

void TForm1::AImport1Execute() {
  const QString initial = FolderPath;
  FolderPath.clear();
  if (Picker(Q(tx::kImportPrompt), Q(tx::kImportRootPath), initial, FolderPath)) {
    ProgressBar1->setValue(ProgressBar1->minimum());
    ProgressBar1->show();
    PageControl1->setCurrentIndex(0);
    // Let the window system take the picker away first, so that the repaint covers where it was.
    QGuiApplication::sync();
    repaint();
    try {
      WaitCursor wait;
      struct HideBar {
        QProgressBar* bar;
        ~HideBar() {
          bar->hide();
          bar->repaint();
        }
      } hide_bar{ProgressBar1};
      ImportFolder(*Datalogger, QFile::encodeName(FolderPath).toStdString(), progress_sink_.get());
      Aprint->setEnabled(Datalogger->GroupCount() > 0);
    } catch (...) {
      // A load that stops part-way has already freed the objects of the previous import that
      // the tree and the group lists refer to: show what the datalogger holds now.
      Aprint->setEnabled(Datalogger->GroupCount() > 0);
      RebuildTree();
      FillGroupList();
      throw;
    }
  }
  RebuildTree();
  FillGroupList();
}

// ---- navigation tree --------------------------------------------------------------------------

TCompoBase* TForm1::NodeData(const QTreeWidgetItem* node) {
  const TTreeNode* n = AsNode(node);
  return n != nullptr ? n->Data : nullptr;
}

int TForm1::NodeImage(const QTreeWidgetItem* node) {
  const TTreeNode* n = AsNode(node);
  return n != nullptr ? n->ImageIndex : -1;
}

int TForm1::NodeSelectedImage(const QTreeWidgetItem* node) {
  const TTreeNode* n = AsNode(node);
  return n != nullptr ? n->SelectedIndex : -1;
}

void TForm1::SetNodeImage(QTreeWidgetItem* node, int image) {
  TTreeNode* n = AsNode(node);
  if (n == nullptr) return;
  n->ImageIndex = image;
  n->SelectedIndex = image;
  static const QIcon images[kTreeImageCount] = {QIcon(DrawTreeImage(0)), QIcon(DrawTreeImage(1)), QIcon(DrawTreeImage(2)),
                                                QIcon(DrawTreeImage(3)), QIcon(DrawTreeImage(4))};
  if (image >= 0 && image < kTreeImageCount) n->setIcon(0, images[image]);
}

TTreeNode* TForm1::AddNode(QTreeWidgetItem* parent, const std::string& text, TCompoBase* data) {
  auto* node = new TTreeNode(Q(text), data);
  if (parent != nullptr)
    parent->addChild(node);
  else
    TV1->addTopLevelItem(node);
  SetNodeImage(node, kImgDatalogger);
  return node;
}

bool TForm1::IsFolderNode(const QTreeWidgetItem* node) const {
  if (node == nullptr) return false;
  const int level = LevelOf(node);
  return level == 1 || level == 2 || (level == 3 && dynamic_cast<TPuntodemedida*>(NodeData(node)) != nullptr);
}

// Expanding runs the expand handler for every node with children, expanded already or not.
void TForm1::ExpandNode(QTreeWidgetItem* node) {
  if (node == nullptr || node->childCount() == 0) return;
  node->setExpanded(true);
  TV1Expanded(node);
}

void TForm1::ExpandAllNodes() {
  std::vector<QTreeWidgetItem*> pending;
  for (int i = 0; i < TV1->topLevelItemCount(); ++i) pending.push_back(TV1->topLevelItem(i));
  while (!pending.empty()) {
    QTreeWidgetItem* n = pending.back();
    pending.pop_back();
    ExpandNode(n);
    for (int i = n->childCount() - 1; i >= 0; --i) pending.push_back(n->child(i));
  }
}

void TForm1::TV1Expanded(QTreeWidgetItem* node) {
  if (node != nullptr && node->childCount() > 0 && IsFolderNode(node)) SetNodeImage(node, kImgFolderOpen);
}

void TForm1::TV1Collapsed(QTreeWidgetItem* node) {
  if (IsFolderNode(node)) SetNodeImage(node, kImgFolderClosed);
}

QTreeWidgetItem* TForm1::ResetTree() {
  TV1->setUpdatesEnabled(false);
  TV1->clear();
  TV1->setUpdatesEnabled(true);
  return AddNode(nullptr, std::string(tx::kTreeRoot), Datalogger.get());
}

void TForm1::RebuildTree() {
  if (!Datalogger) return;
  QTreeWidgetItem* root = ResetTree();
  TV1->setUpdatesEnabled(false);
  for (const auto& g : Datalogger->Groups) {
    AddGroupNodes(AddNode(root, g->Name, g.get()));
    ExpandNode(root);
  }
  ExpandAllNodes();
  TV1->setUpdatesEnabled(true);
  if (TV1->topLevelItemCount() > 0) TV1->setCurrentItem(TV1->topLevelItem(0));
}

void TForm1::AddGroupNodes(QTreeWidgetItem* node) {
  auto* g = dynamic_cast<TGrupo*>(NodeData(node));
  if (g == nullptr) return;
  TTreeNode* programs = AddNode(node, g->Programs->Name, g->Programs.get());
  for (const auto& p : g->Programs->Programs) SetNodeImage(AddNode(programs, p->Name, p.get()), kImgProgram);
  ExpandNode(programs);
  SetNodeImage(programs, kImgFolderClosed);
  TTreeNode* points = AddNode(node, g->Points->Name, g->Points.get());
  SetNodeImage(points, kImgFolderClosed);
  for (const auto& pt : g->Points->Points) {
    TTreeNode* point = AddNode(points, pt->Name, pt.get());
    AddMeasurementNodes(point);
    SetNodeImage(point, kImgFolderClosed);
  }
  ExpandNode(points);
  ExpandNode(node);
}

void TForm1::AddMeasurementNodes(QTreeWidgetItem* node) {
  auto* point = dynamic_cast<TPuntodemedida*>(NodeData(node));
  if (point == nullptr) return;
  for (const auto& m : point->Measurements) SetNodeImage(AddNode(node, m->Name, m.get()), kImgMeasurement);
}

void TForm1::TV1Change(QTreeWidgetItem* node) {
  TCompoBase* data = NodeData(node);
  if (data == nullptr) return;

  if (auto* group = dynamic_cast<TGrupo*>(data)) {
    SelectGroup(group);
    ShowProgram(CBlistgrp1->currentIndex(), CBprgName->currentIndex());
    PageControl1->setCurrentIndex(0);
    return;
  }

  // A measurement is also a program: it is told apart first.
  if (auto* m = dynamic_cast<Tmedida*>(data)) {
    QTreeWidgetItem* parent = node->parent();
    QTreeWidgetItem* grandparent = parent != nullptr ? parent->parent() : nullptr;
    QTreeWidgetItem* great = grandparent != nullptr ? grandparent->parent() : nullptr;
    auto* group = dynamic_cast<TGrupo*>(NodeData(great));
    if (NodeData(parent) == nullptr || grandparent == nullptr || group == nullptr) return;
    const int g = SelectGroup(group);
    const int p = IndexOf(group->Points->Points, NodeData(parent));
    if (p >= 0) {
      const int mi = IndexOf(group->Points->Points[static_cast<std::size_t>(p)]->Measurements, m);
      ShowMeasurement(g, p, mi);
    }
    PageControl1->setCurrentIndex(2);
    ShowMeasurementSettings(m);
    return;
  }

  if (auto* program = dynamic_cast<TPrograma*>(data)) {
    QTreeWidgetItem* parent = node->parent();
    auto* group = dynamic_cast<TGrupo*>(NodeData(parent != nullptr ? parent->parent() : nullptr));
    if (group == nullptr) return;
    SelectGroup(group);
    int entry = -1;
    for (int i = 0; i < CBprgName->count(); ++i)
      if (RefOf(CBprgName->itemData(i)) == program) {
        entry = i;
        break;
      }
    CBprgName->setCurrentIndex(entry);
    ShowProgram(CBlistgrp1->currentIndex(), CBprgName->currentIndex());
    PageControl1->setCurrentIndex(1);
  }
}

// ---- group panel ------------------------------------------------------------------------------

void TForm1::FillGroupList() {
  CBlistgrp1->setUpdatesEnabled(false);
  CBlistgrp1->clear();
  for (const auto& g : Datalogger->Groups) CBlistgrp1->addItem(Q(g->Name), Ref(g.get()));
  CBlistgrp1->setUpdatesEnabled(true);
  if (CBlistgrp1->count() > 0) CBlistgrp1->setCurrentIndex(0);
  FillProgramNames(0);
  // With no group left, the program entries would refer to freed programs.
  if (CBlistgrp1->count() == 0) CBprgName->clear();
}

void TForm1::FillProgramNames(int i) {
  if (i < 0 || i > CBlistgrp1->currentIndex() || i >= CBlistgrp1->count()) return;
  auto* g = dynamic_cast<TGrupo*>(RefOf(CBlistgrp1->itemData(i)));
  if (g == nullptr) return;
  CBprgName->clear();
  CBprgName->setUpdatesEnabled(false);
  for (const auto& p : g->Programs->Programs) CBprgName->addItem(Q(p->Name), Ref(p.get()));
  CBprgName->setUpdatesEnabled(true);
  if (CBprgName->count() > 0) CBprgName->setCurrentIndex(0);
  CBprgName->repaint();
}

int TForm1::SelectGroup(TGrupo* g) {
  int found = -1;
  for (int i = 0; i < CBlistgrp1->count(); ++i)
    if (RefOf(CBlistgrp1->itemData(i)) == g) {
      found = i;
      break;
    }
  if (found >= 0) {
    const QSignalBlocker quiet(CBlistgrp1);
    CBlistgrp1->setCurrentIndex(found);
  }
  FillProgramNames(CBlistgrp1->currentIndex());
  return found;
}

// ---- program settings panel and measurement views ---------------------------------------------

void TForm1::ShowProgram(int, int) {}

void TForm1::ShowMeasurement(int, int, int) {}

void TForm1::ShowMeasurementSettings(Tmedida*) {}

}  // namespace kyp
