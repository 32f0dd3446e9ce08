#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "model/import.h"
#include "present/judged_rows.h"
#include "present/limit_choice.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/about_box.h"
#include "ui/accessible_names.h"
#include "ui/error_box.h"
#include "ui/folder_picker.h"
#include "ui/group_page.h"
#include "ui/images.h"
#include "ui/limits_choice.h"
#include "ui/measure_page.h"
#include "ui/named_controls.h"
#include "ui/navigation_tree.h"
#include "ui/program_page.h"
#include "ui/export_dialog.h"
#include "ui/skipped_files_note.h"

namespace kyp {

namespace tx = ui_text;

namespace {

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
  Context = std::make_unique<MeasureContext>(MeasureContext{*Standards, *Oscillators});
  Datalogger = std::make_unique<Tdatalogger>();
  Picker = BrowseForFolder;
  setAcceptDrops(true);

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
  TV1 = new TNavigationTree(Splitter1);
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
  AddSkippedFilesNote(Panel1);
  bottom->addStretch(1);
  column->addWidget(Panel1);
  setCentralWidget(central);

  CreatePages();

  connect(TV1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { RunGuarded([&] { TV1Change(current); }); });
  // Only a user's choice: a selection made by the program raises no change.
  connect(TabGrp->CBlistgrp1, &QComboBox::activated, this, [this](int) { RunGuarded([this] { CBlistgrp1Change(); }); });

  setWindowTitle(ApplicationTitle());
  ResetTree();
  progress_sink_ = std::make_unique<TProgressBarSink>(ProgressBar1);
  ApplyCaptions();
  FillSettingLists();
  ApplyAccessibleNames(*this);
  // The folder of the last run, where the picker starts.
  FolderPath = RememberedFolder();
  ChooseLimits = [this](const QStringList& items, int current, int& chosen) {
    return AskLimitChoice(this, items, current, chosen);
  };
  LimitsFile = StartupLimitFile();
  ApplyLimitSet(LimitsFile ? ChosenLimitSet(*LimitsFile, RememberedLimitChoice()) : nullptr);

