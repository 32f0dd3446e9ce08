#include "present/judged_rows.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

constexpr auto N = RowMark::None;
constexpr auto P = RowMark::Pass;
constexpr auto F = RowMark::Fail;

// A set that judges digital terrestrial levels only, and the BER after correction when asked.
LimitSet LevelSet(std::optional<double> min, std::optional<double> max, std::optional<double> ber_after = {}) {
  LimitSet set;
  set.Name = "Prova";
  LimitRules& r = set.For(LimitBand::Terrestrial, LimitSignal::Digital);
  r.Level = {min, max};
  r.BerAfterMax = ber_after;
  return set;
}

TEST(JudgedValueRows, MarksArrowsAndTheVerdictRow) {
  struct Mark {
    RowMark mark;
    const char* arrow;  // appended to the value, after a blank
  };
  const struct {
    const char* name;
    std::optional<LimitSet> set;
    std::map<std::string, Mark> marks;  // the judged rows; every other row stays as it was
    const char* verdict;                // none: no verdict row
    RowMark verdict_mark;
  } cases[] = {
      {"no limits: the rows as they are", std::nullopt, {}, nullptr, N},
      {"45.2 dBuV below 50", LevelSet(50, 70), {{"Potenza", {F, "↓"}}}, "FAIL", F},
      {"45.2 dBuV above 40", LevelSet({}, 40), {{"Potenza", {F, "↑"}}}, "FAIL", F},
      {"exactly on the minimum", LevelSet(45.2, {}), {{"Potenza", {P, ""}}}, "PASS", P},
      {"one failing row fails all", LevelSet(30, 70, 1e-9), {{"Potenza", {P, ""}}, {"BER (a)", {F, "↑"}}}, "FAIL", F},
      {"no bound for the kind", LevelSet({}, {}), {}, "---", N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::MeasureFixture f;
    const Tmedida& m = f.Add({0, 1, 1});
    const ValueRows rows = MeasureValueRows(m, f.context);
    const JudgedRows judged = JudgedValueRows(m, rows, c.set ? &*c.set : nullptr);
    ASSERT_EQ(judged.size(), rows.size() + (c.verdict != nullptr ? 1 : 0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string label(RowLabel(rows[i].Key));
      const auto it = c.marks.find(label);
      const Mark want = it != c.marks.end() ? it->second : Mark{N, ""};
      const std::string value = *want.arrow != '\0' ? rows[i].Value + " " + want.arrow : rows[i].Value;
      EXPECT_EQ(judged[i], (JudgedRow{rows[i].Key, value, want.mark})) << label;
    }
    if (c.verdict != nullptr) {
      EXPECT_EQ(judged.back(), (JudgedRow{RowKey::Verdict, c.verdict, c.verdict_mark}));
      EXPECT_EQ(RowLabel(judged.back().Key), "Esito");
    }
  }
}

TEST(FailingMeasurementCount, CountsTheGroupsFailingMeasurements) {
  test::MeasureFixture f;
  f.Add({0, 1, 1}, "M1").Level = "280";  // 28.0: low
  f.Add({0, 1, 1}, "M2");                // 45.2: within
  f.Add({0, 1, 1}, "M3").Level = "---";  // not judged
  f.Add({1, 1, 1}, "M4").Level = "100";  // satellite: no bound in the set
  const LimitSet set = LevelSet(35, 70);
  const MeasureContext judging{f.standards, f.oscillators, &set};
  EXPECT_EQ(FailingMeasurementCount(*f.group, judging), 1);
  EXPECT_EQ(FailingMeasurementCount(*f.group, f.context), 0);  // no limits: nothing fails
  const auto& ms = f.point->Measurements;
  const bool fails[] = {true, false, false, false};
  for (std::size_t i = 0; i < ms.size(); ++i) {
    EXPECT_EQ(MeasurementFails(*ms[i], judging), fails[i]) << ms[i]->Name;
    EXPECT_FALSE(MeasurementFails(*ms[i], f.context)) << ms[i]->Name;
  }
}

}  // namespace
}  // namespace kyp
