// The import as the window runs it: off its thread, cancellable, the card shown kept until the
// new one is complete.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/import_worker.h"

namespace kyp {
namespace {

using namespace test;

// One group with a point of n measurements: more entries than the bar has moves.
void WriteLargeGroup(const TempDir& dir, const std::string& group, int n) {
  dir.write("log/" + group + "/prog/P1.prg", kTerrestrial);
  for (int i = 0; i < n; ++i) dir.write("log/" + group + "/meas/PT/M" + std::to_string(i) + ".mes", kTerrestrial);
}

// What the window shows of a card: the tree's nodes and data, the group list's entries.
struct Shown {
  std::vector<std::pair<std::string, const TCompoBase*>> nodes;
  std::vector<std::string> groups;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const TForm1& form) {
  Shown s;
  for (QTreeWidgetItem* n : AllNodes(form.TV1)) s.nodes.emplace_back(n->text(0).toStdString(), TNavigationTree::NodeData(n));
  for (int i = 0; i < form.TabGrp->CBlistgrp1->count(); ++i) s.groups.push_back(form.TabGrp->CBlistgrp1->itemText(i).toStdString());
  return s;
}

TEST_F(MainWindowTest, TheImportRunsBesideTheWindowAndThenShowsTheCard) {
  TempDir dir;
  WriteOneGroup(dir);
  form->Picker = [&](const QString&, const QString&, const QString&, QString& out) {
    out = QString::fromStdString(dir.path());
    return true;
  };
  form->AImport1Execute();
  // The command has returned; the import goes on while the window answers.
  EXPECT_TRUE(form->Importing());
  EXPECT_FALSE(form->ProgressBar1->isHidden());
  EXPECT_FALSE(form->BAnnulla->isHidden());
  EXPECT_EQ(form->BAnnulla->text(), "Annulla");
  EXPECT_FALSE(form->AImport1->isEnabled());
  EXPECT_FALSE(form->Aprint->isEnabled());
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form->Datalogger->GroupCount(), 0);
  // A second import meanwhile is not started.
  form->ImportPath("/nowhere");
  WaitForImport();

  EXPECT_EQ(form->Datalogger->GroupCount(), 1);
  EXPECT_EQ(AllNodes(form->TV1).size(), 10u);
  EXPECT_EQ(form->FolderPath.toStdString(), dir.path());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_TRUE(form->BAnnulla->isHidden());
  EXPECT_TRUE(form->AImport1->isEnabled());
  EXPECT_TRUE(form->Aprint->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, ACancelKeepsTheCardShown) {
  TempDir first, second;
  WriteOneGroup(first);
  WriteLargeGroup(second, "G2", 300);
  const struct {
    const char* how;
    std::function<void(TForm1&)> cancel;
  } ways[] = {
      {"Esc", [](TForm1& f) { QTest::keyClick(f.TV1, Qt::Key_Escape); }},
      {"Annulla", [](TForm1& f) { QTest::mouseClick(f.BAnnulla, Qt::LeftButton); }},
  };
  Import(first.path());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const Tdatalogger* card = form->Datalogger.get();
  const Shown before = ShownBy(*form);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    form->ImportPath(QString::fromStdString(second.path()));
    ASSERT_TRUE(form->Importing());
    way.cancel(*form);
    EXPECT_FALSE(form->Importing());
    EXPECT_TRUE(form->ProgressBar1->isHidden());
    EXPECT_TRUE(form->BAnnulla->isHidden());
    EXPECT_TRUE(form->AImport1->isEnabled());
    EXPECT_TRUE(form->Aprint->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Whatever the import's thread still reports is dropped.
    QTest::qWait(200);
    EXPECT_EQ(form->Datalogger.get(), card);
    EXPECT_EQ(ShownBy(*form), before);
    EXPECT_TRUE(warnings.empty());
  }
  // Esc without an import does nothing, and the next import loads.
  QTest::keyClick(form->TV1, Qt::Key_Escape);
  Import(second.path());
  ASSERT_EQ(form->Datalogger->GroupCount(), 1);
  EXPECT_EQ(form->Datalogger->GetGroup(0)->Name, "G2");
  EXPECT_EQ(form->Datalogger->GetGroup(0)->Points->Get(0)->Count(), 300);
}

TEST_F(MainWindowTest, TheBarMovesAtMostAHundredTimes) {
  TempDir dir;
  WriteLargeGroup(dir, "G1", 400);
  Import(dir.path());  // the bar ends full; the next import starts it again
  std::vector<int> moves;
  // The bar is set back to its start while hidden; what counts is what shows.
  QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, form.get(), [&](int value) {
    if (form->ProgressBar1->isVisible()) moves.push_back(value);
  });
  Import(dir.path());
  ASSERT_FALSE(moves.empty());
  EXPECT_LE(moves.size(), 100u);
  EXPECT_GE(moves.size(), 50u) << "it still moves along";
  EXPECT_EQ(moves.back(), form->ProgressBar1->maximum());
  EXPECT_GT(form->ProgressBar1->maximum(), 400);
}

TEST_F(MainWindowTest, ACardWithoutSystemFileKeepsTheSerialNumber) {
  TempDir with, without;
  WriteOneGroup(with);
  with.write("log/KYP.txt", "[System]\nSN=KYP0412073\nModel=FELDATOR KYP\n");
  WriteOneGroup(without, "G2");
  Import(with.path());
  EXPECT_EQ(form->Datalogger->SerialNumber, "KYP0412073");
  Import(without.path());
  EXPECT_EQ(form->Datalogger->GetGroup(0)->Name, "G2");
  EXPECT_EQ(form->Datalogger->SerialNumber, "KYP0412073");
  EXPECT_EQ(form->Datalogger->Model, "FELDATOR KYP");
}

// The worker on its own, as a second import of the window would use it.
TEST(ImportWorker, ALaterStartReplacesTheRunningImport) {
  TempDir a, b;
  WriteOneGroup(a, "GA");
  WriteOneGroup(b, "GB");
  TImportWorker worker;
  std::vector<std::string> ended;
  auto done = [&](ImportOutcome outcome) {
    ASSERT_FALSE(outcome.Error);
    ASSERT_TRUE(outcome.Datalogger);
    ended.push_back(outcome.Datalogger->GetGroup(0)->Name);
  };
  worker.Start(a.path(), std::make_unique<Tdatalogger>(), [](int, int) {}, done);
  worker.Start(b.path(), std::make_unique<Tdatalogger>(), [](int, int) {}, done);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.Running(); }, 60'000));
  QTest::qWait(50);
  EXPECT_EQ(ended, std::vector<std::string>{"GB"});

  // A failure comes back as the error, on this thread.
  std::exception_ptr error;
  worker.Start(a / "gone", std::make_unique<Tdatalogger>(), [](int, int) {}, [&](ImportOutcome outcome) {
    EXPECT_FALSE(outcome.Datalogger);
    error = outcome.Error;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.Running(); }, 60'000));
  ASSERT_TRUE(error);
  EXPECT_THROW(std::rethrow_exception(error), KypError);
}

}  // namespace
}  // namespace kyp
