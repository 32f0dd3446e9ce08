#include "ui/program_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QToolButton>

#include <string>

#include "render/qt_text.h"
#include "tables/value_lists.h"
#include "tests/ui/window_fixture.h"
#include "ui/images.h"

namespace kyp {
namespace {

using namespace test;

TEST(ProgramPage, ConstellationEntriesComeFromTheValueList) {
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators;
  const MeasureContext context{standards, oscillators};
  TProgramPage page(context);
  ASSERT_EQ(page.CBConstellationQAM->count(), kQamConstellationList.Count());
  for (int i = 0; i < kQamConstellationList.Count(); ++i)
    EXPECT_EQ(page.CBConstellationQAM->itemText(i), Q(kQamConstellationList[i])) << i;
  EXPECT_EQ(page.CBConstellationQAM->currentText(), "64");
  EXPECT_FALSE(page.CBConstellationQAM->isEditable());
}

TEST(ProgramPage, StartUpFillShowsThePreselections) {
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators;
  const MeasureContext context{standards, oscillators};
  TProgramPage page(context);
  page.FillSettingLists();
  EXPECT_EQ(page.Standard_PTerr->count(), standards.StandardCount());
  EXPECT_EQ(page.Standard_PTerr->currentIndex(), 0);
  for (const TSettingComboFill& fill : kSettingComboFills) {
    const auto* combo = page.findChild<QComboBox*>(Q(fill.ObjectName));
    ASSERT_NE(combo, nullptr) << fill.ObjectName;
    EXPECT_EQ(combo->count(), fill.EntryCount()) << fill.ObjectName;
    EXPECT_EQ(combo->currentIndex(), fill.Preselect) << fill.ObjectName;
    EXPECT_EQ(combo->itemText(0), Q((*fill.List)[fill.First])) << fill.ObjectName;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{page.GB_COFDM, page.GBQPSK, page.GBQAM, page.EAudiocarrier3,
                                                    page.CBOSCLOCALSAT})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_EQ(page.CBchannel->count(), 0);
}

TEST(SettingIcons, AreDrawnAtTheScreensPixelRatio) {
  for (SettingIcon which : {SettingIcon::Aerial, SettingIcon::Cable, SettingIcon::Satellite, SettingIcon::Sine,
                            SettingIcon::Square}) {
    const QIcon icon = DrawSettingIcon(which);
    for (qreal ratio : {1.0, 1.5, 2.0}) {
      const QPixmap pm = icon.pixmap(QSize(20, 20), ratio);
      EXPECT_EQ(pm.size(), QSize(20, 20) * ratio) << ratio;
      EXPECT_EQ(pm.devicePixelRatio(), ratio);
    }
  }
}

// Makes locale the viewer's for as long as it lives.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

// One program of each band and carrier, in a group of its own.
void WriteProgramsOfEachBand(const TempDir& dir) {
  dir.write("log/G/G.grp", "[Options]\nMeasureType=0\n");
  dir.write("log/G/prog/TA.prg",
            "[Main]\nMeterMode=1\nCarrierMode=0\nBand=0\n[Audio]\nCarrierIndex=0\n[Supply]\nRfVoltage=0\n"
            "[Terrestrial]\nStandard=0\nFrequency=175250\n");
  dir.write("log/G/prog/TD.prg",
            "[Main]\nMeterMode=2\nCarrierMode=1\nBand=0\n[Supply]\nRfVoltage=1\n[Terrestrial]\nStandard=0\n"
            "Frequency=666000\n[COFDM]\nSpectrumInv=1\nGuardInterval=4\nBandwidth=1\nPriority=1\nOffset=3\n");
  dir.write("log/G/prog/SD.prg",
            "[Main]\nMeterMode=1\nCarrierMode=1\nBand=1\n[Supply]\nRfVoltage=2\n22kHzTone=129\nSwitches=3\n"
            "[Satellite]\nLocalOsc=2\nFrequency=1951000\n[QPSK]\nMode=1\nSymbolRate=27500\nSpectrumInv=2\n");
  dir.write("log/G/prog/CD.prg",
            "[Main]\nMeterMode=1\nCarrierMode=1\nBand=2\n[Cable]\nStandard=0\nFrequency=386000\n"
            "[QAM]\nSymbolRate=6900\nSpectrumInv=1\nConstellation=0\n");
  dir.write("log/G/meas/PT/M1.mes", kTerrestrial);
}

TEST_F(MainWindowTest, EachBandShowsItsButtonsListsAndBox) {
  const DefaultLocale italian(QLocale(QLocale::Italian, QLocale::Italy));  // its separator reaches the texts
  TempDir dir;
  WriteProgramsOfEachBand(dir);
  Import(dir.path());
  const TProgramPage& prg = *form->Tabprg;

  struct Row {
    const char* node;
    QToolButton* band;
    QToolButton* carrier;
    QComboBox* list;  // Standard_PTerr or CBOSCLOCALSAT, the one shown
    QWidget* box;     // the demodulator box shown; none for none
    const char* frequency;
    const char* channel;  // CBchannel's selected entry; "" for none
  };
  const Row rows[] = {
      {"TA", prg.SPband0, prg.Sptipo0, prg.Standard_PTerr, nullptr, "175,25", "E5 [175,25 MHz]"},
      {"TD", prg.SPband0, prg.Sptipo1, prg.Standard_PTerr, prg.GB_COFDM, "666", "C45 [666,00 MHz]"},
      {"SD", prg.SPBand1, prg.Sptipo1, prg.CBOSCLOCALSAT, prg.GBQPSK, "12551", ""},
      {"CD", prg.SPband2, prg.Sptipo1, prg.Standard_PTerr, prg.GBQAM, "386", "S31 [386,00 MHz]"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.node);
    form->TV1->setCurrentItem(Node(r.node));
    EXPECT_EQ(form->PageControl1->currentIndex(), kProgramsTab);
    EXPECT_EQ(prg.CBprgName->currentText(), r.node);
    for (QToolButton* b : {prg.SPband0, prg.SPband2, prg.SPBand1, prg.Sptipo0, prg.Sptipo1})
      EXPECT_EQ(b->isChecked(), b == r.band || b == r.carrier) << b->objectName().toStdString();
    for (QComboBox* c : {prg.Standard_PTerr, prg.CBOSCLOCALSAT})
      EXPECT_EQ(c->isHidden(), c != r.list) << c->objectName().toStdString();
    for (QWidget* b : std::initializer_list<QWidget*>{prg.GB_COFDM, prg.GBQPSK, prg.GBQAM})
      EXPECT_EQ(b->isHidden(), b != r.box) << b->objectName().toStdString();
    EXPECT_EQ(prg.Efrec->text(), r.frequency);
    EXPECT_EQ(prg.CBchannel->currentText(), QString::fromUtf8(r.channel));
    EXPECT_EQ(prg.CBchannel->count() == 0, r.list == prg.CBOSCLOCALSAT);
  }
}

TEST_F(MainWindowTest, SeparatorOutsideOneByteFallsBackToThePoint) {
  const DefaultLocale arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
  ASSERT_GT(QLocale().decimalPoint().front().unicode(), 0x7F);
  TempDir dir;
  WriteProgramsOfEachBand(dir);
  Import(dir.path());
  const TProgramPage& prg = *form->Tabprg;
  form->TV1->setCurrentItem(Node("TA"));
  EXPECT_EQ(prg.Efrec->text(), "175.25");
  EXPECT_EQ(prg.CBchannel->currentText(), "E5 [175.25 MHz]");
}

TEST_F(MainWindowTest, EachSettingReachesItsCombo) {
  TempDir dir;
  WriteProgramsOfEachBand(dir);
  Import(dir.path());
  const TProgramPage& prg = *form->Tabprg;
  struct Row {
    const char* node;
    std::vector<std::pair<QComboBox*, int>> selected;
    std::vector<std::pair<QLineEdit*, const char*>> texts;
  };
  const Row rows[] = {
      {"TD",
       {{prg.CBVM1, 2}, {prg.CBVolt1, 1}, {prg.CBSpectrumINV1, 1}, {prg.CBIGCOFDM, 4}, {prg.CBBWCOFDM, 1},
        {prg.CBPRCOFDM, 1}, {prg.CBOFFSETCOFDM, 3}, {prg.CBMODECOFDM, 0}},
       {}},
      {"SD",
       {{prg.CBVM1, 1}, {prg.CBVolt1, 2}, {prg.CBTone1, 1}, {prg.CBDS1, 3}, {prg.CBOSCLOCALSAT, 2},
        {prg.CBMODEQPSK, 1}, {prg.CBSpectrumINV3, 2}},
       {{prg.Esymbolrate, "27500"}}},
      {"CD", {{prg.CBSpectrumINV2, 1}, {prg.CBConstellationQAM, 0}}, {{prg.ESymbolrateQAM, "6900"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.node);
    form->TV1->setCurrentItem(Node(r.node));
    for (auto [combo, index] : r.selected) EXPECT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
    for (auto [edit, text] : r.texts) EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, MeasurementNameIsTheTextWithNoProgramSelected) {
  TempDir dir;
  WriteProgramsOfEachBand(dir);
  Import(dir.path());
  const TProgramPage& prg = *form->Tabprg;
  form->TV1->setCurrentItem(Node("SD"));
  form->TV1->setCurrentItem(Node("M1"));
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);
  EXPECT_EQ(prg.CBprgName->count(), 4);
  EXPECT_EQ(prg.CBprgName->currentIndex(), -1);
  EXPECT_EQ(prg.CBprgName->currentText(), "M1");
  // Its own settings: a terrestrial set-up after the satellite program.
  EXPECT_TRUE(prg.SPband0->isChecked());
  EXPECT_FALSE(prg.Standard_PTerr->isHidden());
}

}  // namespace
}  // namespace kyp
