#pragma once
// The tree's marks while a comparison is open: a small arrow beside each measurement whose
// verdict turned or whose level moved, and the filter "Solo variazioni" that shows only those
// (with the folders that lead to them).
#include "present/visit_compare.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kyp {

class TNavigationTree;

struct CompareMark {
  CompareArrow Arrow = CompareArrow::None;
  CompareTone Tone = CompareTone::None;
  bool operator==(const CompareMark&) const = default;
};

// Draws the marks beside the names of tree's nodes; call once for a tree.
void InstallCompareMarks(QTreeWidget* tree);
// Marks every measurement node of tree by c (none: no marks); the tree's nodes refer to
// today's measurements through TNavigationTree::NodeData.
void MarkComparedNodes(QTreeWidget* tree, const VisitComparison* c);
// The mark of a node; none for an unmarked one.
CompareMark NodeCompareMark(const QTreeWidgetItem* node);
// Shows only the marked measurements and the nodes above them (on) among what the tree's own
// filter shows, or what that filter shows (off).
void ShowOnlyVariations(TNavigationTree* tree, bool on);

}  // namespace kyp
