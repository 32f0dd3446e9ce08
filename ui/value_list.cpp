#include "ui/value_list.h"

#include <QTreeWidget>

#include <string>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/limits_choice.h"

namespace kyp {

void FillValueList(QTreeWidget* list, const JudgedRows& rows) {
  QFont bold = list->font();
  bold.setBold(true);
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const JudgedRow& row : rows) {
    const std::string label = std::string(RowLabel(row.Key)) + std::string(ui_text::kRowLabelSuffix);
    auto* item = new QTreeWidgetItem({Q(label), Q(row.Value)});
    if (row.Mark != RowMark::None) item->setForeground(1, MarkColour(row.Mark));
    if (!row.Tip.empty())
      for (int column : {0, 1}) item->setToolTip(column, Q(row.Tip));
    // The verdict row stands out from the measured values.
    if (row.Key == RowKey::Verdict)
      for (int column : {0, 1}) item->setFont(column, bold);
    items.append(item);
  }
  // One insertion and one layout for the whole list.
  list->setUpdatesEnabled(false);
  list->clear();
  list->addTopLevelItems(items);
  list->resizeColumnToContents(0);
  list->resizeColumnToContents(1);
  list->setUpdatesEnabled(true);
}

}  // namespace kyp
