#pragma once
// Comparing today's card with an earlier visit of the site: Archivio → "Confronta con…"
// (Ctrl+K) imports a second card, read only like the first and beside the window as it is,
// with its own list of what it left out; the tab "Confronto", the tree's marks and the filter "Solo
// variazioni" beside the tree's own follow it until "Chiudi confronto".
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "model/import.h"
#include "present/visit_compare.h"

class QAction;
class QCheckBox;

namespace kyp {

class TComparePage;
class TForm1;
class Tdatalogger;

class TCompareCommand : public QObject {
 public:
  // Adds the two entries after "Importare" in the window's Archivio menu, the filter under the
  // tree's own, and creates the page.
  explicit TCompareCommand(TForm1& window);
  ~TCompareCommand() override;

  void ApplyCaptions();

  // "Confronta con…": the window's folder picker, then ComparePath.
  void ACompare1Execute();
  // Imports folder as the earlier visit beside the window, as the window's own import runs,
  // and compares once it is in; an unreadable folder goes to the error box and leaves any
  // comparison open as it was, and so does a cancel.
  void ComparePath(const QString& folder);
  // "Chiudi confronto": the tab, the marks and the filter go.
  void ACloseCompare1Execute();
  bool IsOpen() const { return before_ != nullptr; }
  const VisitComparison* Comparison() const { return comparison_ ? &*comparison_ : nullptr; }
  const Tdatalogger* Before() const { return before_.get(); }
  // The card the comparison was made with, as picked.
  const QString& Folder() const { return folder_; }

  // Today's card is about to be shown anew (another import, another limit set): compares again
  // before the tree refers to the new objects.
  void Recompare();
  // The tree was rebuilt: its marks and the filter again.
  void MarkTree();
  // The level threshold, dB: kept in the settings, marked anew.
  void SetThreshold(double db);
  double Threshold() const { return threshold_; }

  QAction* ACompare1 = nullptr;
  QAction* ACloseCompare1 = nullptr;
  QCheckBox* CBChangesOnly = nullptr;  // "Solo variazioni", shown while comparing
  TComparePage* Tabcompare = nullptr;

 private:
  void ShowPage(bool open);
  void ShowSelection();

  TForm1& window_;
  std::unique_ptr<Tdatalogger> before_;
  std::optional<VisitComparison> comparison_;
  QString folder_;
  double threshold_;
};

// Keeps the tab "Confronto" in front across a tree selection made while it is (the selection
// would show the group's or the measurement's own tab).
class TKeepCompareTab {
 public:
  explicit TKeepCompareTab(TForm1& window);
  ~TKeepCompareTab();
  TKeepCompareTab(const TKeepCompareTab&) = delete;
  TKeepCompareTab& operator=(const TKeepCompareTab&) = delete;

 private:
  TForm1& window_;
  bool keep_;
};

// The level threshold of the settings; kDefaultLevelThreshold when none is kept.
double RememberedThreshold();

}  // namespace kyp
