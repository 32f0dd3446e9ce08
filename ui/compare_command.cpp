#include "ui/compare_command.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>

#include "model/tipos.h"
#include "present/skipped_files.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/compare_marks.h"
#include "ui/compare_page.h"
#include "ui/error_box.h"
#include "ui/import_worker.h"
#include "ui/main_window.h"
#include "ui/navigation_tree.h"

namespace kyp {

namespace tx = ui_text;

namespace {

constexpr const char* kThresholdKey = "compare/levelThreshold";
constexpr const char* kFolderKey = "compare/lastFolder";

}  // namespace

double RememberedThreshold() {
  bool ok = false;
  const double v = QSettings().value(kThresholdKey).toDouble(&ok);
  return ok && v > 0 ? v : kDefaultLevelThreshold;
}

TCompareCommand::TCompareCommand(TForm1& window) : QObject(&window), window_(window), threshold_(RememberedThreshold()) {
  ACompare1 = new QAction(&window);
  ACompare1->setObjectName("ACompare1");
  ACompare1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  ACloseCompare1 = new QAction(&window);
  ACloseCompare1->setObjectName("ACloseCompare1");
  ACloseCompare1->setEnabled(false);
  // Right after "Importare": the second card is picked the way the first is.
  const QList<QAction*> entries = window.File1->actions();
  const qsizetype import = entries.indexOf(window.AImport1);
  QAction* next = import >= 0 && import + 1 < entries.size() ? entries[import + 1] : nullptr;
  window.File1->insertActions(next, {ACompare1, ACloseCompare1});
  window.addAction(ACompare1);  // the shortcut works wherever the focus is

  connect(ACompare1, &QAction::triggered, this, [this] { RunGuarded([this] { ACompare1Execute(); }); });
  connect(ACloseCompare1, &QAction::triggered, this, [this] { RunGuarded([this] { ACloseCompare1Execute(); }); });
  // Under "Solo fuori limiti": the two filters of the tree together.
  CBChangesOnly = new QCheckBox(window.PanelTree);
  CBChangesOnly->setObjectName("CBChangesOnly");
  CBChangesOnly->hide();
  if (auto* column = qobject_cast<QBoxLayout*>(window.PanelTree->layout()))
    column->insertWidget(column->indexOf(window.CBFailOnly) + 1, CBChangesOnly);
  connect(CBChangesOnly, &QCheckBox::toggled, this, [this](bool on) { ShowOnlyVariations(window_.TV1, on); });
  // The tree's own filter shows everything it keeps again: this one hides its part anew.
  connect(window.CBFailOnly, &QCheckBox::toggled, this, [this] {
    if (CBChangesOnly->isChecked()) ShowOnlyVariations(window_.TV1, true);
  });

  Tabcompare = new TComparePage(*window.Context, window.PageControl1);
  Tabcompare->hide();
  Tabcompare->SetThreshold(threshold_);
  Tabcompare->ThresholdChanged = [this](double db) { RunGuarded([&] { SetThreshold(db); }); };
  InstallCompareMarks(window.TV1);
  connect(window.TV1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem*, QTreeWidgetItem*) {
    RunGuarded([this] { ShowSelection(); });
  });
}

TCompareCommand::~TCompareCommand() = default;

void TCompareCommand::ApplyCaptions() {
  ACompare1->setText(Mnemonic(Q(tx::kACompare1Caption), 'o'));
  ACompare1->setToolTip(Q(tx::kACompare1Hint));
  ACloseCompare1->setText(Mnemonic(Q(tx::kACloseCompare1Caption), 'h'));
  CBChangesOnly->setText(Q(tx::kCBChangesOnly));
  Tabcompare->ApplyCaptions();
  const int tab = window_.PageControl1->indexOf(Tabcompare);
  if (tab >= 0) window_.PageControl1->setTabText(tab, Q(tx::kTabCompare));
}

void TCompareCommand::ACompare1Execute() {
  const QString remembered = QSettings().value(kFolderKey).toString();
  const QString initial = !folder_.isEmpty() ? folder_ : !remembered.isEmpty() ? remembered : window_.FolderPath;
  QString chosen;
  if (!window_.Picker(Q(tx::kComparePrompt), Q(tx::kImportRootPath), initial, chosen)) return;
  ComparePath(chosen);
}

void TCompareCommand::ComparePath(const QString& folder) {
  window_.ImportAside(folder, [this, folder](ImportOutcome loaded) {
    before_ = std::move(loaded.Datalogger);
    folder_ = folder;
    QSettings().setValue(kFolderKey, folder);
    Recompare();
    MarkTree();
    ShowPage(true);
    if (!loaded.Problems.empty())
      ShowWarning(std::string(tx::kCompareSkippedHeading) + ' ' + folder.toStdString() + "\n" +
                  SkippedFilesText(loaded.Problems));
  });
}

void TCompareCommand::ACloseCompare1Execute() {
  CBChangesOnly->setChecked(false);
  ShowPage(false);
  comparison_.reset();
  before_.reset();
  folder_.clear();
  MarkComparedNodes(window_.TV1, nullptr);
  window_.TV1->viewport()->update();
}

void TCompareCommand::Recompare() {
  if (!before_) return;
  Tabcompare->SetComparison(nullptr);
  comparison_ = CompareVisits(*before_, *window_.Datalogger, LocaleContext(*window_.Context), threshold_);
  Tabcompare->SetComparison(&*comparison_);
}

void TCompareCommand::MarkTree() {
  if (!comparison_) return;
  MarkComparedNodes(window_.TV1, &*comparison_);
  ShowOnlyVariations(window_.TV1, CBChangesOnly->isChecked());
  window_.TV1->viewport()->update();
  ShowSelection();
}

void TCompareCommand::SetThreshold(double db) {
  threshold_ = db;
  QSettings().setValue(kThresholdKey, db);
  Tabcompare->SetThreshold(db);
  Recompare();
  MarkTree();
}

void TCompareCommand::ShowPage(bool open) {
  ACloseCompare1->setEnabled(open);
  CBChangesOnly->setVisible(open);
  QTabWidget* pages = window_.PageControl1;
  const int tab = pages->indexOf(Tabcompare);
  if (open && tab < 0) pages->addTab(Tabcompare, Q(tx::kTabCompare));
  if (!open && tab >= 0) pages->removeTab(tab);
  if (!open) {
    Tabcompare->SetComparison(nullptr);
    Tabcompare->hide();
  }
}

void TCompareCommand::ShowSelection() {
  if (!comparison_) return;
  Tabcompare->ShowRowsFor(TNavigationTree::NodeData(window_.TV1->currentItem()));
}

TKeepCompareTab::TKeepCompareTab(TForm1& window)
    : window_(window),
      keep_(window.Compare != nullptr && window.PageControl1->currentWidget() == window.Compare->Tabcompare) {}

TKeepCompareTab::~TKeepCompareTab() {
  if (keep_ && window_.Compare != nullptr && window_.Compare->IsOpen())
    window_.PageControl1->setCurrentWidget(window_.Compare->Tabcompare);
}

}  // namespace kyp
