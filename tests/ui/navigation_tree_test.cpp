#include "ui/navigation_tree.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

#include "tables/lista_standard.h"
#include "tests/ui/window_fixture.h"

namespace kyp {
namespace {

using namespace test;

TEST_F(MainWindowTest, ImportBuildsTheTreeInModelOrder) {
  TempDir dir;
  WriteOneGroup(dir);
  Import(dir.path());

  EXPECT_EQ(picker_title, "Seleziona il file o la cartella datalogger");
  EXPECT_TRUE(picker_initial.isEmpty());
  EXPECT_EQ(form->FolderPath.toStdString(), dir.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  const TGrupo* g = form->Datalogger->GetGroup(0);
  ASSERT_EQ(g->Programs->Count(), 2);
  ASSERT_EQ(g->Points->Count(), 1);
  ASSERT_EQ(g->Points->Get(0)->Count(), 3);

  const std::vector<QTreeWidgetItem*> nodes = AllNodes(form->TV1);
  std::vector<const TCompoBase*> expected_data = {form->Datalogger.get(), g, g->Programs.get(), g->Programs->Get(0),
                                                  g->Programs->Get(1), g->Points.get(), g->Points->Get(0)};
  for (int i = 0; i < 3; ++i) expected_data.push_back(g->Points->Get(0)->Get(i));
  ASSERT_EQ(nodes.size(), expected_data.size());
  std::vector<int> images, selected;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(TNavigationTree::NodeData(nodes[i]), expected_data[i]) << i;
    EXPECT_EQ(nodes[i]->text(0).toStdString(), expected_data[i]->Name) << i;
    images.push_back(TNavigationTree::NodeImage(nodes[i]));
    selected.push_back(TNavigationTree::NodeSelectedImage(nodes[i]));
    if (nodes[i]->childCount() > 0) {
      EXPECT_TRUE(nodes[i]->isExpanded()) << i;
    }
  }
  EXPECT_EQ(images, (std::vector<int>{0, 2, 2, 3, 3, 2, 2, 4, 4, 4}));
  EXPECT_EQ(selected, images);
  EXPECT_EQ(nodes[2]->text(0), "prog");
  EXPECT_EQ(nodes[5]->text(0), "meas");

  // The root is selected, the Groups tab shows the first group, the report can be made.
  EXPECT_EQ(form->TV1->currentItem(), nodes[0]);
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
  ASSERT_EQ(form->TabGrp->CBlistgrp1->count(), 1);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 0);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->itemText(0), "G1");
  ASSERT_EQ(form->Tabprg->CBprgName->count(), 2);
  EXPECT_EQ(form->Tabprg->CBprgName->itemText(0).toStdString(), g->Programs->Get(0)->Name);
  EXPECT_TRUE(form->Aprint->isEnabled());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
}

TEST_F(MainWindowTest, EmptyFoldersShowAClosedFolder) {
  TempDir dir;
  dir.mkdir("log/G1/prog");
  dir.mkdir("log/G1/meas/EMPTY");
  Import(dir.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  std::vector<int> images;
  for (QTreeWidgetItem* n : AllNodes(form->TV1)) images.push_back(TNavigationTree::NodeImage(n));
  // log, G1, prog (no programs), meas, the point without measurements.
  EXPECT_EQ(images, (std::vector<int>{0, 2, 1, 2, 1}));
}

TEST_F(MainWindowTest, CollapsingAFolderClosesIt) {
  TempDir dir;
  WriteOneGroup(dir);
  Import(dir.path());
  QTreeWidgetItem* group = Node("G1");
  QTreeWidgetItem* point = Node("PT1");
  QTreeWidgetItem* root = form->TV1->topLevelItem(0);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(point, nullptr);

  group->setExpanded(false);
  EXPECT_EQ(TNavigationTree::NodeImage(group), 1);
  EXPECT_EQ(TNavigationTree::NodeSelectedImage(group), 1);
  group->setExpanded(true);
  EXPECT_EQ(TNavigationTree::NodeImage(group), 2);
  point->setExpanded(false);
  EXPECT_EQ(TNavigationTree::NodeImage(point), 1);
  point->setExpanded(true);
  EXPECT_EQ(TNavigationTree::NodeImage(point), 2);
  root->setExpanded(false);
  EXPECT_EQ(TNavigationTree::NodeImage(root), 0);
  root->setExpanded(true);
  EXPECT_EQ(TNavigationTree::NodeImage(root), 0);
}

TEST_F(MainWindowTest, SelectionShowsTheMatchingTab) {
  TempDir dir;
  WriteOneGroup(dir, "G1");
  WriteOneGroup(dir, "G2");
  Import(dir.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 2);
  const TGrupo* second = form->Datalogger->GetGroup(1);
  QTreeWidgetItem* second_node = form->TV1->topLevelItem(0)->child(1);
  ASSERT_EQ(TNavigationTree::NodeData(second_node), second);

  // A program of the second group: its group becomes current and the program is selected.
  QTreeWidgetItem* program = second_node->child(0)->child(1);
  form->TV1->setCurrentItem(program);
  EXPECT_EQ(form->PageControl1->currentIndex(), kProgramsTab);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 1);
  EXPECT_EQ(form->Tabprg->CBprgName->currentIndex(), 1);
  EXPECT_EQ(form->Tabprg->CBprgName->currentText().toStdString(), second->Programs->Get(1)->Name);

  // A measurement: the Measures tab.
  form->TV1->setCurrentItem(second_node->child(1)->child(0)->child(2));
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 1);

  // The first group: the Groups tab, with its programs listed.
  form->TV1->setCurrentItem(form->TV1->topLevelItem(0)->child(0));
  EXPECT_EQ(form->PageControl1->currentIndex(), kGroupsTab);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 0);
  EXPECT_EQ(form->Tabprg->CBprgName->itemData(0).value<void*>(),
            static_cast<void*>(static_cast<TCompoBase*>(form->Datalogger->GetGroup(0)->Programs->Get(0))));

  // The program list, the point list, a point and the root change nothing.
  for (QTreeWidgetItem* n : {second_node->child(0), second_node->child(1), second_node->child(1)->child(0),
                             form->TV1->topLevelItem(0)}) {
    form->PageControl1->setCurrentIndex(kProgramsTab);
    form->TV1->setCurrentItem(n);
    EXPECT_EQ(form->PageControl1->currentIndex(), kProgramsTab) << n->text(0).toStdString();
    EXPECT_EQ(form->TabGrp->CBlistgrp1->currentIndex(), 0);
  }
}

