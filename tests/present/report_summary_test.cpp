#include "present/report_summary.h"

#include <gtest/gtest.h>

#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

// The level of digital and analogue terrestrial measurements, 40 to 70 dBuV.
LimitSet LevelSet() {
  LimitSet set;
  set.Name = "Livelli";
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {40, 70};
  set.For(LimitBand::Terrestrial, LimitSignal::Analogue).Level = {40, 70};
  return set;
}

class ReportSummaryTest : public ::testing::Test, public test::MeasureFixture {
 protected:
  std::vector<std::pair<std::string, Tmedida*>> measures;
  Tmedida& Measure(const test::Tuning& t, std::string_view name) {
    Tmedida& m = Add(t, name);
    measures.emplace_back(m.Name, &m);
    return m;
  }
};

TEST_F(ReportSummaryTest, OneRowPerMeasurementWithItsMainFigures) {
  Measure({0, 1, 1, 0, 50500}, "M1").Mer = "290dB";  // digital terrestrial on E2
  Measure({1, 1, 1, 5, 1178000}, "M2");                // digital satellite: no channel
  Measure({0, 0, 1, 0, 48250}, "M3");                  // analogue TV on E2: C/N
  Measure({0, 0, 0, 0, 101700}, "M4");                 // FM radio: neither MER nor C/N
  const std::vector<SummaryRow> rows = ReportSummaryRows(measures, {standards, oscillators, nullptr, ','});
  const std::vector<SummaryRow> expected = {
      {"G1", "P1", "M1", "DIGITALE TERRESTRE", "50,50 MHz", "E2", "45,20 dBuV", "MER 29,00 dB", Verdict::Unjudged},
      {"G1", "P1", "M2", "DIGITALE SATÉLLITE", "11778,00 MHz", "", "45,20 dBuV", "MER ---", Verdict::Unjudged},
      {"G1", "P1", "M3", "ANALOGICA TERRESTRE", "48,25 MHz", "E2", "45,20 dBuV", "C/N 23,50 dB", Verdict::Unjudged},
      {"G1", "P1", "M4", "FM", "101,70 MHz", "", "45,20 dBuV", "", Verdict::Unjudged},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(FailCountText(rows), "") << "no limits, no count";
}

TEST_F(ReportSummaryTest, VerdictsAndTheCountLine) {
  const LimitSet set = LevelSet();
  Measure({0, 1, 1}, "within");
  Measure({0, 1, 1}, "low").Level = "300";
  Measure({0, 0, 1}, "high").Level = "800";
  Measure({2, 1, 1}, "cable, not judged");
  const std::vector<SummaryRow> rows = ReportSummaryRows(measures, {standards, oscillators, &set});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Result, Verdict::Pass);
  EXPECT_EQ(rows[1].Result, Verdict::Fail);
  EXPECT_EQ(rows[2].Result, Verdict::Fail);
  EXPECT_EQ(rows[3].Result, Verdict::Unjudged);
  EXPECT_EQ(FailCountText(rows), "2 su 4 misure fuori limiti");

  struct Case {
    const char* name;
    std::vector<Verdict> verdicts;
    const char* text;
  } cases[] = {
      {"none fails", {Verdict::Pass, Verdict::Pass, Verdict::Unjudged}, "0 su 3 misure fuori limiti"},
      {"one of one", {Verdict::Fail}, "1 su 1 misure fuori limiti"},
      {"nothing judged", {Verdict::Unjudged, Verdict::Unjudged}, ""},
      {"no rows", {}, ""},
  };
  for (const Case& c : cases) {
    std::vector<SummaryRow> judged;
    for (Verdict v : c.verdicts) {
      SummaryRow row;
      row.Result = v;
      judged.push_back(row);
    }
    EXPECT_EQ(FailCountText(judged), c.text) << c.name;
  }
}

TEST(VerdictColorTest, GreenPassRedFailNothingElse) {
  EXPECT_EQ(VerdictColor(Verdict::Pass), "#1E8C3A");
  EXPECT_EQ(VerdictColor(Verdict::Fail), "#C81E1E");
  EXPECT_EQ(VerdictColor(Verdict::Unjudged), "");
}

}  // namespace
}  // namespace kyp
