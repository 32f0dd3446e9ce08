#include "ui/navigation_tree.h"

#include <QTimer>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/images.h"
#include "ui/limits_choice.h"

namespace kyp {

namespace {

const QIcon& TreeIcon(int image) {
  static const QIcon images[kTreeImageCount] = {QIcon(DrawTreeImage(0)), QIcon(DrawTreeImage(1)), QIcon(DrawTreeImage(2)),
                                                QIcon(DrawTreeImage(3)), QIcon(DrawTreeImage(4))};
  static const QIcon none;
  return image >= 0 && image < kTreeImageCount ? images[image] : none;
}

}  // namespace

// Its text, image and mark are fields of its own that data() answers with: stored the
// toolkit's way, each would be one more allocation to make and to free, at a season's card
// some 55,000 times.
class TTreeNode : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  TTreeNode(QString text, TCompoBase* data) : QTreeWidgetItem(kType), Data(data), text_(std::move(text)) {}

  QVariant data(int column, int role) const override {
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

  void SetImage(int image) {
    if (image == ImageIndex) return;
    ImageIndex = SelectedIndex = image;
    emitDataChanged();
  }
  void SetFailing(bool failing) {
    if (failing == Failing) return;
    Failing = failing;
    emitDataChanged();
  }

  TCompoBase* Data;
  int ImageIndex = -1;  // none yet
  int SelectedIndex = -1;
  bool Failing = false;  // shown in the mark colour

 private:
  QString text_;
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

TTreeNode* TNavigationTree::AddNode(QTreeWidgetItem* parent, const std::string& text, TCompoBase* data,
                                    const TreeFailures& failures, int image) {
  auto* node = new TTreeNode(Q(text), data);
  node->SetImage(image);
  node->Failing = failures.Holds(data);
  if (parent != nullptr)
    parent->addChild(node);
  else
    addTopLevelItem(node);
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

// A tree being built apart from the view: the groups before Group are complete, and so are
// the points before Point of group Group when Points (its point list's node) is set.
struct TNavigationTree::TBuild {
  Tdatalogger* Datalogger = nullptr;
  TreeFailures Failures;
  std::function<void()> Shown;
  std::unique_ptr<TTreeNode> Root;
  std::size_t Group = 0;
  std::size_t Point = 0;
  TTreeNode* Points = nullptr;
};

namespace {

// Nodes made, or freed, in one turn of the event loop: a few milliseconds' work.
constexpr int kSliceNodes = 4000;

int FolderImage(const QTreeWidgetItem* node) { return node->childCount() > 0 ? kImgFolderOpen : kImgFolderClosed; }

}  // namespace

// The nodes apart from the view are this tree's own.
TNavigationTree::~TNavigationTree() {
  for (QTreeWidgetItem* n : to_free_) delete n;
}

// One pass over the model, the nodes made apart from the view with the images they show once
// open and handed to it at once: inserted one by one, each would make the view's model
// announce and lay out again, which at a season's card takes longer than the import.
void TNavigationTree::RebuildTree(Tdatalogger* d) {
  if (d == nullptr) return;
  StartBuild(d, TreeFailures(*d, context_), {});
  BuildSome(std::numeric_limits<int>::max());
  ShowBuilt();
}

void TNavigationTree::RebuildTreeInSlices(Tdatalogger* d, TreeFailures failures, std::function<void()> shown) {
  if (d == nullptr) return;
  StartBuild(d, std::move(failures), std::move(shown));
  BuildSlice(build_id_);
}

void TNavigationTree::CancelBuild() {
  ++build_id_;
  if (!build_) return;
  FreeInSlices(build_->Root.release());
  build_.reset();
}

void TNavigationTree::StartBuild(Tdatalogger* d, TreeFailures failures, std::function<void()> shown) {
  CancelBuild();
  build_ = std::make_unique<TBuild>();
  build_->Datalogger = d;
  build_->Failures = std::move(failures);
  build_->Shown = std::move(shown);
  build_->Root = std::make_unique<TTreeNode>(Q(std::string(ui_text::kTreeRoot)), d);
  build_->Root->SetImage(kImgDatalogger);
  build_->Root->Failing = build_->Failures.Holds(d);
}

void TNavigationTree::BuildSlice(int id) {
  if (id != build_id_ || !build_) return;
  if (!BuildSome(kSliceNodes)) {
    QTimer::singleShot(0, this, [this, id] { BuildSlice(id); });
    return;
  }
  ShowBuilt();
}

bool TNavigationTree::BuildSome(int budget) {
  TBuild& b = *build_;
  const auto& groups = b.Datalogger->Groups;
  while (b.Group < groups.size()) {
    TGrupo& g = *groups[b.Group];
    if (b.Points == nullptr) {
      // A group always holds its two lists.
      TTreeNode* node = AddNode(b.Root.get(), g.Name, &g, b.Failures, kImgFolderOpen);
      b.Points = AddLists(node, g, b.Failures);
      b.Point = 0;
      budget -= 3 + g.Programs->Count();
    }
    const auto& points = g.Points->Points;
    for (; b.Point < points.size(); ++b.Point) {
      if (budget <= 0) return false;
      TTreeNode* point = AddNode(b.Points, points[b.Point]->Name, points[b.Point].get(), b.Failures);
      AddMeasurementNodes(point, b.Failures);
      point->SetImage(FolderImage(point));
      budget -= 1 + point->childCount();
    }
    b.Points->SetImage(FolderImage(b.Points));
    b.Points = nullptr;
    ++b.Group;
  }
  return true;
}

void TNavigationTree::ShowBuilt() {
  const std::unique_ptr<TBuild> b = std::move(build_);
  setUpdatesEnabled(false);
  while (topLevelItemCount() > 0) FreeInSlices(takeTopLevelItem(0));
  nodes_.clear();
  hit_ = -1;
  datalogger_ = b->Datalogger;
  failures_ = std::move(b->Failures);
  TTreeNode* root = b->Root.release();
  addTopLevelItem(root);
  // Each folder opened by itself: the view then lays out once, where expandAll would also
  // leave the later removal of these nodes several times as slow.
  std::vector<QTreeWidgetItem*> pending{root};
  while (!pending.empty()) {
    QTreeWidgetItem* n = pending.back();
    pending.pop_back();
    ExpandNode(n);
    for (int i = 0; i < n->childCount(); ++i)
      if (n->child(i)->childCount() > 0) pending.push_back(n->child(i));
  }
  // New nodes are all shown.
  if (fail_only_) ApplyFilter();
  setUpdatesEnabled(true);
  setCurrentItem(root);
  if (b->Shown) b->Shown();
}

// Freeing a season's nodes at once would hold the window as long as making them.
void TNavigationTree::FreeInSlices(QTreeWidgetItem* detached) {
  if (detached == nullptr) return;
  to_free_.push_back(detached);
  if (to_free_.size() == 1) QTimer::singleShot(0, this, [this] { FreeSlice(); });
}

void TNavigationTree::FreeSlice() {
  for (int freed = 0; freed < kSliceNodes && !to_free_.empty(); ++freed) {
    QTreeWidgetItem* n = to_free_.back();
    to_free_.pop_back();
    const QList<QTreeWidgetItem*> children = n->takeChildren();
    to_free_.insert(to_free_.end(), children.begin(), children.end());
    delete n;
  }
  if (!to_free_.empty()) QTimer::singleShot(0, this, [this] { FreeSlice(); });
}

void TNavigationTree::AddGroupNodes(QTreeWidgetItem* node) {
  auto* g = dynamic_cast<TGrupo*>(NodeData(node));
  if (g == nullptr) return;
  TTreeNode* points = AddLists(node, *g, failures_);
  for (const auto& pt : g->Points->Points) {
    TTreeNode* point = AddNode(points, pt->Name, pt.get(), failures_);
    AddMeasurementNodes(point, failures_);
    point->SetImage(FolderImage(point));
  }
  points->SetImage(FolderImage(points));
}

TTreeNode* TNavigationTree::AddLists(QTreeWidgetItem* node, TGrupo& g, const TreeFailures& failures) {
  TTreeNode* programs = AddNode(node, g.Programs->Name, g.Programs.get(), failures);
  for (const auto& p : g.Programs->Programs) AddNode(programs, p->Name, p.get(), failures, kImgProgram);
  programs->SetImage(FolderImage(programs));
  return AddNode(node, g.Points->Name, g.Points.get(), failures);
}

void TNavigationTree::AddMeasurementNodes(QTreeWidgetItem* node) { AddMeasurementNodes(node, failures_); }

void TNavigationTree::AddMeasurementNodes(QTreeWidgetItem* node, const TreeFailures& failures) {
  auto* point = dynamic_cast<TPuntodemedida*>(NodeData(node));
  if (point == nullptr) return;
  for (const auto& m : point->Measurements) AddNode(node, m->Name, m.get(), failures, kImgMeasurement);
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
