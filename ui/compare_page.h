#pragma once
// The tab "Confronto" while a comparison is open: the compared rows of the group or point
// selected in the tree (sortable by each column, Ctrl+C copies them tab-separated), and for the
// row selected both visits' value lists side by side and the spectrum with the earlier trace.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "present/visit_compare.h"

class QDoubleSpinBox;
class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace kyp {

class TSpectrumChart;

class TComparePage : public QWidget {
 public:
  // The context outlives the page; its limits judge the value lists.
  explicit TComparePage(const MeasureContext& context, QWidget* parent = nullptr);

  void ApplyCaptions();

  // The comparison shown from now on (none: closed); the rows shown so far go.
  void SetComparison(const VisitComparison* c);
  // The rows of what is selected in today's tree (RowsFor); nothing for anything else.
  void ShowRowsFor(const TCompoBase* selected);
  // The rows as they stand in LVCompare, in its order.
  std::vector<const CompareRow*> ShownRows() const;
  // What Ctrl+C puts on the clipboard: the header and the rows shown, tab-separated.
  std::string TableText() const;
  void CopyTable() const;
  // Shows a row's value lists and spectrum; none clears them.
  void ShowRow(const CompareRow* row);

  // The level threshold shown; the user's change is handed to ThresholdChanged.
  void SetThreshold(double db);
  std::function<void(double)> ThresholdChanged;

  QLabel* LCompare = nullptr;
  QLabel* LThreshold = nullptr;
  QDoubleSpinBox* EThreshold = nullptr;
  QSplitter* Splitter5 = nullptr;
  QTreeWidget* LVCompare = nullptr;
  QSplitter* Splitter6 = nullptr;
  QTreeWidget* LVMedidaPrima = nullptr;
  QTreeWidget* LVMedidaOggi = nullptr;
  TSpectrumChart* Chart3 = nullptr;  // today's spectrum, the earlier one as its reference trace

 private:
  void FillHeaders();
  const CompareRow* RowOf(const QTreeWidgetItem* item) const;

  const MeasureContext& context_;
  const VisitComparison* comparison_ = nullptr;
  const TCompoBase* selected_ = nullptr;
};

}  // namespace kyp
