#include "ui/navigation_tree.h"

#include <memory>
#include <vector>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/images.h"
#include "ui/limits_choice.h"
#include "ui/tree_node.h"

namespace kyp {

const QIcon& TreeIcon(int image) {
  static const QIcon images[kTreeImageCount] = {QIcon(DrawTreeImage(0)), QIcon(DrawTreeImage(1)), QIcon(DrawTreeImage(2)),
                                                QIcon(DrawTreeImage(3)), QIcon(DrawTreeImage(4))};
  static const QIcon none;
  return image >= 0 && image < kTreeImageCount ? images[image] : none;
}

QVariant TTreeNode::data(int column, int role) const {
  if (column == 0) {
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text_;
    if (role == Qt::DecorationRole) return TreeIcon(ImageIndex);
    if (role == Qt::ForegroundRole && Failing) return QBrush(MarkColour(RowMark::Fail));
    // A measurement's tooltip is made when it is asked for.
    if (role == Qt::ToolTipRole)
      if (const auto* m = dynamic_cast<const Tmedida*>(Data))
        if (const auto* tree = dynamic_cast<const TNavigationTree*>(treeWidget()))
          return Q(MeasurementToolTip(*m, LocaleContext(tree->Context())));
  }
  return QTreeWidgetItem::data(column, role);
}

namespace {

TTreeNode* AsNode(QTreeWidgetItem* item) {
  return item != nullptr && item->type() == TTreeNode::kType ? static_cast<TTreeNode*>(item) : nullptr;
}
const TTreeNode* AsNode(const QTreeWidgetItem* item) {
  return item != nullptr && item->type() == TTreeNode::kType ? static_cast<const TTreeNode*>(item) : nullptr;
}

// How deep a node lies below the datalogger's root node.
constexpr int kGroupLevel = 1;  // a group
constexpr int kListLevel = 2;   // a group's program list or point list
constexpr int kItemLevel = 3;   // a program or a point

int LevelOf(const QTreeWidgetItem* node) {
  int level = 0;
  for (const QTreeWidgetItem* p = node->parent(); p != nullptr; p = p->parent()) ++level;
  return level;
}

const QTreeWidgetItem* ParentOf(const QTreeWidgetItem* node) { return node != nullptr ? node->parent() : nullptr; }

template <class T>
int IndexOf(const std::vector<std::unique_ptr<T>>& list, const void* object) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == object) return static_cast<int>(i);
  return -1;
}

}  // namespace

TNavigationTree::TNavigationTree(const MeasureContext& context, QWidget* parent)
    : QTreeWidget(parent), context_(context) {
  setObjectName("TV1");
  setHeaderHidden(true);
  setColumnCount(1);
  setIndentation(19);
  setIconSize(QSize(16, 16));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // One line and one 16-pixel image per node: the view need not measure a season's nodes.
  setUniformRowHeights(true);
  // The selection stays visible when the tree loses the focus.
  QPalette pal = palette();
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(pal);
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { TV1Expanded(n); });
  connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* n) { TV1Collapsed(n); });
}

TCompoBase* TNavigationTree::NodeData(const QTreeWidgetItem* node) {
  const TTreeNode* n = AsNode(node);
  return n != nullptr ? n->Data : nullptr;
}

int TNavigationTree::NodeImage(const QTreeWidgetItem* node) {
  const TTreeNode* n = AsNode(node);
  return n != nullptr ? n->ImageIndex : -1;
}

int TNavigationTree::NodeSelectedImage(const QTreeWidgetItem* node) {
  const TTreeNode* n = AsNode(node);
  return n != nullptr ? n->SelectedIndex : -1;
}

TGrupo* TNavigationTree::ProgramGroup(const QTreeWidgetItem* node) {
  return dynamic_cast<TGrupo*>(NodeData(ParentOf(ParentOf(node))));
}

TMeasurementPlace TNavigationTree::MeasurementPlace(const QTreeWidgetItem* node) {
  TMeasurementPlace place;
  const QTreeWidgetItem* point = ParentOf(node);
  const QTreeWidgetItem* points = ParentOf(point);
  auto* group = dynamic_cast<TGrupo*>(NodeData(ParentOf(points)));
  if (NodeData(point) == nullptr || points == nullptr || group == nullptr) return place;
  place.Group = group;
  place.Point = IndexOf(group->Points->Points, NodeData(point));
  if (place.Point >= 0)
    place.Measurement =
        IndexOf(group->Points->Points[static_cast<std::size_t>(place.Point)]->Measurements, NodeData(node));
  return place;
}

