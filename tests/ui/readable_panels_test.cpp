// The group and program panels read as text, in the Fusion style and in the toolkit's other
// built-in one, and still take no input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "present/contrast.h"
#include "tests/ui/window_fixture.h"

namespace kyp {
namespace {

using namespace test;

Rgb ToRgb(QRgb c) { return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)), static_cast<std::uint8_t>(qBlue(c))}; }

// What w shows on screen, its parent's background behind it.
QImage Shown(QWidget* w) {
  return w->parentWidget()->grab(w->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of the darkest pixel of w against its most frequent one, its background.
double TextContrast(QWidget* w) {
  const QImage image = Shown(w);
  std::map<QRgb, int> counts;
  QRgb darkest = qRgb(255, 255, 255);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      ++counts[c];
      if (qGray(c) < qGray(darkest)) darkest = c;
    }
  const QRgb background =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  return ContrastRatio(ToRgb(darkest), ToRgb(background));
}

// How many pixels of w lie near colour.
int PixelsNear(QWidget* w, const QColor& colour) {
  const QImage image = Shown(w);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 30)
        ++n;
    }
  return n;
}

class ReadablePanelsTest : public MainWindowTest {
 protected:
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(saved_style_));
    MainWindowTest::TearDown();
  }

  void ShowDigitalProgram() {
    TempDir dir;
    dir.write("log/G/G.grp", "[Options]\nRepetition=3\nPeriod=15\n");
    dir.write("log/G/prog/TD.prg", "[Main]\nMeterMode=1\nCarrierMode=1\nBand=0\n[Terrestrial]\nFrequency=666000\n");
    dir.write("log/G/meas/PT/M1.mes", kTerrestrial);
    Import(dir.path());
    form->TV1->setCurrentItem(Node("TD"));
  }

  QString saved_style_ = QApplication::style()->name();
};

TEST_F(ReadablePanelsTest, TextsReadInFullContrastInEitherStyle) {
  ShowDigitalProgram();
  for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
    SCOPED_TRACE(style.toStdString());
    ASSERT_TRUE(QStyleFactory::keys().contains(style, Qt::CaseInsensitive));
    QApplication::setStyle(QStyleFactory::create(style));
    QCoreApplication::processEvents();
    for (int tab : {kGroupsTab, kProgramsTab}) {
      form->PageControl1->setCurrentIndex(tab);
      QCoreApplication::processEvents();
      for (QWidget* w : std::initializer_list<QWidget*>{form->TabGrp->LRepeticion, form->TabGrp->EGrpPeriod,
                                                        form->TabGrp->CBlistgrp1, form->Tabprg->LNombre,
                                                        form->Tabprg->Efrec, form->Tabprg->CBVM1, form->Tabprg->CBBWCOFDM}) {
        if (!w->isVisible()) continue;
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_GE(TextContrast(w), 7.0) << w->objectName().toStdString();
      }
    }
    // The pressed button has a frame in the highlight colour; the others have none.
    const QColor frame = form->Tabprg->SPband0->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_GE(PixelsNear(form->Tabprg->SPband0, frame), 2 * form->Tabprg->SPband0->width());
    EXPECT_EQ(PixelsNear(form->Tabprg->SPband2, frame), 0);
    EXPECT_GE(PixelsNear(form->Tabprg->Sptipo1, frame), 2 * form->Tabprg->Sptipo1->width());
    EXPECT_EQ(PixelsNear(form->Tabprg->Sptipo0, frame), 0);
  }
}

TEST_F(ReadablePanelsTest, NothingChangesByMouseOrKeyboard) {
  ShowDigitalProgram();
  form->PageControl1->setCurrentIndex(kProgramsTab);
  QCoreApplication::processEvents();
  const TProgramPage& prg = *form->Tabprg;
  QTest::mouseClick(prg.SPband2, Qt::LeftButton);
  EXPECT_TRUE(prg.SPband0->isChecked());
  const int mode = prg.CBVM1->currentIndex();
  prg.CBVM1->setFocus();
  QTest::keyClick(prg.CBVM1, Qt::Key_Down);
  QTest::mouseClick(prg.CBVM1, Qt::LeftButton);
  EXPECT_EQ(prg.CBVM1->currentIndex(), mode);
  QTest::keyClicks(prg.Efrec, "9");
  EXPECT_EQ(prg.Efrec->text(), "666");
  form->PageControl1->setCurrentIndex(kGroupsTab);
  QTest::keyClicks(form->TabGrp->EGrpPeriod, "9");
  EXPECT_EQ(form->TabGrp->EGrpPeriod->text(), "15");
}

}  // namespace
}  // namespace kyp
