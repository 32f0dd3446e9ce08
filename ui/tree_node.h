#pragma once
// A node of TV1 and a tree being built, shared by the tree's files. A node refers to a model
// object, which the datalogger owns.
#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "model/tipos.h"
#include "present/navigation.h"
#include "ui/navigation_tree.h"

namespace kyp {

// The tree's images by number (TreeImage); none for another number.
const QIcon& TreeIcon(int image);

// Its text, image and mark are fields of its own that data() answers with: stored the
// toolkit's way, each would be one more allocation to make and to free, at a season's card
// some 55,000 times.
class TTreeNode : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  TTreeNode(QString text, TCompoBase* data) : QTreeWidgetItem(kType), Data(data), text_(std::move(text)) {}

  QVariant data(int column, int role) const override;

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

}  // namespace kyp
