#pragma once
// The Riepilogo tab: the current group's measurements as one table, sorted by any column,
// a double-click opening a measurement, Ctrl+C copying the selected rows for a spreadsheet.
#include <QWidget>

#include <functional>

#include "present/group_summary.h"

class QTreeWidget;

namespace kyp {

struct MeasureContext;

class TSummaryPage : public QWidget {
 public:
  // The context outlives the page; its limits give the verdicts.
  explicit TSummaryPage(const MeasureContext& context, QWidget* parent = nullptr);

  void ApplyCaptions();
  // The table of g (none: empty). Made when the page shows, so that a click in the tree costs
  // nothing while it is hidden; the same group again is kept unless refresh is asked for.
  void ShowGroup(const TGrupo* g, bool refresh = false);
  // The summary on show; empty while none was made.
  const GroupSummary& Summary() const { return summary_; }
  // The selected rows as tab-separated text, in the order shown, under the header.
  std::string SelectedText() const;
  // Ctrl+C: SelectedText() to the clipboard.
  void CopySelection() const;

  // A double-clicked row: the measurement to open.
  std::function<void(const Tmedida&)> OpenMeasurement;

  QTreeWidget* LVRiepilogo = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();

  const MeasureContext& context_;
  const TGrupo* group_ = nullptr;
  bool stale_ = false;
  GroupSummary summary_;
};

}  // namespace kyp
