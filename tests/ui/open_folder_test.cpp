// Opening a folder without the picker: the command line, a drop onto the window, and the
// folder remembered for the next run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QUrl>

#include "app/command_line.h"
#include "app/start_up.h"
#include "tests/ui/window_fixture.h"
#include "ui/error_box.h"
#include "ui/folder_picker.h"

namespace kyp {
namespace {

using namespace test;
using Action = TCommandLine::Action;

TEST(CommandLine, Forms) {
  const struct {
    QStringList args;
    Action action;
    QString folder;
    QString unknown = {};
    bool qt = false;
  } rows[] = {
      {{"kyp-viewer"}, Action::Run, ""},
      {{"kyp-viewer", "examples/log"}, Action::Run, "examples/log"},
      {{"kyp-viewer", "--", "-odd"}, Action::Run, "-odd"},
      {{"kyp-viewer", "--help"}, Action::Help, ""},
      {{"kyp-viewer", "/media/card", "--version"}, Action::Version, ""},
      {{"kyp-viewer", "a", "b"}, Action::Usage, ""},
      {{"kyp-viewer", "--verbose"}, Action::Usage, "", "--verbose"},
      {{"kyp-viewer", "-x", "a"}, Action::Usage, "", "-x"},
      // Qt's own, before the application has taken them out.
      {{"kyp-viewer", "-platform", "offscreen"}, Action::Usage, "", "-platform", true},
      {{"kyp-viewer", "--style=fusion", "a"}, Action::Usage, "", "--style=fusion", true},
      {{"kyp-viewer", "-platformx"}, Action::Usage, "", "-platformx"},
  };
  for (const auto& row : rows) {
    const TCommandLine line = ParseCommandLine(row.args);
    EXPECT_EQ(line.Do, row.action) << row.args.join(' ').toStdString();
    EXPECT_EQ(line.Folder, row.folder) << row.args.join(' ').toStdString();
    EXPECT_EQ(line.Error.isEmpty(), row.action != Action::Usage) << row.args.join(' ').toStdString();
    if (!row.unknown.isEmpty()) {
      EXPECT_TRUE(line.Error.contains(row.unknown)) << line.Error.toStdString();
    }
    EXPECT_EQ(line.QtOption, row.qt) << row.args.join(' ').toStdString();
  }
}

TEST(CommandLine, OffscreenPlatformFromTheArgumentsElseTheVariable) {
  const struct {
    QStringList args;
    QString variable;
    bool offscreen;
  } rows[] = {
      {{"kyp-viewer"}, "offscreen", true},
      {{"kyp-viewer"}, "offscreen:fontconfig", true},
      {{"kyp-viewer"}, "offscreen;xcb", true},
      {{"kyp-viewer"}, "xcb;offscreen", false},
      {{"kyp-viewer"}, "", false},
      {{"kyp-viewer", "-platform", "offscreen"}, "", true},
      {{"kyp-viewer", "--platform", "offscreen", "a"}, "xcb", true},
      {{"kyp-viewer", "-platform", "offscreen", "-platform", "wayland"}, "", false},
      {{"kyp-viewer", "-platform", "xcb"}, "offscreen", false},
      {{"kyp-viewer", "offscreen"}, "", false},  // a folder of that name
      {{"kyp-viewer", "-platform"}, "offscreen", true},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ChoosesOffscreenPlatform(row.args, row.variable), row.offscreen)
        << row.args.join(' ').toStdString() << " / " << row.variable.toStdString();
}

TEST_F(MainWindowTest, FolderOnTheCommandLineIsImportedOnceShown) {
  TempDir dir;
  WriteOneGroup(dir);
  ImportWhenShown(*form, QString::fromStdString(dir.path()));
  EXPECT_EQ(form->Datalogger->GroupCount(), 0);  // not before the event loop runs
  QTRY_COMPARE(form->Datalogger->GroupCount(), 1);
  EXPECT_EQ(AllNodes(form->TV1).size(), 10u);
  EXPECT_EQ(form->FolderPath.toStdString(), dir.path());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
}

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

TEST_F(MainWindowTest, DropTakesOneLocalFolderOnly) {
  TempDir dir;
  WriteOneGroup(dir);
  const QString root = QString::fromStdString(dir.path());
  const QString file = QString::fromStdString(dir / "log/G1/G1.grp");
  const struct {
    const char* what;
    QList<QUrl> urls;
    bool accepted;
  } rows[] = {
      {"the folder holding log", {QUrl::fromLocalFile(root)}, true},
      {"the log folder", {QUrl::fromLocalFile(root + "/log")}, true},
      {"a file", {QUrl::fromLocalFile(file)}, false},
      {"two folders", {QUrl::fromLocalFile(root), QUrl::fromLocalFile(root + "/log")}, false},
      {"a remote folder", {QUrl("https://example.com/log/")}, false},
      {"a missing folder", {QUrl::fromLocalFile(root + "/gone")}, false},
      {"nothing", {}, false},
  };
  for (const auto& row : rows) {
    const auto data = Urls(row.urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_EQ(enter.isAccepted(), row.accepted) << row.what;
    QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &move);
    EXPECT_EQ(move.isAccepted(), row.accepted) << row.what;
  }
}

// Drops urls as a file manager does: the drop reaches the window only after it took the enter.
bool DropOnto(QWidget* window, const QList<QUrl>& urls) {
  const auto data = Urls(urls);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

TEST_F(MainWindowTest, DroppedFolderIsImported) {
  TempDir dir;
  WriteOneGroup(dir);
  int boxes = 0;
  SetErrorBox([&](const QString&, const QString&) { ++boxes; });

  EXPECT_FALSE(DropOnto(form.get(), {QUrl::fromLocalFile(QString::fromStdString(dir / "log/G1/G1.grp"))}));
  EXPECT_EQ(form->Datalogger->GroupCount(), 0);

  EXPECT_TRUE(DropOnto(form.get(), {QUrl::fromLocalFile(QString::fromStdString(dir.path()))}));
  EXPECT_EQ(form->Datalogger->GroupCount(), 0);  // the drop returns first: the source waits for it
  QTRY_COMPARE(form->Datalogger->GroupCount(), 1);
  EXPECT_EQ(form->TabGrp->CBlistgrp1->itemText(0), "G1");
  EXPECT_EQ(boxes, 0);
  SetErrorBox({});
}

TEST_F(MainWindowTest, LastImportedFolderIsWhereTheNextRunsPickerStarts) {
  TempDir dir, damaged;
  WriteOneGroup(dir);
  Import(dir.path());
  // Written beside the window, soon after the card shows.
  QTRY_COMPARE(RememberedFolder().toStdString(), dir.path());

  // A folder whose import fails is not remembered; one with a damaged file loads, and is.
  SetErrorBox([](const QString&, const QString&) {});
  RunGuarded([&] { Import(damaged / "gone"); });
  SetErrorBox({});
  EXPECT_EQ(RememberedFolder().toStdString(), dir.path());
  damaged.write("log/B1/prog/BAD.prg", "[Main]\nMeterMode=0\nBand=300\n");
  damaged.write("log/B1/meas/PT/M.mes", kTerrestrial);
  Import(damaged.path());
  QTRY_COMPARE(RememberedFolder().toStdString(), damaged.path());
  Import(dir.path());

  form = std::make_unique<TForm1>();
  EXPECT_EQ(form->FolderPath.toStdString(), dir.path());
  Import(dir.path());
  EXPECT_EQ(picker_initial.toStdString(), dir.path());
}

}  // namespace
}  // namespace kyp
