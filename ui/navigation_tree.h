#pragma once
// TV1: the datalogger's groups, programs, points and measurements as a tree of model objects.
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/tipos.h"
#include "present/navigation.h"
#include "ui/images.h"

namespace kyp {

// A node of TV1: it refers to a model object, which the datalogger owns.
class TTreeNode;

// Where a measurement node sits: its group and its indexes there.
struct TMeasurementPlace {
  TGrupo* Group = nullptr;  // none: the node is not placed under a group
  int Point = -1;           // -1: the point is not among the group's points
  int Measurement = -1;
};

class TNavigationTree : public QTreeWidget {
 public:
  // The context outlives the tree; its limits decide the marks, the filter and the tooltips.
  explicit TNavigationTree(const MeasureContext& context, QWidget* parent = nullptr);
  ~TNavigationTree() override;

  // Empties the tree down to the root node of d.
  QTreeWidgetItem* ResetTree(Tdatalogger* d);
  // The whole tree of d, every folder open, the root current.
  void RebuildTree(Tdatalogger* d);
  // RebuildTree a slice at a time from the event loop, so that the window answers meanwhile:
  // the tree shown stays, and can be used, until the new one is complete; then it takes its
  // place and shown runs. failures are d's, judged by the context's limits (on the import's
  // thread). A later build or CancelBuild drops the one under way.
  void RebuildTreeInSlices(Tdatalogger* d, TreeFailures failures, std::function<void()> shown);
  void CancelBuild();
  // The nodes below a group's node and a point's node, with the images they show once open.
  void AddGroupNodes(QTreeWidgetItem* node);
  void AddMeasurementNodes(QTreeWidgetItem* node);
  void TV1Expanded(QTreeWidgetItem* node);
  void TV1Collapsed(QTreeWidgetItem* node);

  // Judges again by the context's limits (a new set, or none): the red marks of the failing
  // measurements and of what holds them, and the filter, follow. RebuildTree judges by itself.
  void Rejudge();
  // The colour a node is marked with; invalid when it is not marked.
  static QColor NodeMark(const QTreeWidgetItem* node);
  // Shows only the failing measurements with their points and groups, or everything again.
  void SetFailOnly(bool only);
  bool FailOnly() const { return fail_only_; }
  const TreeFailures& Failures() const { return failures_; }

  // Selects the next node that query finds (the first after a new query); its place among the
  // hits and their number, or -1 and 0 when there is none.
  struct Found {
    int Hit = -1;
    int Count = 0;
  };
  Found FindNext(const std::string& query);

  // The node of o; none when the tree has none. The first call after a build maps the nodes.
  QTreeWidgetItem* NodeOf(const TCompoBase* o) const;
  const MeasureContext& Context() const { return context_; }

  // The model object of a node; none for no node or a node without data.
  static TCompoBase* NodeData(const QTreeWidgetItem* node);
  static int NodeImage(const QTreeWidgetItem* node);
  static int NodeSelectedImage(const QTreeWidgetItem* node);
  // The group of a program node (two levels up); none when there is none.
  static TGrupo* ProgramGroup(const QTreeWidgetItem* node);
  static TMeasurementPlace MeasurementPlace(const QTreeWidgetItem* node);
  // The node of group o among the children of the first root; none when o is no group.
  QTreeWidgetItem* GroupNode(const TCompoBase* o) const;

 private:
  struct TBuild;
  void StartBuild(Tdatalogger* d, TreeFailures failures, std::function<void()> shown);
  void BuildSlice(int id);
  // Adds about budget nodes to the build; true once it is complete.
  bool BuildSome(int budget);
  void ShowBuilt();
  // Frees detached nodes a slice at a time from the event loop.
  void FreeInSlices(QTreeWidgetItem* detached);
  void FreeSlice();
  // The program list with its programs and the (empty) point list below node; the latter.
  TTreeNode* AddLists(QTreeWidgetItem* node, TGrupo& g, const TreeFailures& failures);
  void AddMeasurementNodes(QTreeWidgetItem* node, const TreeFailures& failures);
  TTreeNode* AddNode(QTreeWidgetItem* parent, const std::string& text, TCompoBase* data, const TreeFailures& failures,
                     int image = kImgDatalogger);
  void ExpandNode(QTreeWidgetItem* node);
  void ForEachNode(const std::function<void(QTreeWidgetItem*)>& visit) const;
  static bool IsFolderNode(const QTreeWidgetItem* node);
  static void SetNodeImage(QTreeWidgetItem* node, int image);
  void MarkNode(QTreeWidgetItem* node) const;
  void ApplyFilter();

  const MeasureContext& context_;
  Tdatalogger* datalogger_ = nullptr;
  TreeFailures failures_;
  bool fail_only_ = false;
  mutable std::unordered_map<const TCompoBase*, QTreeWidgetItem*> nodes_;
  std::string query_;
  int hit_ = -1;
  std::unique_ptr<TBuild> build_;
  int build_id_ = 0;  // a slice of an earlier build finds it changed and stops
  std::vector<QTreeWidgetItem*> to_free_;
};

}  // namespace kyp
