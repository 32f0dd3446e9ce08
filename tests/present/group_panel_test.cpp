#include "present/group_panel.h"

#include <gtest/gtest.h>

#include "model/tipos.h"

namespace kyp {
namespace {

TEST(GroupOptionsView, OptionsOfTheGroup) {
  struct Row {
    int fm, band_pause, measure_type, repetition, period;
    TGroupOptionsView expected;
  } const rows[] = {
      {0, 0, 0, 0, 1, {false, false, 0, "0", "1"}},
      {1, 0, 1, 3, 10, {true, false, 1, "3", "10"}},
      {0, 2, 2, 255, 65535, {false, true, 0, "255", "65535"}},  // only the lowest bit of the type
      {255, 1, 3, 0, 0, {true, true, 1, "0", "0"}},
  };
  for (const Row& r : rows) {
    TGrupo g(nullptr);
    g.FmPause = static_cast<std::uint8_t>(r.fm);
    g.BandPause = static_cast<std::uint8_t>(r.band_pause);
    g.MeasureType = static_cast<std::uint8_t>(r.measure_type);
    g.Repetition = static_cast<std::uint8_t>(r.repetition);
    g.Period = static_cast<std::uint16_t>(r.period);
    const TGroupOptionsView v = GroupOptionsView(g);
    SCOPED_TRACE(r.measure_type);
    EXPECT_EQ(v.FmPause, r.expected.FmPause);
    EXPECT_EQ(v.BandPause, r.expected.BandPause);
    EXPECT_EQ(v.MeasureTypeItem, r.expected.MeasureTypeItem);
    EXPECT_EQ(v.Repetition, r.expected.Repetition);
    EXPECT_EQ(v.Period, r.expected.Period);
  }
}

TEST(GroupOptionsView, DefaultsOfAGroupWithoutOptions) {
  const TGrupo g(nullptr);
  const TGroupOptionsView v = GroupOptionsView(g);
  EXPECT_FALSE(v.FmPause);
  EXPECT_FALSE(v.BandPause);
  EXPECT_EQ(v.MeasureTypeItem, 1);  // "Báse"
  EXPECT_EQ(v.Repetition, "0");
  EXPECT_EQ(v.Period, "1");
}

}  // namespace
}  // namespace kyp
