#include "ui/compare_marks.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>

#include "model/tipos.h"
#include "render/qt_text.h"
#include "render/visit_table.h"
#include "tables/ui_texts.h"
#include "ui/navigation_tree.h"

namespace kyp {
namespace {

// Where a node keeps its mark.
constexpr int kMarkRole = Qt::UserRole + 24;
constexpr int kArrowGap = 4;  // between the name and its arrow

int Encode(CompareMark m) { return static_cast<int>(m.Arrow) * 16 + static_cast<int>(m.Tone); }
CompareMark Decode(int v) { return {static_cast<CompareArrow>(v / 16), static_cast<CompareTone>(v % 16)}; }

QString ArrowText(CompareArrow a) {
  return Q(a == CompareArrow::Up ? ui_text::kCompareUp : a == CompareArrow::Down ? ui_text::kCompareDown : "");
}

// The arrow after the node's text, in the colour of its tone.
class MarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant mark = index.data(kMarkRole);
    if (!mark.isValid()) return;
    const CompareMark m = Decode(mark.toInt());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const int x = text.left() + opt.fontMetrics.horizontalAdvance(opt.text) + kArrowGap;
    painter->save();
    QFont bold = opt.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(render::CompareToneColour(m.Tone));
    painter->drawText(QRect(x, text.top(), text.height() * 2, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      ArrowText(m.Arrow));
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(kMarkRole).isValid()) size.rwidth() += kArrowGap + option.fontMetrics.height();
    return size;
  }
};

void ForEach(QTreeWidget* tree, const std::function<void(QTreeWidgetItem*)>& visit) {
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
    visit(n);
    for (int i = 0; i < n->childCount(); ++i) walk(n->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
}

// Hides what leads to no marked measurement; true when node stays visible.
bool FilterNode(QTreeWidgetItem* node, bool root) {
  bool keep = node->data(0, kMarkRole).isValid();
  for (int i = 0; i < node->childCount(); ++i) keep = FilterNode(node->child(i), false) || keep;
  if (!keep && !root) node->setHidden(true);
  return keep;
}

}  // namespace

void InstallCompareMarks(QTreeWidget* tree) { tree->setItemDelegate(new MarkDelegate(tree)); }

void MarkComparedNodes(QTreeWidget* tree, const VisitComparison* c) {
  ForEach(tree, [c](QTreeWidgetItem* n) {
    const auto* m = dynamic_cast<const Tmedida*>(TNavigationTree::NodeData(n));
    const CompareRow* row = m != nullptr && c != nullptr ? c->RowOf(*m) : nullptr;
    if (row != nullptr && row->Marked())
      n->setData(0, kMarkRole, Encode({row->Arrow(), row->Tone()}));
    else
      n->setData(0, kMarkRole, QVariant());
  });
}

CompareMark NodeCompareMark(const QTreeWidgetItem* node) {
  const QVariant mark = node != nullptr ? node->data(0, kMarkRole) : QVariant();
  return mark.isValid() ? Decode(mark.toInt()) : CompareMark{};
}

void ShowOnlyVariations(TNavigationTree* tree, bool on) {
  // The tree's own filter first, so that both filters leave what each would show.
  tree->SetFailOnly(tree->FailOnly());
  if (!on) return;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) FilterNode(tree->topLevelItem(i), true);
}

}  // namespace kyp