// A datalogger of groups x points x measurements, made in memory.
std::unique_ptr<Tdatalogger> Card(int groups, int points, int measurements) {
  auto d = std::make_unique<Tdatalogger>();
  for (int g = 0; g < groups; ++g) {
    TGrupo* group = d->AddGroup("G" + std::to_string(g));
    for (int p = 0; p < points; ++p) {
      TPuntodemedida* point = group->Points->AddPoint("P" + std::to_string(p));
      for (int m = 0; m < measurements; ++m) {
        auto measurement = std::make_unique<Tmedida>(point);
        measurement->SetName("M" + std::to_string(m));
        point->Add(std::move(measurement));
      }
    }
  }
  return d;
}

std::vector<std::string> Texts(QTreeWidget* tree) {
  std::vector<std::string> texts;
  for (QTreeWidgetItem* n : AllNodes(tree)) texts.push_back(n->text(0).toStdString());
  return texts;
}

// More nodes than one turn of the event loop makes.
TEST(NavigationTree, ABuildInSlicesKeepsTheTreeShownUntilItIsComplete) {
  const auto shown_card = Card(1, 1, 2);
  const auto next_card = Card(3, 20, 100);
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators;
  const MeasureContext context{standards, oscillators};
  TNavigationTree tree(context);
  tree.RebuildTree(shown_card.get());
  const std::vector<std::string> before = Texts(&tree);
  ASSERT_EQ(before.size(), 7u);  // log, G0, prog, meas, P0, M0, M1

  int shown = 0;
  tree.RebuildTreeInSlices(next_card.get(), {}, [&] { ++shown; });
  EXPECT_EQ(Texts(&tree), before);
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, 10'000));
  EXPECT_EQ(shown, 1);
  // The same tree RebuildTree makes at once.
  const std::vector<std::string> sliced = Texts(&tree);
  EXPECT_EQ(sliced.size(), 1u + 3u * (3u + 20u * 101u));
  std::vector<int> images;
  for (QTreeWidgetItem* n : AllNodes(&tree)) images.push_back(TNavigationTree::NodeImage(n));
  tree.RebuildTree(next_card.get());
  EXPECT_EQ(Texts(&tree), sliced);
  std::vector<int> at_once;
  for (QTreeWidgetItem* n : AllNodes(&tree)) {
    at_once.push_back(TNavigationTree::NodeImage(n));
    if (n->childCount() > 0) {
      EXPECT_TRUE(n->isExpanded()) << n->text(0).toStdString();
    }
  }
  EXPECT_EQ(images, at_once);
  EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));

  // Cancelled, or replaced by a later build: the tree shown stays, and only the last shows.
  tree.RebuildTree(shown_card.get());
  tree.RebuildTreeInSlices(next_card.get(), {}, [&] { ++shown; });
  tree.CancelBuild();
  QTest::qWait(100);
  EXPECT_EQ(Texts(&tree), before);
  EXPECT_EQ(shown, 1);
  tree.RebuildTreeInSlices(next_card.get(), {}, [&] { shown += 10; });
  tree.RebuildTreeInSlices(shown_card.get(), {}, [&] { shown += 100; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 1; }, 10'000));
  QTest::qWait(100);
  EXPECT_EQ(shown, 101);
  EXPECT_EQ(Texts(&tree), before);
}

}  // namespace
}  // namespace kyp