  resize(790, 560);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

TForm1::~TForm1() {
  // The widgets go first, so that none of their signals reaches a half-destroyed window.
  delete takeCentralWidget();
  Datalogger.reset();
  Context.reset();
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
  ALimiti1 = make("ALimiti1", nullptr);
  AEsporta1 = make("AEsporta1", nullptr);
  AEsporta1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // Data to export exactly when there is a report to make.
  connect(Aprint, &QAction::enabledChanged, AEsporta1, &QAction::setEnabled);
  connect(AEsporta1, &QAction::triggered, this, [this] { RunGuarded([this] { AEsporta1Execute(); }); });
  FileExit1 = make("FileExit1", &exit);
  About1 = make("About1", nullptr);
  connect(AImport1, &QAction::triggered, this, [this] { RunGuarded([this] { AImport1Execute(); }); });
  connect(Aprint, &QAction::triggered, this, [this] { RunGuarded([this] { AprintExecute(); }); });
  connect(FilePrintSetup1, &QAction::triggered, this, [this] { RunGuarded([this] { FilePrintSetup1Execute(); }); });
  connect(ALimiti1, &QAction::triggered, this, [this] { RunGuarded([this] { ALimiti1Execute(); }); });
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
  File1->addAction(AEsporta1);
  File1->addSeparator();
  File1->addAction(FilePrintSetup1);
  File1->addSeparator();
  File1->addAction(ALimiti1);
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

void TForm1::CreatePages() {
  TabGrp = new TGroupPage(*Context, PageControl1);
  Tabprg = new TProgramPage(*Context, PageControl1);
  Tabmeasures = new TMeasurePage(*Context, PageControl1);
  for (QWidget* page : {static_cast<QWidget*>(TabGrp), static_cast<QWidget*>(Tabprg), static_cast<QWidget*>(Tabmeasures)})
    PageControl1->addTab(page, QString());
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
  ALimiti1->setText(Q(tx::kALimiti1Caption));
  ALimiti1->setToolTip(Q(tx::kALimiti1Hint));
  AEsporta1->setText(Q(tx::kAEsporta1Caption));
  AEsporta1->setToolTip(Q(tx::kAEsporta1Hint));
  File1->setTitle(Q(tx::kFile1));
  Help1->setTitle(Q(tx::kHelp1));
  About1->setText(Q(tx::kAbout1Caption));
  setWindowTitle(Q(tx::kMainWindowCaption));
  TabGrp->ApplyCaptions();
  Tabprg->ApplyCaptions();
  Tabmeasures->ApplyCaptions();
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
  TabGrp->MakeReadOnly();
  Tabprg->MakeReadOnly();
  TV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Aprint->setEnabled(Datalogger->GroupCount() > 0);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::FormResize() { Tabmeasures->SplitInHalves(); }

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

void TForm1::AEsporta1Execute() {
  RunExportCommand(*this, *Datalogger, *Context, TabGrp->GroupAt(TabGrp->CurrentIndex()));
}

void TForm1::ALimiti1Execute() {
  // Read again, so that a file the user has just edited is offered; a damaged one throws here.
  LimitFile file = DefaultLimitFile();
  const int current = LimitChoiceIndex(&file, Context->Limits);
  QStringList items;
  for (const std::string& item : LimitChoiceItems(&file)) items.append(Q(item));
  int chosen = 0;
  if (!ChooseLimits(items, current, chosen)) return;
  const LimitChoice choice = LimitChoiceAt(&file, chosen);
  LimitsFile = std::move(file);
  ApplyLimitSet(ChosenLimitSet(*LimitsFile, choice));
  RememberLimitChoice(choice);
}

void TForm1::ApplyLimitSet(const LimitSet* set) {
  Context->Limits = set;
  TabGrp->ShowFailCount();
  if (set == nullptr) {
    TV1->MarkFailing({});
  } else {
    TV1->MarkFailing([this](const Tmedida& m) { return MeasurementFails(m, *Context); });
  }
  if (auto* m = dynamic_cast<Tmedida*>(TNavigationTree::NodeData(TV1->currentItem())))
    Tabmeasures->FillMeasureList(*m);
}

// ---- import -----------------------------------------------------------------------------------

void TForm1::AImport1Execute() {
  const QString initial = FolderPath;
  FolderPath.clear();
  if (Picker(Q(tx::kImportPrompt), Q(tx::kImportRootPath), initial, FolderPath)) {
    ImportPath(FolderPath);
    return;
  }
  RebuildTree();
  FillGroupList();
}

void TForm1::ImportPath(QString folder) {
  FolderPath = folder;
  ReportSkippedFiles(this, {});
  ProgressBar1->setValue(ProgressBar1->minimum());
  ProgressBar1->show();
  PageControl1->setCurrentIndex(0);
  // Let the window system take the picker away first, so that the repaint covers where it was.
  QGuiApplication::sync();
  repaint();
  TImportProblems problems;
  try {
    WaitCursor wait;
    struct HideBar {
      QProgressBar* bar;
      ~HideBar() {
        bar->hide();
        bar->repaint();
      }
    } hide_bar{ProgressBar1};
    Tabmeasures->ForgetImport();
    problems = ImportFolder(*Datalogger, QFile::encodeName(folder).toStdString(), progress_sink_.get());
    Aprint->setEnabled(Datalogger->GroupCount() > 0);
  } catch (...) {
    // A load that stops part-way has already freed the objects of the previous import that
    // the tree and the group lists refer to: show what the datalogger holds now.
    Aprint->setEnabled(Datalogger->GroupCount() > 0);
    RebuildTree();
    FillGroupList();
    throw;
  }
  RememberFolder(folder);
  RebuildTree();
  FillGroupList();
  // After the card is shown, so that the list can be read beside it.
  ReportSkippedFiles(this, problems);
}

void TForm1::ImportLater(const QString& folder) {
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  QTimer::singleShot(0, this, [this, path] { RunGuarded([&] { ImportPath(path); }); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedFolder(event->mimeData()).isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString folder = DroppedFolder(event->mimeData());
  if (folder.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The drag source waits for the drop to return.
  ImportLater(folder);
}

// ---- navigation tree --------------------------------------------------------------------------

QTreeWidgetItem* TForm1::ResetTree() { return TV1->ResetTree(Datalogger.get()); }

void TForm1::RebuildTree() { TV1->RebuildTree(Datalogger.get()); }

// A selected node makes its group current and shows its page.
void TForm1::TV1Change(QTreeWidgetItem* node) {
  TCompoBase* data = TNavigationTree::NodeData(node);
  if (data == nullptr) return;

  if (auto* group = dynamic_cast<TGrupo*>(data)) {
    SelectGroup(group);
    ShowProgram(TabGrp->CurrentIndex(), Tabprg->CBprgName->currentIndex());
    PageControl1->setCurrentIndex(0);
    return;
  }

  // A measurement is also a program: it is told apart first.
  if (auto* m = dynamic_cast<Tmedida*>(data)) {
    const TMeasurementPlace place = TNavigationTree::MeasurementPlace(node);
    if (place.Group == nullptr) return;
    const int g = SelectGroup(place.Group);
    if (place.Point >= 0) ShowMeasurement(g, place.Point, place.Measurement);
    PageControl1->setCurrentIndex(2);
    ShowMeasurementSettings(m);
    return;
  }

  if (auto* program = dynamic_cast<TPrograma*>(data)) {
    TGrupo* group = TNavigationTree::ProgramGroup(node);
    if (group == nullptr) return;
    SelectGroup(group);
    Tabprg->SelectProgram(program);
    ShowProgram(TabGrp->CurrentIndex(), Tabprg->CBprgName->currentIndex());
    PageControl1->setCurrentIndex(1);
  }
}

// ---- group panel ------------------------------------------------------------------------------

void TForm1::FillGroupList() {
  TabGrp->FillGroupList(*Datalogger);
  FillProgramNames(0);
  // With no group left, the program entries would refer to freed programs.
  if (TabGrp->Count() == 0) Tabprg->CBprgName->clear();
}

void TForm1::FillProgramNames(int i) {
  if (i < 0 || i > TabGrp->CurrentIndex()) return;
  if (const TGrupo* g = TabGrp->GroupAt(i)) Tabprg->FillProgramNames(*g);
}

int TForm1::SelectGroup(TGrupo* g) {
  const int found = TabGrp->SelectGroup(g);
  FillProgramNames(TabGrp->CurrentIndex());
  return found;
}

QTreeWidgetItem* TForm1::FindGroupNode(const TCompoBase* o) const { return TV1->GroupNode(o); }

void TForm1::CBlistgrp1Change() {
  if (QTreeWidgetItem* node = FindGroupNode(TabGrp->GroupAt(TabGrp->CurrentIndex()))) TV1->setCurrentItem(node);
}

// ---- program settings panel and measurement views ---------------------------------------------

void TForm1::FillSettingLists() { Tabprg->FillSettingLists(); }

void TForm1::ShowProgram(int a, int b) { Tabprg->ShowProgram(*Datalogger, a, b); }

void TForm1::ShowMeasurement(int g, int p, int m) {
  Tabmeasures->ShowMeasurement(*Datalogger, g, p, m);
}

void TForm1::ShowMeasurementSettings(Tmedida* m) { Tabprg->ShowMeasurementSettings(m); }

}  // namespace kyp
