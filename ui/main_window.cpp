#include "ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "model/import.h"
#include "present/judged_rows.h"
#include "present/limit_choice.h"
#include "present/navigation.h"
#include "present/status_texts.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/about_box.h"
#include "ui/compare_command.h"
#include "ui/accessible_names.h"
#include "ui/error_box.h"
#include "ui/folder_picker.h"
#include "ui/group_page.h"
#include "ui/import_worker.h"
#include "ui/limits_choice.h"
#include "ui/measure_page.h"
#include "ui/named_controls.h"
#include "ui/navigation_tree.h"
#include "ui/program_page.h"
#include "ui/export_dialog.h"
#include "ui/skipped_files_note.h"
#include "ui/summary_page.h"
#include "ui/window_layout.h"

namespace kyp {

namespace tx = ui_text;

// ---- creation ---------------------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  SetApplicationTitle(Q(tx::kAppTitle));
  Standards = std::make_unique<TlistaStandard>();
  Oscillators = std::make_unique<TListaOscLocalFI>();
  Context = std::make_unique<MeasureContext>(MeasureContext{*Standards, *Oscillators});
  Datalogger = std::make_unique<Tdatalogger>();
  importer_ = std::make_unique<TImportWorker>();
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
  CreateTreeColumn();
  PageControl1 = new QTabWidget(Splitter1);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setTabPosition(QTabWidget::South);
  Splitter1->addWidget(PanelTree);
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
  BAnnulla = new QPushButton(Panel1);
  BAnnulla->setObjectName("BAnnulla");
  BAnnulla->setFixedHeight(17);
  BAnnulla->hide();
  bottom->addWidget(BAnnulla);
  AddSkippedFilesNote(Panel1);
  bottom->addStretch(1);
  column->addWidget(Panel1);
  setCentralWidget(central);
  // What a command did: an import, a search, a report or an export written.
  StatusBar1 = statusBar();
  StatusBar1->setObjectName("StatusBar1");

  CreatePages();
  CreatePageShortcuts();
  Compare = new TCompareCommand(*this);

  connect(TV1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { RunGuarded([&] { TV1Change(current); }); });
  // Only a user's choice: a selection made by the program raises no change.
  connect(TabGrp->CBlistgrp1, &QComboBox::activated, this, [this](int) { RunGuarded([this] { CBlistgrp1Change(); }); });
  connect(BAnnulla, &QPushButton::clicked, this, [this] { CancelImport(); });
  cancel_key_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  cancel_key_->setEnabled(false);
  connect(cancel_key_, &QShortcut::activated, this, [this] { CancelImport(); });

  setWindowTitle(ApplicationTitle());
  ResetTree();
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

  // Nothing is imported yet: no report until something is.
  UpdateReportCommand();
  if (!RestoreWindowLayout(*this)) {
    resize(790, 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect r(QPoint(0, 0), size());
      r.moveCenter(screen->availableGeometry().center());
      move(r.topLeft());
    }
  }
}

TForm1::~TForm1() {
  // An import still running stops before anything it reports to goes.
  importer_.reset();
  // The widgets go first, so that none of their signals reaches a half-destroyed window.
  delete takeCentralWidget();
  Datalogger.reset();
  Context.reset();
  Oscillators.reset();
  Standards.reset();
}

// The filter and the search field above the tree, which fills the rest of the column.
void TForm1::CreateTreeColumn() {
  PanelTree = NewPanel(Splitter1, "PanelTree");
  auto* column = new QVBoxLayout(PanelTree);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  CBFailOnly = new QCheckBox(PanelTree);
  CBFailOnly->setObjectName("CBFailOnly");
  ESearch = new QLineEdit(PanelTree);
  ESearch->setObjectName("ESearch");
  ESearch->setClearButtonEnabled(true);
  TV1 = new TNavigationTree(*Context, PanelTree);
  column->addWidget(CBFailOnly);
  column->addWidget(ESearch);
  column->addWidget(TV1, 1);
  connect(CBFailOnly, &QCheckBox::toggled, this, [this](bool only) { TV1->SetFailOnly(only); });
  connect(ESearch, &QLineEdit::returnPressed, this, [this] { RunGuarded([this] { SearchNext(); }); });
}

void TForm1::SearchNext() {
  const TNavigationTree::Found found = TV1->FindNext(ESearch->text().toStdString());
  ShowStatus(Q(SearchStatusText(found.Hit, found.Count)));
}