QTreeWidgetItem* TNavigationTree::GroupNode(const TCompoBase* o) const {
  if (dynamic_cast<const TGrupo*>(o) == nullptr || topLevelItemCount() == 0) return nullptr;
  QTreeWidgetItem* root = topLevelItem(0);
  for (int i = 0; i < root->childCount(); ++i)
    if (NodeData(root->child(i)) == o) return root->child(i);
  return nullptr;
}

void TNavigationTree::SetNodeImage(QTreeWidgetItem* node, int image) {
  if (TTreeNode* n = AsNode(node)) n->SetImage(image);
}

bool TNavigationTree::IsFolderNode(const QTreeWidgetItem* node) {
  if (node == nullptr) return false;
  const int level = LevelOf(node);
  return level == kGroupLevel || level == kListLevel ||
         (level == kItemLevel && dynamic_cast<TPuntodemedida*>(NodeData(node)) != nullptr);
}

// Expanding runs the expand handler for every node with children, expanded already or not.
void TNavigationTree::ExpandNode(QTreeWidgetItem* node) {
  if (node == nullptr || node->childCount() == 0) return;
  node->setExpanded(true);
  TV1Expanded(node);
}

// Depth first, each node before its children, which are read after visit has run.
void TNavigationTree::ForEachNode(const std::function<void(QTreeWidgetItem*)>& visit) const {
  std::vector<QTreeWidgetItem*> pending;
  for (int i = topLevelItemCount() - 1; i >= 0; --i) pending.push_back(topLevelItem(i));
  while (!pending.empty()) {
    QTreeWidgetItem* n = pending.back();
    pending.pop_back();
    visit(n);
    for (int i = n->childCount() - 1; i >= 0; --i) pending.push_back(n->child(i));
  }
}

void TNavigationTree::TV1Expanded(QTreeWidgetItem* node) {
  if (node != nullptr && node->childCount() > 0 && IsFolderNode(node)) SetNodeImage(node, kImgFolderOpen);
}

void TNavigationTree::TV1Collapsed(QTreeWidgetItem* node) {
  if (IsFolderNode(node)) SetNodeImage(node, kImgFolderClosed);
}

QTreeWidgetItem* TNavigationTree::ResetTree(Tdatalogger* d) {
  setUpdatesEnabled(false);
  clear();
  nodes_.clear();
  hit_ = -1;
  setUpdatesEnabled(true);
  datalogger_ = d;
  // The objects the marks refer to may be gone: judge again what the datalogger holds now.
  failures_ = d != nullptr ? TreeFailures(*d, context_) : TreeFailures();
  return AddNode(nullptr, std::string(ui_text::kTreeRoot), d, failures_);
}

void TNavigationTree::Rejudge() {
  failures_ = datalogger_ != nullptr ? TreeFailures(*datalogger_, context_) : TreeFailures();
  hit_ = -1;
  ForEachNode([this](QTreeWidgetItem* n) { MarkNode(n); });
  ApplyFilter();
}

void TNavigationTree::MarkNode(QTreeWidgetItem* node) const {
  if (TTreeNode* n = AsNode(node)) n->SetFailing(failures_.Holds(n->Data));
}

void TNavigationTree::SetFailOnly(bool only) {
  fail_only_ = only;
  hit_ = -1;
  ApplyFilter();
}

void TNavigationTree::ApplyFilter() {
  if (datalogger_ == nullptr) return;
  ForEachNode([this](QTreeWidgetItem* n) {
    n->setHidden(fail_only_ && !failures_.KeptByFilter(NodeData(n), *datalogger_));
  });
}

TNavigationTree::Found TNavigationTree::FindNext(const std::string& query) {
  if (datalogger_ == nullptr) return {};
  if (query != query_) hit_ = -1;
  query_ = query;
  const auto hits = SearchHits(*datalogger_, LocaleContext(context_), query, fail_only_ ? &failures_ : nullptr);
  hit_ = NextHit(hit_, hits.size());
  if (hit_ < 0) return {};
  if (QTreeWidgetItem* node = NodeOf(hits[static_cast<std::size_t>(hit_)])) {
    setCurrentItem(node);
    scrollToItem(node);
  }
  return {hit_, static_cast<int>(hits.size())};
}

QTreeWidgetItem* TNavigationTree::NodeOf(const TCompoBase* o) const {
  // Mapped when first asked for, not while a season's tree is built.
  if (nodes_.empty())
    ForEachNode([this](QTreeWidgetItem* n) { nodes_.emplace(NodeData(n), n); });
  const auto it = nodes_.find(o);
  return it != nodes_.end() ? it->second : nullptr;
}

QColor TNavigationTree::NodeMark(const QTreeWidgetItem* node) {
  if (node == nullptr || node->foreground(0).style() == Qt::NoBrush) return {};
  return node->foreground(0).color();
}

}  // namespace kyp
