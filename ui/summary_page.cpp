#include "ui/summary_page.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "present/judged_rows.h"
#include "tables/ui_texts.h"
#include "ui/limits_choice.h"
#include "render/qt_text.h"

namespace kyp {
namespace {

// A row of the table: it sorts by the cells' own order, numbers as numbers.
class TSummaryItem : public QTreeWidgetItem {
 public:
  TSummaryItem(const GroupSummary::Row& row, std::size_t index) : row_(row), index_(index) {
    for (std::size_t c = 0; c < row.Cells.size(); ++c) setText(static_cast<int>(c), Q(row.Cells[c].Text));
  }
  bool operator<(const QTreeWidgetItem& other) const override {
    const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    const auto& that = static_cast<const TSummaryItem&>(other);
    return SummaryCellLess(row_.Cells[static_cast<std::size_t>(column)], that.row_.Cells[static_cast<std::size_t>(column)]);
  }
  std::size_t Index() const { return index_; }
  const Tmedida* Measurement() const { return row_.Measurement; }

 private:
  const GroupSummary::Row& row_;
  std::size_t index_;
};

RowMark MarkOf(Verdict v) {
  if (v == Verdict::Fail) return RowMark::Fail;
  return v == Verdict::Pass ? RowMark::Pass : RowMark::None;
}

}  // namespace

TSummaryPage::TSummaryPage(const MeasureContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("TabRiepilogo");
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  LVRiepilogo = new QTreeWidget(this);
  LVRiepilogo->setObjectName("LVRiepilogo");
  LVRiepilogo->setColumnCount(static_cast<int>(kSummaryColumns.size()));
  LVRiepilogo->setRootIsDecorated(false);
  LVRiepilogo->setUniformRowHeights(true);
  LVRiepilogo->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LVRiepilogo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LVRiepilogo->setSortingEnabled(true);
  LVRiepilogo->header()->setSortIndicator(-1, Qt::AscendingOrder);  // model order until a header is clicked
  fill->addWidget(LVRiepilogo);

  auto* copy = new QAction(LVRiepilogo);
  copy->setObjectName("ACopyRiepilogo");
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  LVRiepilogo->addAction(copy);
  connect(copy, &QAction::triggered, this, [this] { CopySelection(); });
  connect(LVRiepilogo, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    if (item != nullptr && OpenMeasurement) OpenMeasurement(*static_cast<TSummaryItem*>(item)->Measurement());
  });
}

void TSummaryPage::ApplyCaptions() {
  QStringList header;
  for (const std::string& label : SummaryHeader()) header << Q(label);
  LVRiepilogo->setHeaderLabels(header);
}

void TSummaryPage::ShowGroup(const TGrupo* g, bool refresh) {
  if (g == group_ && !refresh && !stale_) return;
  group_ = g;
  stale_ = true;
  if (isVisible()) Fill();
}

void TSummaryPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) Fill();
}

void TSummaryPage::Fill() {
  stale_ = false;
  LVRiepilogo->setUpdatesEnabled(false);
  LVRiepilogo->clear();
  summary_ = group_ != nullptr ? BuildGroupSummary(*group_, LocaleContext(context_)) : GroupSummary();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(summary_.Rows.size()));
  const int verdict = static_cast<int>(kSummaryColumns.size()) - 1;
  for (std::size_t i = 0; i < summary_.Rows.size(); ++i) {
    auto* item = new TSummaryItem(summary_.Rows[i], i);
    if (const QColor c = MarkColour(MarkOf(summary_.Rows[i].Result)); c.isValid()) item->setForeground(verdict, c);
    items.append(item);
  }
  // Added in model order, then in the user's order, if a column was chosen.
  const int column = LVRiepilogo->header()->sortIndicatorSection();
  const Qt::SortOrder order = LVRiepilogo->header()->sortIndicatorOrder();
  LVRiepilogo->setSortingEnabled(false);
  LVRiepilogo->addTopLevelItems(items);
  LVRiepilogo->header()->setSortIndicator(column, order);
  LVRiepilogo->setSortingEnabled(true);
  LVRiepilogo->setColumnHidden(verdict, !summary_.Judged);
  for (int c = 0; c < LVRiepilogo->columnCount(); ++c) LVRiepilogo->resizeColumnToContents(c);
  LVRiepilogo->setUpdatesEnabled(true);
}

std::string TSummaryPage::SelectedText() const {
  std::vector<std::size_t> rows;
  for (int i = 0; i < LVRiepilogo->topLevelItemCount(); ++i) {
    auto* item = static_cast<TSummaryItem*>(LVRiepilogo->topLevelItem(i));
    if (item->isSelected()) rows.push_back(item->Index());
  }
  return SummaryTsv(summary_, rows);
}

void TSummaryPage::CopySelection() const { QGuiApplication::clipboard()->setText(Q(SelectedText())); }

}  // namespace kyp
