#pragma once
// TV1: the datalogger's groups, programs, points and measurements as a tree of model objects.
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/tipos.h"
#include "ui/images.h"

namespace kyp {

// A node of TV1: it refers to a model object, which the datalogger owns.
class TTreeNode;
class FailingMeasurements;

// Where a measurement node sits: its group and its indexes there.
struct TMeasurementPlace {
  TGrupo* Group = nullptr;  // none: the node is not placed under a group
  int Point = -1;           // -1: the point is not among the group's points
  int Measurement = -1;
};

class TNavigationTree : public QTreeWidget {
 public:
  explicit TNavigationTree(QWidget* parent = nullptr);
  ~TNavigationTree() override;

  // Empties the tree down to the root node of d.
  QTreeWidgetItem* ResetTree(Tdatalogger* d);
  // The whole tree of d, every folder open, the root current; the failing measurements marked
  // as MarkFailing does.
  void RebuildTree(Tdatalogger* d, const FailingMeasurements* failing = nullptr);
  // RebuildTree a slice at a time from the event loop, so that the window answers meanwhile:
  // the tree shown stays, and can be used, until the new one is complete; then it takes its
  // place and shown runs. A later build or CancelBuild drops the one under way.
  void RebuildTreeInSlices(Tdatalogger* d, const FailingMeasurements* failing, std::function<void()> shown);
  void CancelBuild();
  // The nodes below a group's node and a point's node, with the images they show once open.
  void AddGroupNodes(QTreeWidgetItem* node);
  void AddMeasurementNodes(QTreeWidgetItem* node);
  void TV1Expanded(QTreeWidgetItem* node);
  void TV1Collapsed(QTreeWidgetItem* node);

  // Marks the failing measurements (red text), now and in every tree built later; none marks
  // none. The caller keeps failing alive while the tree refers to it.
  void MarkFailing(const FailingMeasurements* failing);
  // The colour a measurement node is marked with; invalid when it is not marked.
  static QColor NodeMark(const QTreeWidgetItem* node);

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
  void StartBuild(Tdatalogger* d, const FailingMeasurements* failing, std::function<void()> shown);
  void BuildSlice(int id);
  // Adds about budget nodes to the build; true once it is complete.
  bool BuildSome(int budget);
  void ShowBuilt();
  // Frees detached nodes a slice at a time from the event loop.
  void FreeInSlices(QTreeWidgetItem* detached);
  void FreeSlice();
  void ExpandNode(QTreeWidgetItem* node);
  // The program list with its programs and the (empty) point list below node; the latter.
  TTreeNode* AddLists(QTreeWidgetItem* node, TGrupo& g);
  void AddMeasurementNodes(QTreeWidgetItem* node, const FailingMeasurements* failing);
  TTreeNode* AddNode(QTreeWidgetItem* parent, const std::string& text, TCompoBase* data, int image = kImgDatalogger);
  void ForEachNode(const std::function<void(QTreeWidgetItem*)>& visit);
  static bool IsFolderNode(const QTreeWidgetItem* node);
  static void SetNodeImage(QTreeWidgetItem* node, int image);
  void MarkNode(QTreeWidgetItem* node, const Tmedida& m) const;

  const FailingMeasurements* failing_ = nullptr;
  std::unique_ptr<TBuild> build_;
  int build_id_ = 0;  // a slice of an earlier build finds it changed and stops
  std::vector<QTreeWidgetItem*> to_free_;
};

}  // namespace kyp
