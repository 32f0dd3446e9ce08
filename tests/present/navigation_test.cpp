#include "present/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

// Digital terrestrial levels of 35 dBuV and more pass.
LimitSet LevelSet() {
  LimitSet set;
  set.Name = "Prova";
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {35, {}};
  return set;
}

// Two groups: G1 with P1 (M1 at C45 666 MHz, M2 failing at 175.25 MHz) and P2 (M3, 11 GHz by
// satellite); G2 with its own P1 holding M4.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    m1 = &f.Add({0, 1, 1, 0, 666000}, "M1");
    m2 = &f.Add({0, 1, 1, 0, 175250}, "M2");
    m2->Level = "280";
    p2 = f.group->Points->AddPoint("P2");
    auto sat = std::make_unique<Tmedida>(p2);
    sat->SetName("M3");
    sat->Band = kBandSatellite;
    sat->CarrierMode = 1;
    sat->StandardOrOscillator = 2;  // Universal Ku, low band: 9750 MHz
    sat->Frequency = 1303000;       // 11053 MHz
    sat->Level = "600";
    m3 = sat.get();
    p2->Add(std::move(sat));
    g2 = f.datalogger.AddGroup("G2");
    TPuntodemedida* p = g2->Points->AddPoint("P1");
    auto m = std::make_unique<Tmedida>(p);
    m->SetName("M4");
    m->Level = "500";
    m4 = m.get();
    p->Add(std::move(m));
  }

  std::vector<std::string> Names(const std::vector<const TCompoBase*>& hits) const {
    std::vector<std::string> out;
    for (const TCompoBase* o : hits) {
      bool in_g2 = false;
      for (const TCompoBase* up = o->Owner; up != nullptr; up = up->Owner) in_g2 = in_g2 || up == g2;
      out.push_back(in_g2 ? "G2/" + o->Name : o->Name);
    }
    return out;
  }

  test::MeasureFixture f;
  const LimitSet set = LevelSet();
  const MeasureContext judging{f.standards, f.oscillators, &set};
  Tmedida *m1 = nullptr, *m2 = nullptr, *m3 = nullptr, *m4 = nullptr;
  TPuntodemedida* p2 = nullptr;
  TGrupo* g2 = nullptr;
};

TEST_F(NavigationTest, AFailureMarksEverythingThatHoldsIt) {
  const TreeFailures failures(f.datalogger, judging);
  EXPECT_EQ(failures.FailingMeasurements(), 1);
  for (const TCompoBase* o : std::initializer_list<const TCompoBase*>{m2, f.point, f.group->Points.get(), f.group, &f.datalogger})
    EXPECT_TRUE(failures.Holds(o)) << o->Name;
  for (const TCompoBase* o : std::initializer_list<const TCompoBase*>{m1, m3, p2, g2, f.group->Programs.get()})
    EXPECT_FALSE(failures.Holds(o)) << o->Name;
  EXPECT_TRUE(failures.KeptByFilter(&f.datalogger, f.datalogger));
  EXPECT_FALSE(failures.KeptByFilter(p2, f.datalogger));
  // The group panel's counts, per group.
  EXPECT_EQ(failures.FailingMeasurementsOf(*f.group), 1);
  EXPECT_EQ(failures.FailingMeasurementsOf(*g2), 0);

  const TreeFailures unjudged(f.datalogger, f.context);  // no limits: nothing fails
  EXPECT_EQ(unjudged.FailingMeasurements(), 0);
  EXPECT_EQ(unjudged.FailingMeasurementsOf(*f.group), 0);
  EXPECT_FALSE(unjudged.Holds(&f.datalogger));
  EXPECT_TRUE(unjudged.KeptByFilter(&f.datalogger, f.datalogger));
}

TEST_F(NavigationTest, SearchFindsByNameChannelAndFrequencyInTreeOrder) {
  const struct {
    const char* query;
    std::vector<std::string> found;
  } rows[] = {
      {"C45", {"M1"}},
      {"c45", {"M1"}},
      {"C4", {}},  // a channel is found by all of it
      {"666", {"M1"}},
      {"175", {"M2"}},
      {"175.2", {"M2"}},
      {"175,25", {"M2"}},
      {"175.3", {}},
      {"17", {}},  // the MHz digits given, no fewer
      {"11053", {"M3"}},  // the downlink, not the intermediate frequency
      {"p1", {"P1", "G2/P1"}},
      {"m", {"M1", "M2", "M3", "G2/M4"}},
      {"G2", {"G2"}},
      {"  m4 ", {"G2/M4"}},
      {"", {}},
      {"  ", {}},
  };
  for (const auto& r : rows) EXPECT_EQ(Names(SearchHits(f.datalogger, f.context, r.query)), r.found) << r.query;
}

TEST_F(NavigationTest, SearchUnderTheFilterFindsOnlyWhatItKeeps) {
  const TreeFailures failures(f.datalogger, judging);
  EXPECT_EQ(Names(SearchHits(f.datalogger, judging, "m", &failures)), (std::vector<std::string>{"M2"}));
  EXPECT_EQ(Names(SearchHits(f.datalogger, judging, "p", &failures)), (std::vector<std::string>{"P1"}));
}

TEST(NextHit, StepsThroughAndStartsAgain) {
  EXPECT_EQ(NextHit(-1, 3), 0);
  EXPECT_EQ(NextHit(0, 3), 1);
  EXPECT_EQ(NextHit(2, 3), 0);
  EXPECT_EQ(NextHit(5, 3), 0);  // fewer hits than before
  EXPECT_EQ(NextHit(-1, 0), -1);
}

TEST_F(NavigationTest, TooltipTellsWhatWasMeasuredAndTheVerdict) {
  m1->DateTime = "01/05/2007 09:00:00";
  EXPECT_EQ(MeasurementToolTip(*m1, judging),
            "Tipo: DIGITALE TERRESTRE\nFrequenza: 666.00 MHz\nCanale: C45\ndate e ora: 01/05/2007 09:00:00\nEsito: PASS");
  EXPECT_EQ(MeasurementToolTip(*m2, judging).substr(MeasurementToolTip(*m2, judging).rfind('\n') + 1), "Esito: FAIL");
  // No channel by satellite, no date where the file gave none; no verdict without limits.
  EXPECT_EQ(MeasurementToolTip(*m3, f.context), "Tipo: DIGITALE SATÉLLITE\nFrequenza: 11053.00 MHz");
}

}  // namespace
}  // namespace kyp
