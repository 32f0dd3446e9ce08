#include "present/visit_match.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/tipos.h"
#include "tables/lista_standard.h"
#include "tests/present/visit_fixture.h"

namespace kyp {
namespace {

using test::Meas;
using test::Visit;

// "G/P/M" of a measurement.
std::string Where(const Tmedida* m) {
  const auto* point = dynamic_cast<const TPuntodemedida*>(m->Owner);
  return m->GetGroup()->Name + "/" + point->Name + "/" + m->Name;
}

// Pairs as "before=today", lone ones with "*" when they are an older repeat.
struct Outcome {
  std::vector<std::string> Pairs, OnlyToday, OnlyBefore;
  bool operator==(const Outcome&) const = default;
};

Outcome Describe(const VisitMatch& match) {
  Outcome o;
  for (const VisitPair& p : match.Pairs) o.Pairs.push_back(Where(p.Before) + "=" + Where(p.Today));
  for (const LoneMeasurement& l : match.OnlyToday) o.OnlyToday.push_back(Where(l.Measurement) + (l.Older ? "*" : ""));
  for (const LoneMeasurement& l : match.OnlyBefore) o.OnlyBefore.push_back(Where(l.Measurement) + (l.Older ? "*" : ""));
  return o;
}

void PrintTo(const Outcome& o, std::ostream* os) {
  const auto list = [os](const char* what, const std::vector<std::string>& v) {
    *os << what << ":";
    for (const std::string& s : v) *os << " " << s;
    *os << "; ";
  };
  list("pairs", o.Pairs);
  list("only today", o.OnlyToday);
  list("only before", o.OnlyBefore);
}

constexpr int kSat = kBandSatellite;
// Universal LNB: 11778 MHz is 2028 MHz in the low band, 1178 MHz in the high one.
constexpr int kLowIf = 11778000 - 9750000;
constexpr int kHighIf = 11778000 - 10600000;

struct Case {
  const char* name;
  std::vector<Meas> before, today;
  Outcome expected;
};

TEST(MatchVisits, WhatWasMeasuredNotTheFileName) {
  const Case cases[] = {
      {"the same name, another frequency: two lone measurements",
       {{.Name = "M1", .Frequency = 474000}}, {{.Name = "M1", .Frequency = 482000}},
       {{}, {"G1/P1/M1"}, {"G1/P1/M1"}}},
      {"other names, the same channel: a pair",
       {{.Name = "M7"}}, {{.Name = "M2"}}, {{"G1/P1/M7=G1/P1/M2"}, {}, {}}},
      {"the same frequency on another band: no pair",
       {{.Name = "M1", .Band = kBandCable}}, {{.Name = "M1"}}, {{}, {"G1/P1/M1"}, {"G1/P1/M1"}}},
      {"the same frequency, analogue and digital: no pair",
       {{.Name = "M1", .Digital = false}}, {{.Name = "M1"}}, {{}, {"G1/P1/M1"}, {"G1/P1/M1"}}},
      {"0.1 MHz apart is the same channel",
       {{.Name = "M1", .Frequency = 474100}}, {{.Name = "M1"}}, {{"G1/P1/M1=G1/P1/M1"}, {}, {}}},
      {"a kHz more is not",
       {{.Name = "M1", .Frequency = 474101}}, {{.Name = "M1"}}, {{}, {"G1/P1/M1"}, {"G1/P1/M1"}}},
      {"two measurements of one channel today: the newest pairs, the older is a repeat",
       {{.Name = "M1"}},
       {{.Name = "M1", .Date = "02/05/2007 10:30:00"}, {.Name = "M2", .Date = "02/05/2007 09:00:00"}},
       {{"G1/P1/M1=G1/P1/M1"}, {"G1/P1/M2*"}, {}}},
      {"two of one channel on each side: newest with newest",
       {{.Name = "A", .Date = "14/03/2006 09:00:00"}, {.Name = "B", .Date = "14/03/2006 11:00:00"}},
       {{.Name = "C", .Date = "02/05/2007 12:00:00"}, {.Name = "D", .Date = "02/05/2007 08:00:00"}},
       {{"G1/P1/B=G1/P1/C"}, {"G1/P1/D*"}, {"G1/P1/A*"}}},
      {"without dates the later in the point is the newer",
       {{.Name = "A", .Date = ""}, {.Name = "B", .Date = "---"}}, {{.Name = "C", .Date = ""}},
       {{"G1/P1/B=G1/P1/C"}, {}, {"G1/P1/A*"}}},
      {"a dated measurement is newer than an undated one",
       {{.Name = "A", .Date = "01/01/2006 10:00:00"}, {.Name = "B", .Date = ""}}, {{.Name = "C"}},
       {{"G1/P1/A=G1/P1/C"}, {}, {"G1/P1/B*"}}},
      {"a group renamed only in letter case",
       {{.Name = "M1", .Group = "Hotel_Lago"}}, {{.Name = "M1", .Group = "HOTEL_LAGO"}},
       {{"Hotel_Lago/P1/M1=HOTEL_LAGO/P1/M1"}, {}, {}}},
      {"a point of another name: every measurement lone",
       {{.Name = "M1", .Point = "P2"}}, {{.Name = "M1"}}, {{}, {"G1/P1/M1"}, {"G1/P2/M1"}}},
      {"a point renamed only in letter case",
       {{.Name = "M1", .Point = "p2"}}, {{.Name = "M1", .Point = "P2"}}, {{"G1/p2/M1=G1/P2/M1"}, {}, {}}},
      {"a point renamed in letter case, its exact namesake taken first",
       {{.Name = "A", .Point = "p1"}, {.Name = "B", .Frequency = 482000, .Point = "P1"}},
       {{.Name = "C", .Frequency = 482000}, {.Name = "D", .Point = "p1"}},
       {{"G1/P1/B=G1/P1/C", "G1/p1/A=G1/p1/D"}, {}, {}}},
      {"a group only one visit holds",
       {{.Name = "M1", .Group = "OLD"}}, {{.Name = "M1", .Group = "NEW"}}, {{}, {"NEW/P1/M1"}, {"OLD/P1/M1"}}},
      {"satellite: the same transponder and polarisation",
       {{.Name = "S1", .Band = kSat, .Frequency = kLowIf, .Supply = 2, .Oscillator = 2}},
       {{.Name = "S2", .Band = kSat, .Frequency = kLowIf + 50, .Supply = 2, .Oscillator = 2}},
       {{"G1/P1/S1=G1/P1/S2"}, {}, {}}},
      {"satellite: the other polarisation",
       {{.Name = "S1", .Band = kSat, .Frequency = kLowIf, .Supply = 3, .Oscillator = 2}},
       {{.Name = "S1", .Band = kSat, .Frequency = kLowIf, .Supply = 2, .Oscillator = 2}},
       {{}, {"G1/P1/S1"}, {"G1/P1/S1"}}},
      {"satellite: the same downlink through the other LNB band",
       {{.Name = "S1", .Band = kSat, .Frequency = kLowIf, .Supply = 2, .Oscillator = 2}},
       {{.Name = "S1", .Band = kSat, .Frequency = kHighIf, .Supply = 2, .Oscillator = 2, .Tone = 129}},
       {{}, {"G1/P1/S1"}, {"G1/P1/S1"}}},
      {"satellite: the same intermediate frequency in the other band is another transponder",
       {{.Name = "S1", .Band = kSat, .Frequency = kHighIf, .Supply = 2, .Oscillator = 2}},
       {{.Name = "S1", .Band = kSat, .Frequency = kHighIf, .Supply = 2, .Oscillator = 2, .Tone = 129}},
       {{}, {"G1/P1/S1"}, {"G1/P1/S1"}}},
      {"satellite: an oscillator the table lacks matches its own intermediate frequency",
       {{.Name = "S1", .Band = kSat, .Frequency = 1200000, .Oscillator = 99}},
       {{.Name = "S1", .Band = kSat, .Frequency = 1200000, .Oscillator = 99},
        {.Name = "S2", .Band = kSat, .Frequency = 1300000, .Oscillator = 99}},
       {{"G1/P1/S1=G1/P1/S1"}, {"G1/P1/S2"}, {}}},
      {"pairs in today's order, the lone ones of the earlier visit in its order",
       {{.Name = "X", .Frequency = 800000}, {.Name = "A", .Frequency = 482000}, {.Name = "B", .Frequency = 474000},
        {.Name = "Y", .Frequency = 810000, .Point = "P0"}},
       {{.Name = "C", .Frequency = 474000}, {.Name = "D", .Frequency = 482000}},
       {{"G1/P1/B=G1/P1/C", "G1/P1/A=G1/P1/D"}, {}, {"G1/P1/X", "G1/P0/Y"}}},
  };
  const TListaOscLocalFI oscillators;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Visit before(c.before), today(c.today);
    EXPECT_EQ(Describe(MatchVisits(before.d, today.d, oscillators)), c.expected);
  }
}

TEST(MatchVisits, LoneMeasurementsNameTheOtherVisitsGroupAndPoint) {
  const Visit before({{.Name = "A", .Frequency = 482000, .Group = "g1"}, {.Name = "B", .Group = "g1", .Point = "P9"}});
  const Visit today({{.Name = "C"}});
  const VisitMatch m = MatchVisits(before.d, today.d, TListaOscLocalFI());
  ASSERT_EQ(m.OnlyBefore.size(), 2u);
  EXPECT_EQ(m.OnlyBefore[0].OtherGroup, today.d.GetGroup(0));
  EXPECT_EQ(m.OnlyBefore[0].OtherPoint, today.d.GetGroup(0)->Points->Get(0));
  EXPECT_EQ(m.OnlyBefore[1].OtherGroup, today.d.GetGroup(0));
  EXPECT_EQ(m.OnlyBefore[1].OtherPoint, nullptr);  // today has no P9
  ASSERT_EQ(m.OnlyToday.size(), 1u);
  EXPECT_EQ(m.OnlyToday[0].OtherGroup, before.d.GetGroup(0));
  EXPECT_EQ(m.OnlyToday[0].OtherPoint, before.d.GetGroup(0)->Points->Get(0));
}

TEST(MeasureTime, SortsTheMetersDateAndTime) {
  EXPECT_EQ(MeasureTime("02/05/2007 09:01:37"), 20070502090137);
  for (const char* text : {"", "---", "02/05/2007", "2007-05-02 09:01:37"}) EXPECT_EQ(MeasureTime(text), std::nullopt) << text;
  // Later in time sorts higher across a change of year.
  EXPECT_LT(*MeasureTime("31/12/2006 23:59:59"), *MeasureTime("01/01/2007 00:00:00"));
}

TEST(NewestMeasureDate, TheLatestDateOfTheCard) {
  EXPECT_EQ(NewestMeasureDate(Visit(std::vector<Meas>{{.Name = "A", .Date = "14/03/2006 09:00:00"},
                                     {.Name = "B", .Date = "02/01/2007 08:00:00", .Group = "G2"},
                                     {.Name = "C", .Date = "nonsense"}})
                                  .d),
            "02/01/2007");
  EXPECT_EQ(NewestMeasureDate(Visit(std::vector<Meas>{{.Name = "A", .Date = ""}}).d), "");
  EXPECT_EQ(NewestMeasureDate(Tdatalogger()), "");
}

}  // namespace
}  // namespace kyp