void TForm1::CreatePages() {
  TabGrp = new TGroupPage(*Context, TV1->Failures(), PageControl1);
  Tabprg = new TProgramPage(*Context, PageControl1);
  Tabmeasures = new TMeasurePage(*Context, PageControl1);
  TabSummary = new TSummaryPage(*Context, PageControl1);
  for (QWidget* page : std::initializer_list<QWidget*>{TabGrp, Tabprg, Tabmeasures, TabSummary})
    PageControl1->addTab(page, QString());
  TabSummary->OpenMeasurement = [this](const Tmedida& m) {
    if (QTreeWidgetItem* node = TV1->NodeOf(&m)) TV1->setCurrentItem(node);
  };
}

// ---- captions and window events ---------------------------------------------------------------

void TForm1::ApplyCaptions() {
  ApplyCommandCaptions();
  CBFailOnly->setText(Q(tx::kCBFailOnly));
  ESearch->setPlaceholderText(Q(tx::kESearchPlaceholder));
  ESearch->setToolTip(Q(tx::kESearchHint));
  setWindowTitle(Q(tx::kMainWindowCaption));
  BAnnulla->setText(Q(tx::kBAnnulla));
  TabGrp->ApplyCaptions();
  Tabprg->ApplyCaptions();
  Tabmeasures->ApplyCaptions();
  if (Compare != nullptr) Compare->ApplyCaptions();
  PageControl1->setTabText(PageControl1->indexOf(Tabmeasures), Q(tx::kTabmeasures));
  PageControl1->setTabText(PageControl1->indexOf(Tabprg), Q(tx::kTabprg));
  PageControl1->setTabText(PageControl1->indexOf(TabGrp), Q(tx::kTabGrp));
  TabSummary->ApplyCaptions();
  PageControl1->setTabText(PageControl1->indexOf(TabSummary), Q(tx::kTabSummary));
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
  UpdateReportCommand();
}

void TForm1::UpdateReportCommand() { Aprint->setEnabled(Datalogger->GroupCount() > 0); }

void TForm1::ShowStatus(const QString& text) {
  StatusBar1->showMessage(text, kStatusMs);
}

void TForm1::closeEvent(QCloseEvent* event) {
  SaveWindowLayout(*this);
  QMainWindow::closeEvent(event);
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
  // The group panel's count is the tree's, judged again here.
  TV1->Rejudge();
  TabGrp->ShowFailCount();
  TabSummary->ShowGroup(TabGrp->GroupAt(TabGrp->CurrentIndex()), true);
  // Without limits nothing fails: the filter would leave the root alone.
  if (set == nullptr) CBFailOnly->setChecked(false);
  CBFailOnly->setEnabled(set != nullptr);
  if (auto* m = dynamic_cast<Tmedida*>(TNavigationTree::NodeData(TV1->currentItem())))
    Tabmeasures->FillMeasureList(*m);
  if (Compare != nullptr) {
    Compare->Recompare();
    Compare->MarkTree();
  }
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
  if (Importing()) return;
  FolderPath = folder;
  ReportSkippedFiles(this, {});
  ProgressBar1->setValue(ProgressBar1->minimum());
  PageControl1->setCurrentIndex(0);
  ShowImporting(true);
  auto into = std::make_unique<Tdatalogger>();
  // As a load into the datalogger shown would: a card without a system file keeps these.
  into->SerialNumber = Datalogger->SerialNumber;
  into->Model = Datalogger->Model;
  // Judged beside the window too, by the set in use; no other can be chosen meanwhile.
  auto judged = std::make_shared<TreeFailures>();
  TImportWorker::AfterLoad judge;
  if (Context->Limits != nullptr)
    judge = [judged, set = *Context->Limits, &standards = *Standards, &oscillators = *Oscillators,
             decimal = Context->Decimal](const Tdatalogger& loaded) {
      *judged = TreeFailures(loaded, MeasureContext{standards, oscillators, &set, decimal});
    };
  importer_->Start(
      QFile::encodeName(folder).toStdString(), std::move(into), BarProgress(),
      [this, folder, judged](ImportOutcome outcome) {
        RunGuarded([&] { ImportLoaded(folder, std::move(outcome), std::move(*judged)); });
      },
      std::move(judge));
}

