// The window comes back as the user left it: size, place, maximised state and splitters.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <sys/stat.h>

#include "tests/ui/window_fixture.h"

namespace kyp {
namespace {

using namespace test;

class WindowLayoutTest : public MainWindowTest {
 protected:
  // Closes the window as the user does and starts a new one, in the same settings.
  void Restart() {
    form->close();
    form = std::make_unique<TForm1>();
    form->ShowReportDialog = [](TForm1&) {};
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  void ShowMeasures() {
    form->PageControl1->setCurrentIndex(kMeasuresTab);
    QCoreApplication::processEvents();
  }
};

TEST_F(WindowLayoutTest, AFirstStartKeepsTheDefaultSize) {
  EXPECT_FALSE(QSettings().contains("window/geometry"));
  EXPECT_EQ(form->size(), QSize(790, 560));
  EXPECT_EQ(form->TV1->width(), 233);
}

TEST_F(WindowLayoutTest, SizePlaceAndSplittersComeBack) {
  form->setGeometry(QRect(QPoint(40, 30), QSize(900, 650)));
  form->Splitter1->setSizes({300, 600});
  ShowMeasures();
  QSplitter* upper = form->Tabmeasures->Splitter2;
  QSplitter* rows = form->Tabmeasures->Splitter3;
  upper->setSizes({200, upper->width() - 200});
  form->Tabmeasures->Splitter2Moved();
  rows->setSizes({150, rows->height() - 150});
  QCoreApplication::processEvents();
  const QRect geometry = form->geometry();
  const int left = form->Tabmeasures->LVMedida->width(), top = form->Tabmeasures->Panel2->height();
  ASSERT_NEAR(left, 200, 2);
  ASSERT_NEAR(top, 150, 2);

  Restart();
  EXPECT_EQ(form->geometry(), geometry);
  EXPECT_EQ(form->TV1->width(), 300);
  ShowMeasures();
  EXPECT_EQ(form->Tabmeasures->LVMedida->width(), left);
  EXPECT_EQ(form->Tabmeasures->Panel3->width(), left);
  EXPECT_EQ(form->Tabmeasures->Panel2->height(), top);

  // Resizing afterwards splits the page in halves, as it always does.
  form->resize(form->size() + QSize(20, 20));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Tabmeasures->Panel2->height(), form->Tabmeasures->height() / 2);
}

// A page never shown in a run keeps the split of the run before.
TEST_F(WindowLayoutTest, AnUnshownMeasuresTabKeepsTheSplitItWasGiven) {
  ShowMeasures();
  form->Tabmeasures->Splitter3->setSizes({120, form->Tabmeasures->Splitter3->height() - 120});
  QCoreApplication::processEvents();
  const int top = form->Tabmeasures->Panel2->height();
  ASSERT_NEAR(top, 120, 2);
  Restart();
  Restart();
  ShowMeasures();
  EXPECT_EQ(form->Tabmeasures->Panel2->height(), top);
}

// Each write syncs the file to the disk: a window closed as it opened writes nothing.
TEST_F(WindowLayoutTest, AnUnchangedLayoutIsNotWrittenAgain) {
  Restart();
  const std::string file = QSettings().fileName().toStdString();
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0) << file;
  Restart();
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was written again";
  form->resize(form->size() + QSize(10, 0));
  Restart();
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
}

TEST_F(WindowLayoutTest, MaximisedComesBackMaximised) {
  form->showMaximized();
  QTRY_VERIFY(form->isMaximized());
  Restart();
  EXPECT_TRUE(form->isMaximized());
}

}  // namespace
}  // namespace kyp
