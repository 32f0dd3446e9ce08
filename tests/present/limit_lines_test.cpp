#include "present/limit_lines.h"

#include <gtest/gtest.h>

#include "present/limits.h"
#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

struct LineRow {
  const char* name;
  test::Tuning tuning;
  std::string level;  // as the meter writes it, tenths
  LimitRange window;  // for every kind
  std::vector<LimitLine> lines;
};

constexpr auto P = RowMark::Pass;
constexpr auto F = RowMark::Fail;

TEST(LimitLines, TheLevelWindowInTheJudgementsColour) {
  const LineRow rows[] = {
      {"digital within", {0, 1}, "452dB", {35, 70}, {{35, "Min 35,0 dBuV", P}, {70, "Max 70,0 dBuV", P}}},
      {"digital on the minimum", {0, 1}, "350dB", {35, 70}, {{35, "Min 35,0 dBuV", P}, {70, "Max 70,0 dBuV", P}}},
      {"digital below", {0, 1}, "349", {35, 70}, {{35, "Min 35,0 dBuV", F}, {70, "Max 70,0 dBuV", F}}},
      {"analogue above", {0, 0}, "745", {57, 74}, {{57, "Min 57,0 dBuV", F}, {74, "Max 74,0 dBuV", F}}},
      {"satellite, only a maximum", {1, 1, 1, 2, 1000000}, "600", {std::nullopt, 77.5}, {{77.5, "Max 77,5 dBuV", P}}},
      {"cable, only a minimum", {2, 1}, "300", {57, std::nullopt}, {{57, "Min 57,0 dBuV", F}}},
      {"no bound", {0, 1}, "452", {}, {}},
      {"level not a number", {0, 1}, "---", {35, 70}, {}},
      {"band the lists do not know", {7, 1}, "452", {35, 70}, {}},
  };
  for (const LineRow& r : rows) {
    test::MeasureFixture f;
    Tmedida& m = f.Add(r.tuning);
    m.Level = r.level;
    LimitSet set;
    for (LimitRules& rules : set.Rules) rules.Level = r.window;
    EXPECT_EQ(SpectrumLimitLines(m, &set, ','), r.lines) << r.name;
    // The colour agrees with the value list's judgement of the same level.
    const MeasureJudgement j = JudgeMeasurement(m, MeasureValueRows(m, f.context), set);
    const std::optional<RowOutcome> level = j.Outcome(m.IsDigital() ? RowKey::Power : RowKey::Level);
    ASSERT_EQ(level.has_value(), !r.lines.empty()) << r.name;
    if (level) {
      for (const LimitLine& line : r.lines) EXPECT_EQ(line.Mark == P, *level == RowOutcome::Within) << r.name;
    }
  }
  test::MeasureFixture f;
  EXPECT_TRUE(SpectrumLimitLines(f.Add({}), nullptr).empty());
}

}  // namespace
}  // namespace kyp