void TForm1::ImportAside(const QString& folder, std::function<void(ImportOutcome)> loaded) {
  if (Importing()) return;
  ProgressBar1->setValue(ProgressBar1->minimum());
  ShowImporting(true);
  importer_->Start(QFile::encodeName(folder).toStdString(), std::make_unique<Tdatalogger>(), BarProgress(),
                   [this, loaded = std::move(loaded)](ImportOutcome outcome) {
                     ShowImporting(false);
                     RunGuarded([&] {
                       if (outcome.Error) std::rethrow_exception(outcome.Error);
                       loaded(std::move(outcome));
                     });
                   });
}

std::function<void(int, int)> TForm1::BarProgress() {
  return [this](int done, int total) {
    // A tree without entries keeps the maximum as it was.
    if (total > 0) ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(done);
  };
}

void TForm1::CancelImport() {
  if (!Importing()) return;
  importer_->Cancel();
  TV1->CancelBuild();
  if (incoming_) importer_->Dispose(std::move(incoming_->Datalogger));
  incoming_.reset();
  ShowImporting(false);
}

bool TForm1::Importing() const { return importer_->Running() || incoming_ != nullptr; }

void TForm1::ShowImporting(bool importing) {
  ProgressBar1->setVisible(importing);
  BAnnulla->setVisible(importing);
  cancel_key_->setEnabled(importing);
  // The report and the export borrow the card shown, which the import's end replaces; the new
  // card is judged by the set in use at the start.
  AImport1->setEnabled(!importing);
  ALimiti1->setEnabled(!importing);
  if (Compare != nullptr) Compare->ACompare1->setEnabled(!importing);
  if (importing)
    Aprint->setEnabled(false);
  else
    UpdateReportCommand();
  // The window answers meanwhile: busy, not waiting.
  if (importing)
    QApplication::setOverrideCursor(Qt::BusyCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TForm1::ImportLoaded(const QString& folder, ImportOutcome outcome, TreeFailures failures) {
  if (outcome.Error) {
    // The card shown, the tree and the group list stay as they were.
    ShowImporting(false);
    std::rethrow_exception(outcome.Error);
  }
  incoming_ = std::make_unique<ImportOutcome>(std::move(outcome));
  TV1->RebuildTreeInSlices(incoming_->Datalogger.get(), std::move(failures),
                           [this, folder] { RunGuarded([&] { ImportShown(folder); }); });
}

void TForm1::ImportShown(const QString& folder) {
  const std::unique_ptr<ImportOutcome> card = std::move(incoming_);
  Tabmeasures->ForgetImport();
  std::unique_ptr<Tdatalogger> shown = std::exchange(Datalogger, std::move(card->Datalogger));
  ShowImporting(false);
  // The comparison refers to the card shown before: compared again before that goes.
  if (Compare != nullptr) {
    Compare->Recompare();
    Compare->MarkTree();
  }
  FillGroupList();
  ShowStatus(Q(ImportSummaryText(*Datalogger)));
  // Nothing refers to the card shown before any more. The settings file is written with a
  // flush to the disk, which a busy disk can hold for a second.
  importer_->Dispose(std::move(shown));
  importer_->RunAside([folder] { RememberFolder(folder); });
  // After the card is shown, so that the list can be read beside it.
  ReportSkippedFiles(this, card->Problems);
}

void TForm1::ImportLater(const QString& folder) {
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  QTimer::singleShot(0, this, [this, path] { RunGuarded([&] { ImportPath(path); }); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  if (Importing() || DroppedFolder(event->mimeData()).isEmpty()) {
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

void TForm1::RebuildTree() {
  // Compared again first: the rebuilt tree's selection shows the new objects on the tab.
  if (Compare != nullptr) Compare->Recompare();
  TV1->RebuildTree(Datalogger.get());
  if (Compare != nullptr) Compare->MarkTree();
}

// A selected node makes its group current and shows its page.
void TForm1::TV1Change(QTreeWidgetItem* node) {
  const TKeepCompareTab keep(*this);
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
  // The objects of the last import are gone, whatever their addresses.
  TabSummary->ShowGroup(TabGrp->GroupAt(TabGrp->CurrentIndex()), true);
}

void TForm1::FillProgramNames(int i) {
  if (i < 0 || i > TabGrp->CurrentIndex()) return;
  if (const TGrupo* g = TabGrp->GroupAt(i)) Tabprg->FillProgramNames(*g);
}

int TForm1::SelectGroup(TGrupo* g) {
  const int found = TabGrp->SelectGroup(g);
  FillProgramNames(TabGrp->CurrentIndex());
  TabSummary->ShowGroup(TabGrp->GroupAt(TabGrp->CurrentIndex()));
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
