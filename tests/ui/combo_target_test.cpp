#include "ui/combo_target.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

namespace kyp {
namespace {

QStringList Entries(const QComboBox& c) {
  QStringList out;
  for (int i = 0; i < c.count(); ++i) out << c.itemText(i);
  return out;
}

TEST(QtComboTarget, FillsTheEntriesAndTheSelection) {
  struct Case {
    const TValueList* list;
    int first, last, preselect;
    QStringList entries;
    int selected;
  };
  const Case cases[] = {
      {&kAudioCarrierList, 0, 2, 1, {"FM", "5.5 MHz", "6.5 MHz"}, 1},
      {&kBandList, 0, 2, 1, {"Terrestre", QString::fromUtf8("Satéllite"), "Cavo"}, 1},
      {&kFilterList, 3, 3, 0, {"AUTO"}, 0},
      {&kTone22kHzList, 0, 2, 3, {"OFF", "ON", "AUTO"}, -1},  // no such entry: none selected
  };
  for (const Case& c : cases) {
    QComboBox combo;
    combo.addItems({"old", "entries"});
    combo.setCurrentIndex(1);
    FillCombo(&combo, *c.list, c.first, c.last, c.preselect);
    EXPECT_EQ(Entries(combo), c.entries) << c.list->Name;
    EXPECT_EQ(combo.currentIndex(), c.selected) << c.list->Name;
    EXPECT_TRUE(combo.updatesEnabled()) << c.list->Name;
  }
}

TEST(QtComboTarget, WholeListAndBadRange) {
  QComboBox combo;
  FillCombo(&combo, kSpanList, 3);
  EXPECT_EQ(combo.count(), kSpanList.Count());
  EXPECT_EQ(combo.currentText(), "100 MHz");
  EXPECT_THROW(FillCombo(&combo, kSpanList, 0, 7, 0), std::out_of_range);
  EXPECT_EQ(combo.count(), kSpanList.Count());
  EXPECT_EQ(combo.currentText(), "100 MHz");
}

}  // namespace
}  // namespace kyp
