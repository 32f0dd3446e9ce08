// The navigation tree's building: in one pass over the model, apart from the view, at once or
// a slice at a time from the event loop.
#include "ui/navigation_tree.h"

#include <QTimer>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/tree_node.h"

namespace kyp {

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

}  // namespace kyp
