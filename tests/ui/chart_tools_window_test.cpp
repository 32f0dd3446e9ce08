// The chart tools in the main window: what lasts across measurements and imports, the
// picture's image, the charts in the tab order.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/window_fixture.h"
#include "ui/picture_view.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

namespace kyp {
namespace {

using namespace test;

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";

class ChartToolsWindowTest : public MainWindowTest {
 protected:
  // Measurement m of point p of group g of the sample, chosen in the tree.
  void Select(int g, int p, int m) {
    QTreeWidgetItem* points = form->TV1->topLevelItem(0)->child(g)->child(1);
    form->TV1->setCurrentItem(points->child(p)->child(m));
  }
  TSpectrumChart& Chart1() { return *form->Tabmeasures->Chart1; }
};

TEST_F(ChartToolsWindowTest, TheReferenceLastsAcrossMeasurementsUntilAnotherImport) {
  Import(kSampleLog);
  Select(0, 0, 0);
  Chart1().findChild<QAction*>("AUsaRiferimento")->trigger();
  Select(0, 1, 3);  // the same channel at the next point
  ASSERT_TRUE(Chart1().ReferenceTrace());
  EXPECT_EQ(Chart1().ReferenceTrace()->Title, "CONDOMINIO_VIA_ROMA / P001 / M0001");
  EXPECT_EQ(Chart1().ProposedImageName(), "CONDOMINIO_VIA_ROMA-P002-M0004-spettro.png");
  Import(kSampleLog);
  EXPECT_FALSE(Chart1().ReferenceTrace());
}

TEST_F(ChartToolsWindowTest, ThePictureIsCopiedAtTheSizeShown) {
  Import(kSampleLog);
  Select(0, 0, 0);
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  TPictureView& picture = *form->Tabmeasures->Image1;
  ASSERT_FALSE(picture.PaintedRect().isEmpty());
  EXPECT_EQ(picture.ProposedImageName(), "CONDOMINIO_VIA_ROMA-P001-M0001-immagine.png");
  QApplication::clipboard()->clear();
  picture.findChild<QAction*>("ACopiaImmagine")->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), picture.PaintedRect().size());
}

TEST_F(ChartToolsWindowTest, TheChartsAreInTheTabOrder) {
  Import(kSampleLog);
  Select(0, 0, 1);  // spectrum, sync line and picture
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::setActiveWindow(form.get());
  form->Tabmeasures->LVMedida->setFocus();
  std::vector<QWidget*> reached;
  for (int i = 0; i < 12 && reached.size() < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    if (w == form->Tabmeasures->Chart1 || w == form->Tabmeasures->Chart2 || w == form->Tabmeasures->Image1)
      reached.push_back(w);
  }
  EXPECT_EQ(reached.size(), 3u);
}

}  // namespace
}  // namespace kyp
