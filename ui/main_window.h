#pragma once
// The main window: the frame around the navigation tree and the three pages.
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "model/import.h"
#include "model/tipos.h"
#include "model/limit_sets.h"
#include "present/measure_context.h"
#include "tables/lista_standard.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QStatusBar;
class QMenu;
class QMenuBar;
class QPrinter;
class QProgressBar;
class QPushButton;
class QShortcut;
class QSplitter;
class QTabWidget;
class QToolBar;
class QTreeWidgetItem;

namespace kyp {

class TCompareCommand;
class TGroupPage;
class TImportWorker;
class TMeasurePage;
class TNavigationTree;
class TProgramPage;
class TSummaryPage;
class TreeFailures;
struct ImportOutcome;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // The folder picker: title, root, initial folder, chosen folder; true when one was chosen.
  using FolderPicker = std::function<bool(const QString&, const QString&, const QString&, QString&)>;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- commands and window events
  void ApplyCaptions();
  void FormShow();
  void FormResize();
  void About1Execute();
  void AprintExecute();
  void FilePrintSetup1Execute();
  // "Esporta…": the measurements as a workbook or a CSV file (ui/export_dialog).
  void AEsporta1Execute();
  // "Limiti…": re-reads the limits file, asks for a set or none, applies and remembers it.
  void ALimiti1Execute();
  // Judges by set (none: nothing is judged): the value list shown and the tree marks follow.
  void ApplyLimitSet(const LimitSet* set);
  void AImport1Execute();
  // Starts importing folder as the import command does once a folder is chosen, off the
  // window's thread, and returns: the card shown stays until the import ends, then the tree
  // and the group list show the new one and the folder is remembered for the next run; an
  // error goes to the error box. Nothing while an import runs.
  void ImportPath(QString folder);
  // Imports folder as ImportPath does, with its bar, BAnnulla and Esc, into a datalogger of its
  // own that is handed to loaded instead of shown (the comparison's earlier visit); an error
  // goes to the error box. Nothing while an import runs.
  void ImportAside(const QString& folder, std::function<void(ImportOutcome)> loaded);
  // Esc and BAnnulla: the import stops and the card shown stays as it was.
  void CancelImport();
  // From ImportPath until the import has ended or was cancelled.
  bool Importing() const;
  // Imports folder, relative to the working folder, from the event loop once the caller has
  // returned; an error goes to the error box.
  void ImportLater(const QString& folder);
  // Aprint is enabled while something is imported: at least one group.
  void UpdateReportCommand();
  // text in the status line for kStatusMs, or until the next one.
  void ShowStatus(const QString& text);
  static constexpr int kStatusMs = 10000;

  // ---- navigation tree (TNavigationTree)
  QTreeWidgetItem* ResetTree();
  void RebuildTree();
  void TV1Change(QTreeWidgetItem* node);

  // ---- group panel (TGroupPage)
  // Refills CBlistgrp1 with the groups in model order and makes the first current.
  void FillGroupList();
  // Refills CBprgName with the programs of the group at index i of CBlistgrp1, when that is
  // the selected entry or one before it.
  void FillProgramNames(int i);
  // Makes g the current group of CBlistgrp1 and lists its programs; its index there, or -1.
  int SelectGroup(TGrupo* g);
  // The tree node of group o; none when o is no group or has no node.
  QTreeWidgetItem* FindGroupNode(const TCompoBase* o) const;
  // A group chosen in CBlistgrp1 is selected in the tree, which makes it current.
  void CBlistgrp1Change();

  // ---- program settings panel (TProgramPage) and measurement views (TMeasurePage)
  // Fills the settings combos with their value lists and defaults.
  void FillSettingLists();
  // Shows program b of group a of Datalogger.
  void ShowProgram(int a, int b);
  // Shows measurement m of point p of group g.
  void ShowMeasurement(int g, int p, int m);
  // Shows the measurement's own tuning settings on the Programs tab.
  void ShowMeasurementSettings(Tmedida* m);

  // ---- owned objects (freed in this order: datalogger, oscillators, standards)
  std::unique_ptr<TlistaStandard> Standards;
  std::unique_ptr<TListaOscLocalFI> Oscillators;
  std::unique_ptr<Tdatalogger> Datalogger;
  QString FolderPath;

  // The import's folder picker; BrowseForFolder unless replaced.
  FolderPicker Picker;
  // The tables and the set in use (one of LimitsFile's sets, or none), for the pages and the
  // report; they draw numbers with the locale's separator of the moment (LocaleContext).
  std::unique_ptr<MeasureContext> Context;
  // The limits file read (none: damaged).
  std::optional<LimitFile> LimitsFile;
  // The limit set chooser: entries, current entry, chosen entry; true when one was chosen.
  using LimitsChooser = std::function<bool(const QStringList&, int, int&)>;
  LimitsChooser ChooseLimits;

  // Shows the report dialog modally with the window's objects; none: no dialog.
  std::function<void(TForm1&)> ShowReportDialog;

  // ---- the frame, its menus, the tree and the three pages; each page holds its own controls
  QAction* AImport1 = nullptr;
  QAction* Aprint = nullptr;
  QAction* FilePrintSetup1 = nullptr;
  QAction* ALimiti1 = nullptr;
  QAction* AEsporta1 = nullptr;
  QAction* FileExit1 = nullptr;
  QAction* About1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  QMenu* Help1 = nullptr;
  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QWidget* Panel1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* BAnnulla = nullptr;  // beside the bar while an import runs
  QStatusBar* StatusBar1 = nullptr;  // the status line, below the progress bar's panel
  QSplitter* Splitter1 = nullptr;
  QWidget* PanelTree = nullptr;  // the tree's column: the filter, the search field, the tree
  QCheckBox* CBFailOnly = nullptr;  // "Solo fuori limiti"
  QLineEdit* ESearch = nullptr;     // Enter finds the next group, point or measurement
  TNavigationTree* TV1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  TGroupPage* TabGrp = nullptr;
  TProgramPage* Tabprg = nullptr;
  TMeasurePage* Tabmeasures = nullptr;
  TSummaryPage* TabSummary = nullptr;  // "Riepilogo": the current group's measurements as one table
  // Comparing with an earlier visit: its entries, its tab "Confronto" and the tree's marks.
  TCompareCommand* Compare = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // The layout is kept for the next run.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A folder dropped onto the window is imported; anything else is refused.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The actions, the menu, the tool bar and the tabs' keys (main_window_commands.cpp).
  void CreateActions();
  void ApplyCommandCaptions();
  void CreateMenuAndToolBar();
  void CreatePageShortcuts();
  void CreateTreeColumn();
  void CreatePages();
  // The next hit of the search field's text, and how far through the hits, in the status line.
  void SearchNext();
  // The bar, BAnnulla, Esc, the commands and the cursor while an import runs, and after.
  void ShowImporting(bool importing);
  // Moves the bar as an import reports its steps.
  std::function<void(int, int)> BarProgress();
  // The card is loaded (and judged): its tree is built beside the one shown.
  void ImportLoaded(const QString& folder, ImportOutcome outcome, TreeFailures failures);
  // Its tree has taken the place of the one shown: so does the card.
  void ImportShown(const QString& folder);

  std::unique_ptr<TImportWorker> importer_;
  QShortcut* cancel_key_ = nullptr;
  // A card loaded whose tree is being built.
  std::unique_ptr<ImportOutcome> incoming_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace kyp
