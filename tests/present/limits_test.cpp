#include "present/limits.h"

#include <gtest/gtest.h>

#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

using Rows = std::vector<RowJudgement>;
using K = RowKey;
constexpr auto W = RowOutcome::Within;
constexpr auto L = RowOutcome::Low;
constexpr auto H = RowOutcome::High;

// Every bound on every kind, so that each row of each kind can be judged.
LimitSet FullSet() {
  LimitSet set;
  set.Name = "Tutto";
  for (LimitRules& r : set.Rules)
    r = {{35, 70}, 20.0, 25.0, 1e-3, 2e-4, 5.0, {10, 15}};
  return set;
}

struct Case {
  const char* name;
  test::Tuning tuning;
  // Texts put in place of the fixture's ("452dB" level, "235dB" C/N, "120" V-A, "---" MER,
  // "1.0E-5" BER before, "<1.0E-8" BER after, "3" errors).
  std::vector<std::pair<std::string Tmedidabase::*, std::string>> texts;
  Rows rows;
  Verdict verdict;
};

TEST(JudgeMeasurement, EachKindAgainstEveryBound) {
  const Case cases[] = {
      {"DVB-T: MER unreadable, BER after below the meter's floor", {0, 1, 1}, {},
       {{K::Power, W}, {K::CN, W}, {K::BerBefore, W}, {K::BerAfter, W}, {K::Errors, W}}, Verdict::Pass},
      {"DVB-T: weak, noisy, many errors", {0, 1, 1},
       {{&Tmedidabase::Level, "280"}, {&Tmedidabase::Mer, "240dB"}, {&Tmedidabase::ErrorsNumber, "6"}},
       {{K::Power, L}, {K::CN, W}, {K::BerBefore, W}, {K::BerAfter, W}, {K::MER, L}, {K::Errors, H}}, Verdict::Fail},
      {"DVB-T: every value exactly on its bound", {0, 1, 1},
       {{&Tmedidabase::Level, "700dB"}, {&Tmedidabase::Cn, "200"}, {&Tmedidabase::Mer, "250"},
        {&Tmedidabase::BerBefore, "1.0E-3"}, {&Tmedidabase::BerAfter, "2.0E-4"}, {&Tmedidabase::ErrorsNumber, "5"}},
       {{K::Power, W}, {K::CN, W}, {K::BerBefore, W}, {K::BerAfter, W}, {K::MER, W}, {K::Errors, W}}, Verdict::Pass},
      {"DVB-T: a floor above the maximum still fails", {0, 1, 1}, {{&Tmedidabase::BerAfter, "<3.0E-4"}},
       {{K::Power, W}, {K::CN, W}, {K::BerBefore, W}, {K::BerAfter, H}, {K::Errors, W}}, Verdict::Fail},
      {"DVB-S: no errors row, BER before too high", {1, 1, 1}, {{&Tmedidabase::BerBefore, "2,0E-3"}},
       {{K::Power, W}, {K::CN, W}, {K::BerBefore, H}, {K::BerAfter, W}}, Verdict::Fail},
      {"DVB-C: no BER after row", {2, 1, 1}, {{&Tmedidabase::Level, "710"}},
       {{K::Power, H}, {K::CN, W}, {K::BerBefore, W}, {K::Errors, W}}, Verdict::Fail},
      {"analogue TV: V-A and C/N", {0, 0, 1}, {{&Tmedidabase::Av, "151"}},
       {{K::Level, W}, {K::VA, H}, {K::CN, W}}, Verdict::Fail},
      {"analogue TV: unreadable texts are not judged", {2, 0, 1},
       {{&Tmedidabase::Level, ""}, {&Tmedidabase::Av, "---"}, {&Tmedidabase::Cn, "--"}}, {}, Verdict::Unjudged},
      {"analogue satellite: no V-A row", {1, 0, 2}, {{&Tmedidabase::Level, "349"}},
       {{K::Level, L}, {K::CN, W}}, Verdict::Fail},
      {"FM: the level alone", {0, 0, 0}, {}, {{K::Level, W}}, Verdict::Pass},
  };
  const LimitSet set = FullSet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::MeasureFixture f;
    Tmedida& m = f.Add(c.tuning);
    for (const auto& [field, text] : c.texts) m.*field = text;
    const MeasureJudgement j = JudgeMeasurement(m, MeasureValueRows(m, f.context), set);
    EXPECT_EQ(j.Rows, c.rows);
    EXPECT_EQ(j.Result, c.verdict);
  }
}

TEST(JudgeMeasurement, OnlyTheBoundsOfTheMeasurementsKindApply) {
  LimitSet set;
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level.Min = 50;  // not an upper bound
  set.For(LimitBand::Cable, LimitSignal::Digital).Level.Max = 10;        // another kind
  set.For(LimitBand::Terrestrial, LimitSignal::Fm).Level.Max = 10;
  test::MeasureFixture f;
  struct Row {
    test::Tuning tuning;
    std::string level;
    Rows rows;
    Verdict verdict;
  } const cases[] = {
      {{0, 1, 1}, "800", {{K::Power, W}}, Verdict::Pass},
      {{0, 1, 1}, "499", {{K::Power, L}}, Verdict::Fail},
      {{1, 1, 1}, "800", {}, Verdict::Unjudged},         // satellite: no rules at all
      {{0, 0, 1}, "800", {}, Verdict::Unjudged},         // analogue TV is not FM
      {{0, 0, 0}, "800", {{K::Level, H}}, Verdict::Fail},
      {{1, 0, 0}, "800", {}, Verdict::Unjudged},         // satellite without sound is analogue, not FM
  };
  for (const Row& c : cases) {
    Tmedida& m = f.Add(c.tuning);
    m.Level = c.level;
    const MeasureJudgement j = JudgeMeasurement(m, MeasureValueRows(m, f.context), set);
    EXPECT_EQ(j.Rows, c.rows) << int(c.tuning.Band) << " " << c.level;
    EXPECT_EQ(j.Result, c.verdict) << int(c.tuning.Band) << " " << c.level;
  }
}

TEST(JudgeMeasurement, TheReportOrderGivesTheSameRowsInItsOrder) {
  test::MeasureFixture f;
  Tmedida& m = f.Add({0, 1, 1});
  const LimitSet set = FullSet();
  const MeasureJudgement j =
      JudgeMeasurement(m, MeasureValueRows(m, {f.standards, f.oscillators, nullptr, ','}, RowOrder::Report), set);
  EXPECT_EQ(j.Result, Verdict::Pass);
  EXPECT_EQ(j.Outcome(K::CN), W);
  EXPECT_EQ(j.Outcome(K::MER), std::nullopt);  // "---"
}

TEST(CombineVerdicts, FailWinsThenPass) {
  using V = Verdict;
  const std::tuple<V, V, V> cases[] = {{V::Unjudged, V::Unjudged, V::Unjudged}, {V::Unjudged, V::Pass, V::Pass},
                                       {V::Pass, V::Pass, V::Pass},             {V::Pass, V::Fail, V::Fail},
                                       {V::Fail, V::Unjudged, V::Fail}};
  for (const auto& [a, b, combined] : cases) {
    EXPECT_EQ(CombineVerdicts(a, b), combined);
    EXPECT_EQ(CombineVerdicts(b, a), combined);
  }
}

}  // namespace
}  // namespace kyp
