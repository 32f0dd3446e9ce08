#include "present/report_marks.h"

#include <gtest/gtest.h>

#include "present/group_panel.h"
#include "present/judged_rows.h"
#include "present/report_lines.h"
#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

constexpr auto W = RowOutcome::Within;
constexpr auto L = RowOutcome::Low;
constexpr auto H = RowOutcome::High;
using K = RowKey;

// Only the level of digital terrestrial measurements, 35 to 70 dBuV.
LimitSet LevelSet() {
  LimitSet set;
  set.Name = "Livelli";
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {35, 70};
  return set;
}

TEST(LineMarks, OneMarkBesideEachLine) {
  struct Case {
    const char* name;
    std::vector<RowKey> keys;
    std::vector<RowJudgement> judged;
    std::vector<std::string> marks;  // the first ones; the rest up to 17 are empty
  };
  const Case cases[] = {
      {"nothing judged", {K::Group, K::Power, K::CN}, {}, {}},
      {"low, within and high", {K::Group, K::Power, K::CN, K::MER}, {{K::Power, L}, {K::CN, W}, {K::MER, H}},
       {"", "LO", "", "HI"}},
      {"judged in another order than the lines", {K::BerAfter, K::Group, K::Level},
       {{K::Level, H}, {K::BerAfter, H}}, {"HI", "", "HI"}},
      {"no rows at all", {}, {{K::Power, L}}, {}},
  };
  for (const Case& c : cases) {
    ValueRows rows;
    for (RowKey key : c.keys) rows.push_back({key, "1"});
    MeasureJudgement j;
    j.Rows = c.judged;
    std::vector<std::string> expected = c.marks;
    expected.resize(kMeasureLineCount);
    EXPECT_EQ(LineMarks(rows, j), expected) << c.name;
  }
}

TEST(LineMarks, SitBesideTheLinesOfAFailingMeasurement) {
  test::MeasureFixture f;
  Tmedida& m = f.Add({0, 1, 1});
  m.Level = "280";
  const ValueRows rows = MeasureValueRows(m, f.context, RowOrder::Report);
  const std::vector<std::string> lines = BuildMeasureLines(rows);
  const std::vector<std::string> marks = LineMarks(rows, JudgeMeasurement(m, rows, LevelSet()));
  ASSERT_EQ(marks.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(marks[i], lines[i].starts_with("Potenza: ") ? "LO" : "") << lines[i];
}

TEST(ReportConclusion, FailWhenOneFailsPassOnlyWhenOnePassesAndNoneFails) {
  struct Case {
    const char* name;
    std::vector<std::string> levels;  // one digital terrestrial measurement per level text
    Verdict conclusion;
  };
  const Case cases[] = {
      {"no measurement", {}, Verdict::Unjudged},
      {"one passes", {"452dB"}, Verdict::Pass},
      {"one of two fails", {"452dB", "280"}, Verdict::Fail},
      {"a failing one among unjudged ones", {"---", "710", "---"}, Verdict::Fail},
      {"nothing judged", {"---", ""}, Verdict::Unjudged},
      {"an unjudged one does not spoil a pass", {"---", "700"}, Verdict::Pass},
  };
  for (const Case& c : cases) {
    test::MeasureFixture f;
    for (const std::string& level : c.levels) f.Add({0, 1, 1}).Level = level;
    std::vector<std::pair<std::string, Tmedida*>> measures;
    f.group->Points->CollectMeasurements(measures);
    const LimitSet set = LevelSet();
    EXPECT_EQ(ReportConclusion(measures, {f.standards, f.oscillators, &set}), c.conclusion) << c.name;
    EXPECT_EQ(ReportConclusion(measures, f.context), Verdict::Unjudged) << c.name;  // no limits
  }
}

TEST(FailCountText, TellsHowManyOfTheGroupsMeasurementsFail) {
  struct Case {
    std::vector<std::string> levels;
    int failing;
    std::string text;
  };
  const Case cases[] = {
      {{}, 0, "0 misure fuori limiti"},
      {{"452dB", "---"}, 0, "0 misure fuori limiti"},
      {{"452dB", "280", "---"}, 1, "1 misura fuori limiti"},
      {{"280", "710", "349", "500"}, 3, "3 misure fuori limiti"},
  };
  for (const Case& c : cases) {
    test::MeasureFixture f;
    for (const std::string& level : c.levels) f.Add({0, 1, 1}).Level = level;
    const LimitSet set = LevelSet();
    const int failing = FailingMeasurementCount(*f.group, {f.standards, f.oscillators, &set});
    EXPECT_EQ(failing, c.failing) << c.text;
    EXPECT_EQ(FailCountText(failing), c.text);
  }
}

}  // namespace
}  // namespace kyp
