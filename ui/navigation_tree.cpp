#include "ui/navigation_tree.h"

#include <vector>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/images.h"
#include "ui/limits_choice.h"

namespace kyp {

class TTreeNode : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  TTreeNode(const QString& text, TCompoBase* data) : QTreeWidgetItem(kType), Data(data) { setText(0, text); }

  TCompoBase* Data;
  int ImageIndex = 0;
  int SelectedIndex = 0;
};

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

TNavigationTree::TNavigationTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("TV1");
  setHeaderHidden(true);
  setColumnCount(1);
  setIndentation(19);
  setIconSize(QSize(16, 16));
  setSelectionMode(QAbstractItemView::SingleSelection);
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
  TTreeNode* n = AsNode(node);
  if (n == nullptr) return;
  n->ImageIndex = image;
  n->SelectedIndex = image;
  static const QIcon images[kTreeImageCount] = {QIcon(DrawTreeImage(0)), QIcon(DrawTreeImage(1)), QIcon(DrawTreeImage(2)),
                                                QIcon(DrawTreeImage(3)), QIcon(DrawTreeImage(4))};
  if (image >= 0 && image < kTreeImageCount) n->setIcon(0, images[image]);
}

TTreeNode* TNavigationTree::AddNode(QTreeWidgetItem* parent, const std::string& text, TCompoBase* data) {
  auto* node = new TTreeNode(Q(text), data);
  if (parent != nullptr)
    parent->addChild(node);
  else
    addTopLevelItem(node);
  SetNodeImage(node, kImgDatalogger);
  return node;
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
void TNavigationTree::ForEachNode(const std::function<void(QTreeWidgetItem*)>& visit) {
  std::vector<QTreeWidgetItem*> pending;
  for (int i = topLevelItemCount() - 1; i >= 0; --i) pending.push_back(topLevelItem(i));
  while (!pending.empty()) {
    QTreeWidgetItem* n = pending.back();
    pending.pop_back();
    visit(n);
    for (int i = n->childCount() - 1; i >= 0; --i) pending.push_back(n->child(i));
  }
}

void TNavigationTree::ExpandAllNodes() {
  ForEachNode([this](QTreeWidgetItem* n) { ExpandNode(n); });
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
  setUpdatesEnabled(true);
  return AddNode(nullptr, std::string(ui_text::kTreeRoot), d);
}

void TNavigationTree::RebuildTree(Tdatalogger* d) {
  if (d == nullptr) return;
  QTreeWidgetItem* root = ResetTree(d);
  setUpdatesEnabled(false);
  for (const auto& g : d->Groups) {
    AddGroupNodes(AddNode(root, g->Name, g.get()));
    ExpandNode(root);
  }
  ExpandAllNodes();
  setUpdatesEnabled(true);
  if (topLevelItemCount() > 0) setCurrentItem(topLevelItem(0));
}

void TNavigationTree::AddGroupNodes(QTreeWidgetItem* node) {
  auto* g = dynamic_cast<TGrupo*>(NodeData(node));
  if (g == nullptr) return;
  TTreeNode* programs = AddNode(node, g->Programs->Name, g->Programs.get());
  for (const auto& p : g->Programs->Programs) SetNodeImage(AddNode(programs, p->Name, p.get()), kImgProgram);
  ExpandNode(programs);
  SetNodeImage(programs, kImgFolderClosed);
  TTreeNode* points = AddNode(node, g->Points->Name, g->Points.get());
  SetNodeImage(points, kImgFolderClosed);
  for (const auto& pt : g->Points->Points) {
    TTreeNode* point = AddNode(points, pt->Name, pt.get());
    AddMeasurementNodes(point);
    SetNodeImage(point, kImgFolderClosed);
  }
  ExpandNode(points);
  ExpandNode(node);
}

void TNavigationTree::AddMeasurementNodes(QTreeWidgetItem* node) {
  auto* point = dynamic_cast<TPuntodemedida*>(NodeData(node));
  if (point == nullptr) return;
  for (const auto& m : point->Measurements) {
    TTreeNode* leaf = AddNode(node, m->Name, m.get());
    SetNodeImage(leaf, kImgMeasurement);
    MarkNode(leaf, *m);
  }
}

void TNavigationTree::MarkFailing(FailTest fails) {
  fails_ = std::move(fails);
  ForEachNode([this](QTreeWidgetItem* n) {
    if (auto* m = dynamic_cast<Tmedida*>(NodeData(n))) MarkNode(n, *m);
  });
}

void TNavigationTree::MarkNode(QTreeWidgetItem* node, const Tmedida& m) const {
  if (fails_ && fails_(m))
    node->setForeground(0, MarkColour(RowMark::Fail));
  else
    node->setForeground(0, QBrush());
}

QColor TNavigationTree::NodeMark(const QTreeWidgetItem* node) {
  if (node == nullptr || node->foreground(0).style() == Qt::NoBrush) return {};
  return node->foreground(0).color();
}

}  // namespace kyp
