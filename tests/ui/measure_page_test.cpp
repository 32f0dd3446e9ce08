#include "ui/measure_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include "tests/ui/window_fixture.h"

namespace kyp {
namespace {

using namespace test;

TEST_F(MainWindowTest, ResizeSplitsTheMeasuresTabInHalves) {
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::processEvents();
  const QSize tab = form->Tabmeasures->size();
  form->resize(form->size() + QSize(537 - tab.width(), 401 - tab.height()));
  for (int i = 0; i < 100 && form->Tabmeasures->size() != QSize(537, 401); ++i) QTest::qWait(10);
  ASSERT_EQ(form->Tabmeasures->size(), QSize(537, 401))
      << "window " << form->width() << "x" << form->height() << ", minimum " << form->minimumSizeHint().width() << "x"
      << form->minimumSizeHint().height();
  EXPECT_EQ(form->Panel2->height(), 200);
  EXPECT_EQ(form->Panel2->width(), 537);
  EXPECT_EQ(form->Panel4->width(), 537);
  EXPECT_EQ(form->LVMedida->width(), 268);
  EXPECT_EQ(form->Panel3->width(), 268);

  // Either vertical splitter drags the other along.
  const int rest = form->Splitter2->width() - form->Splitter2->handleWidth() - 300;
  form->Splitter2->setSizes({300, rest});
  emit form->Splitter2->splitterMoved(300, 1);
  EXPECT_EQ(form->LVMedida->width(), 300);
  EXPECT_EQ(form->Panel3->width(), 300);
  form->Splitter4->setSizes({250, rest + 50});
  emit form->Splitter4->splitterMoved(250, 1);
  EXPECT_EQ(form->Panel3->width(), 250);
  EXPECT_EQ(form->LVMedida->width(), 250);
}

TEST_F(MainWindowTest, MeasuresTabIsSplitAlsoWhenShownAfterTheResize) {
  form->resize(900, 700);
  QApplication::processEvents();
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::processEvents();
  const QSize tab = form->Tabmeasures->size();
  EXPECT_EQ(form->Panel2->height(), tab.height() / 2);
  EXPECT_EQ(form->LVMedida->width(), tab.width() / 2);
  EXPECT_EQ(form->Panel3->width(), tab.width() / 2);
}

}  // namespace
}  // namespace kyp
