#include "present/visit_compare.h"
#include "present/visit_data.h"
#include "present/visit_spectrum.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "tables/lista_standard.h"
#include "tests/present/visit_fixture.h"

namespace kyp {
namespace {

using test::Meas;
using test::Visit;
using C = CompareColumn;

// Terrestrial digital: level 45..70 dBuV, BER after at most 2e-4; analogue TV 57..74.
LimitSet Limits() {
  LimitSet set;
  set.Name = "Prova";
  LimitRules& digital = set.For(LimitBand::Terrestrial, LimitSignal::Digital);
  digital.Level = {45, 70};
  digital.BerAfterMax = 2e-4;
  set.For(LimitBand::Terrestrial, LimitSignal::Analogue).Level = {57, 74};
  return set;
}

class CompareTest : public ::testing::Test {
 protected:
  VisitComparison Compare(const std::vector<Meas>& before, const std::vector<Meas>& today, const LimitSet* limits,
                          char decimal = '.', double threshold = kDefaultLevelThreshold) {
    before_ = std::make_unique<Visit>(before);
    today_ = std::make_unique<Visit>(today);
    const MeasureContext context{standards_, oscillators_, limits, decimal};
    return CompareVisits(before_->d, today_->d, context, threshold);
  }

  static std::map<C, std::string> Cells(const CompareRow& row, std::initializer_list<C> columns) {
    std::map<C, std::string> cells;
    for (const C c : columns) cells[c] = CompareCell(row, c);
    return cells;
  }

  TlistaStandard standards_;
  TListaOscLocalFI oscillators_;
  std::unique_ptr<Visit> before_, today_;
};

struct PairCase {
  const char* name;
  Meas before, today;
  std::map<C, std::string> cells;
  VerdictTurn turn;
  LevelMove move;
  CompareTone tone;
  CompareArrow arrow;
};

TEST_F(CompareTest, ValuesDifferencesVerdictsAndMarks) {
  const auto N = VerdictTurn::None;
  const PairCase cases[] = {
      {"3.00 dB up is a move", {.Level = "523"}, {.Level = "553dB"},
       {{C::LevelBefore, "52.30 dBuV"}, {C::LevelToday, "55.30 dBuV"}, {C::LevelDiff, "+3.00 dB"}, {C::Change, "↑"},
        {C::VerdictBefore, "PASS"}, {C::VerdictToday, "PASS"}},
       N, LevelMove::Up, CompareTone::Moved, CompareArrow::Up},
      {"2.90 dB is no move", {.Level = "523"}, {.Level = "552"},
       {{C::LevelDiff, "+2.90 dB"}, {C::Change, ""}}, N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"3.00 dB down", {.Level = "523"}, {.Level = "493"},
       {{C::LevelDiff, "-3.00 dB"}, {C::Change, "↓"}}, N, LevelMove::Down, CompareTone::Moved, CompareArrow::Down},
      {"no change at all", {}, {}, {{C::LevelDiff, "0.00 dB"}, {C::CnDiff, "0.00 dB"}, {C::BerDiff, "10^0.0"}},
       N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"PASS to FAIL by the level", {.Level = "520"}, {.Level = "440"},
       {{C::LevelDiff, "-8.00 dB"}, {C::VerdictBefore, "PASS"}, {C::VerdictToday, "FAIL"}, {C::Change, "PASS → FAIL ↓"}},
       VerdictTurn::ToFail, LevelMove::Down, CompareTone::Worse, CompareArrow::Down},
      {"FAIL to PASS with the level inside the threshold", {.Level = "710"}, {.Level = "690"},
       {{C::LevelDiff, "-2.00 dB"}, {C::Change, "FAIL → PASS"}},
       VerdictTurn::ToPass, LevelMove::None, CompareTone::Better, CompareArrow::Up},
      {"PASS to FAIL by the BER: the ratio as a power of ten", {.BerAfter = "2.0E-7"}, {.BerAfter = "3.0E-4"},
       {{C::BerBefore, "2.0E-7"}, {C::BerToday, "3.0E-4"}, {C::BerDiff, "10^+3.2"}, {C::Change, "PASS → FAIL"}},
       VerdictTurn::ToFail, LevelMove::None, CompareTone::Worse, CompareArrow::Down},
      {"the meter's floor counts as the floor", {.BerAfter = "<1.0E-8"}, {.BerAfter = "1.0E-7"},
       {{C::BerDiff, "10^+1.0"}}, N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"a BER of zero has no ratio", {.BerAfter = "0"}, {.BerAfter = "1.0E-7"},
       {{C::BerBefore, "0"}, {C::BerDiff, ""}}, N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"FAIL to nothing judged is no turn", {.Level = "300"}, {.Level = "---", .BerAfter = "---"},
       {{C::LevelToday, "0.00 dBuV"}, {C::LevelDiff, ""}, {C::VerdictBefore, "FAIL"}, {C::VerdictToday, "---"},
        {C::Change, ""}},
       N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"nothing judged to FAIL is a turn", {.Level = "---", .BerAfter = "---"}, {.Level = "300"},
       {{C::VerdictBefore, "---"}, {C::Change, "--- → FAIL"}}, VerdictTurn::ToFail, LevelMove::None,
       CompareTone::Worse, CompareArrow::Down},
      {"C/N and MER: dB differences, none for an unreadable text", {.Cn = "300", .Mer = "280"},
       {.Cn = "285dB", .Mer = "---"},
       {{C::CnBefore, "30.00 dB"}, {C::CnToday, "28.50 dB"}, {C::CnDiff, "-1.50 dB"}, {C::MerBefore, "28.00 dB"},
        {C::MerToday, "---"}, {C::MerDiff, ""}},
       N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"analogue TV: level and C/N, no MER or BER", {.Digital = false, .Frequency = 471250, .Level = "650"},
       {.Digital = false, .Frequency = 471250, .Level = "560"},
       {{C::Channel, "C21"}, {C::Type, "ANALOGICA TERRESTRE"}, {C::LevelDiff, "-9.00 dB"}, {C::CnDiff, "0.00 dB"},
        {C::MerBefore, ""}, {C::BerToday, ""}, {C::Change, "PASS → FAIL ↓"}},
       VerdictTurn::ToFail, LevelMove::Down, CompareTone::Worse, CompareArrow::Down},
      {"FM: the level alone, the frequency for a channel",
       {.Digital = false, .Frequency = 98300, .AudioCarrier = 0}, {.Digital = false, .Frequency = 98300, .AudioCarrier = 0},
       {{C::Channel, "98.30 MHz"}, {C::Type, "FM"}, {C::LevelDiff, "0.00 dB"}, {C::CnBefore, ""}, {C::CnDiff, ""}},
       N, LevelMove::None, CompareTone::None, CompareArrow::None},
      {"satellite: the downlink and its polarisation",
       {.Band = kBandSatellite, .Frequency = 2028000, .Supply = 2, .Oscillator = 2},
       {.Band = kBandSatellite, .Frequency = 2028000, .Supply = 2, .Oscillator = 2},
       {{C::Channel, "11778.00 MHz Verticale"}, {C::Type, "DIGITALE SATÉLLITE"}}, N, LevelMove::None,
       CompareTone::None, CompareArrow::None},
  };
  const LimitSet limits = Limits();
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    Meas before = c.before, today = c.today;
    before.Name = "A";
    today.Name = "B";
    const VisitComparison cmp = Compare({before}, {today}, &limits);
    ASSERT_EQ(cmp.Rows.size(), 1u);
    const CompareRow& row = cmp.Rows[0];
    EXPECT_EQ(row.Side, CompareSide::Both);
    std::map<C, std::string> cells;
    for (const auto& [column, text] : c.cells) cells[column] = CompareCell(row, column);
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(row.Turn, c.turn);
    EXPECT_EQ(row.Move, c.move);
    EXPECT_EQ(row.Tone(), c.tone);
    EXPECT_EQ(row.Arrow(), c.arrow);
    EXPECT_EQ(row.Marked(), c.turn != N || c.move != LevelMove::None);
    EXPECT_EQ(cmp.AnyTurnedToFail(), c.turn == VerdictTurn::ToFail);
  }
}

TEST_F(CompareTest, ThresholdIsTheCallersAndWithoutLimitsNothingTurns) {
  const std::vector<Meas> before = {{.Name = "A", .Level = "520"}}, today = {{.Name = "B", .Level = "440"}};
  const VisitComparison loose = Compare(before, today, nullptr, '.', 10.0);
  ASSERT_EQ(loose.Rows.size(), 1u);
  EXPECT_EQ(loose.Threshold, 10.0);
  EXPECT_FALSE(loose.Rows[0].Marked());
  EXPECT_EQ(CompareCell(loose.Rows[0], C::VerdictBefore), "---");
  EXPECT_EQ(CompareCell(loose.Rows[0], C::VerdictToday), "---");
  EXPECT_FALSE(loose.AnyTurnedToFail());
  const VisitComparison tight = Compare(before, today, nullptr, '.', 7.5);
  EXPECT_EQ(tight.Rows[0].Move, LevelMove::Down);
  EXPECT_EQ(tight.Rows[0].Turn, VerdictTurn::None);
}

TEST_F(CompareTest, LabelsAreTheNewestDatesOfTheCards) {
  const VisitComparison dated = Compare({{.Name = "A", .Date = "14/03/2006 10:00:00"}, {.Name = "X", .Date = "01/02/2006 10:00:00"}},
                                        {{.Name = "B", .Date = "02/05/2007 09:01:37"}}, nullptr);
  EXPECT_EQ(dated.BeforeLabel, "14/03/2006");
  EXPECT_EQ(dated.TodayLabel, "02/05/2007");
  EXPECT_EQ(CompareHeader(dated, C::LevelBefore), "Livello 14/03/2006");
  EXPECT_EQ(CompareHeader(dated, C::LevelToday), "Livello 02/05/2007");
  EXPECT_EQ(CompareHeader(dated, C::LevelDiff), "Livello Δ");
  EXPECT_EQ(CompareHeader(dated, C::BerDiff), "BER (a) Δ");
  EXPECT_EQ(CompareHeader(dated, C::VerdictToday), "Esito 02/05/2007");
  EXPECT_EQ(CompareHeader(dated, C::NameBefore), "Nome 14/03/2006");
  EXPECT_EQ(CompareHeader(dated, C::Point), "Punto di misura");
  EXPECT_EQ(CompareHeader(dated, C::Change), "Variazione");

  const VisitComparison undated = Compare({{.Name = "A", .Date = ""}}, {{.Name = "B"}}, nullptr);
  EXPECT_EQ(undated.BeforeLabel, "prima");
  EXPECT_EQ(undated.TodayLabel, "oggi");
  EXPECT_EQ(CompareHeader(undated, C::CnToday), "C/N oggi");
  // Two cards of one day: the dates would not tell the columns apart.
  const VisitComparison same_day = Compare({{.Name = "A", .Date = "02/05/2007 08:00:00"}}, {{.Name = "B"}}, nullptr);
  EXPECT_EQ(same_day.BeforeLabel, "prima");
  EXPECT_EQ(same_day.TodayLabel, "oggi");
}

TEST_F(CompareTest, LoneMeasurementsFillTheirSideOnly) {
  const VisitComparison cmp = Compare(
      {{.Name = "OLD", .Frequency = 482000, .Point = "P2"}, {.Name = "A"}},
      {{.Name = "NEW", .Frequency = 490000, .Level = "300"}, {.Name = "B", .Date = "02/05/2007 08:00:00"},
       {.Name = "C", .Date = "02/05/2007 11:00:00"}},
      nullptr);
  ASSERT_EQ(cmp.Rows.size(), 4u);
  EXPECT_EQ(cmp.Rows[0].Side, CompareSide::Both);
  EXPECT_EQ(cmp.Rows[0].Today->Name, "C");
  const CompareRow& fresh = cmp.Rows[1];
  EXPECT_EQ(fresh.Side, CompareSide::OnlyToday);
  EXPECT_EQ(Cells(fresh, {C::NameBefore, C::NameToday, C::LevelBefore, C::LevelToday, C::LevelDiff, C::VerdictBefore,
                          C::VerdictToday, C::Change}),
            (std::map<C, std::string>{{C::NameBefore, ""}, {C::NameToday, "NEW"}, {C::LevelBefore, ""},
                                      {C::LevelToday, "30.00 dBuV"}, {C::LevelDiff, ""}, {C::VerdictBefore, ""},
                                      {C::VerdictToday, "---"}, {C::Change, "solo oggi"}}));
  EXPECT_EQ(CompareCell(cmp.Rows[2], C::NameToday), "B");
  EXPECT_EQ(CompareCell(cmp.Rows[2], C::Change), "solo oggi (ripetizione)");
  const CompareRow& gone = cmp.Rows[3];
  EXPECT_EQ(gone.Side, CompareSide::OnlyBefore);
  EXPECT_EQ(Cells(gone, {C::Group, C::Point, C::NameBefore, C::LevelBefore, C::LevelToday, C::Change}),
            (std::map<C, std::string>{{C::Group, "G1"}, {C::Point, "P2"}, {C::NameBefore, "OLD"},
                                      {C::LevelBefore, "52.00 dBuV"}, {C::LevelToday, ""}, {C::Change, "solo prima"}}));
  EXPECT_FALSE(gone.Marked());
  // Today's group holds the earlier visit's lone measurement; its point P2 is not today's.
  EXPECT_EQ(gone.Group, today_->d.GetGroup(0));
  EXPECT_EQ(gone.Point, nullptr);
  EXPECT_EQ(cmp.RowOf(*today_->Find("G1", "P1", "NEW")), &cmp.Rows[1]);
  EXPECT_EQ(cmp.RowOf(*before_->Find("G1", "P1", "A")), nullptr);  // rows are found by today's measurement
}

TEST_F(CompareTest, RowsForTheSelectionOfTodaysTree) {
  const VisitComparison cmp = Compare({{.Name = "A"}, {.Name = "X", .Frequency = 800000, .Group = "g2"}},
                                      {{.Name = "B"}, {.Name = "C", .Point = "P2"}, {.Name = "D", .Group = "G2"}},
                                      nullptr);
  const auto names = [](const std::vector<const CompareRow*>& rows) {
    std::vector<std::string> out;
    for (const CompareRow* r : rows) out.push_back(r->Today != nullptr ? r->Today->Name : r->Before->Name);
    return out;
  };
  const Tdatalogger& d = today_->d;
  EXPECT_EQ(names(RowsFor(cmp, &d)), (std::vector<std::string>{"B", "C", "D", "X"}));
  EXPECT_EQ(names(RowsFor(cmp, d.GetGroup(0))), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(names(RowsFor(cmp, d.GetGroup(0)->Points->Get(1))), (std::vector<std::string>{"C"}));
  EXPECT_EQ(names(RowsFor(cmp, d.GetGroup(1))), (std::vector<std::string>{"D", "X"}));
  EXPECT_TRUE(RowsFor(cmp, today_->Find("G1", "P1", "B")).empty());
  EXPECT_TRUE(RowsFor(cmp, d.GetGroup(0)->Points.get()).empty());
  EXPECT_TRUE(RowsFor(cmp, nullptr).empty());
}

TEST_F(CompareTest, NumbersWithTheContextsSeparator) {
  const LimitSet limits = Limits();
  const VisitComparison cmp = Compare({{.Name = "A", .Level = "523", .BerAfter = "2.0E-7"}},
                                      {{.Name = "B", .Level = "553", .BerAfter = "2.0E-6"}}, &limits, ',');
  ASSERT_EQ(cmp.Rows.size(), 1u);
  EXPECT_EQ(Cells(cmp.Rows[0], {C::LevelBefore, C::LevelDiff, C::BerDiff}),
            (std::map<C, std::string>{{C::LevelBefore, "52,30 dBuV"}, {C::LevelDiff, "+3,00 dB"}, {C::BerDiff, "10^+1,0"}}));
}

TEST_F(CompareTest, SortKeysAreNumbers) {
  const LimitSet limits = Limits();
  const VisitComparison cmp = Compare({{.Name = "A", .Level = "523"}}, {{.Name = "B", .Level = "300"}, {.Name = "N", .Frequency = 490000}}, &limits);
  ASSERT_EQ(cmp.Rows.size(), 2u);
  const CompareRow& pair = cmp.Rows[0];
  EXPECT_EQ(CompareSortKey(pair, C::LevelBefore), 52.3);
  EXPECT_EQ(CompareSortKey(pair, C::LevelToday), 30.0);
  EXPECT_EQ(CompareSortKey(pair, C::LevelDiff), -22.3);
  EXPECT_GT(*CompareSortKey(pair, C::VerdictToday), *CompareSortKey(pair, C::VerdictBefore));  // FAIL after PASS
  EXPECT_EQ(CompareSortKey(pair, C::Channel), std::nullopt);
  EXPECT_EQ(CompareSortKey(cmp.Rows[1], C::LevelBefore), std::nullopt);
  EXPECT_EQ(CompareSortKey(cmp.Rows[1], C::VerdictBefore), std::nullopt);
}

TEST_F(CompareTest, TheTableAsTabSeparatedText) {
  const VisitComparison cmp = Compare({{.Name = "A", .Date = "14/03/2006 09:00:00", .Level = "523"}},
                                      {{.Name = "B", .Date = "02/05/2007 09:00:00", .Point = "P\t1", .Level = "553"}}, nullptr);
  const std::vector<const CompareRow*> rows = {&cmp.Rows[0], &cmp.Rows[1]};
  const C columns[] = {C::Point, C::LevelBefore, C::LevelToday, C::LevelDiff, C::Change};
  EXPECT_EQ(CompareTableText(cmp, rows, columns),
            "Punto di misura\tLivello 14/03/2006\tLivello 02/05/2007\tLivello Δ\tVariazione\n"
            "P 1\t\t55.30 dBuV\t\tsolo oggi\n"
            "P1\t52.30 dBuV\t\t\tsolo prima\n");
  EXPECT_EQ(CompareTableText(cmp, {}, columns).find('\n'), CompareTableText(cmp, {}, columns).size() - 1);
}

// A spectrum of three samples around tuned, level offset in tenths of a dB.
void GiveSpectrum(Tmedida& m, int centre, std::int16_t offset) {
  m.SpectrumHeader = {0, centre, 3000, 3, offset};  // a MHz apart
  m.SpectrumData.Trace1 = {100, 300, 100};
}

TEST_F(CompareTest, TheSpectrumOfAPairHoldsBothTraces) {
  Compare({{.Name = "A"}}, {{.Name = "B"}}, nullptr);
  Tmedida& before = *before_->Find("G1", "P1", "A");
  Tmedida& today = *today_->Find("G1", "P1", "B");
  GiveSpectrum(today, 474000, 100);
  GiveSpectrum(before, 474500, 300);  // 20 dB higher then, half a MHz up

  const VisitSpectrum both = BuildVisitSpectrum(&before, &today, oscillators_, "Spettro");
  EXPECT_TRUE(both.Any());
  ASSERT_EQ(both.Today.Points.size(), 3u);
  ASSERT_EQ(both.Before.size(), 3u);
  EXPECT_EQ(both.Today.Title, "Spettro");
  EXPECT_EQ(both.Today.Marker, 474.0);
  EXPECT_EQ(both.Before.front().x, 473.5);
  EXPECT_EQ(both.Before[1].y, 60.0);
  // Today's axis is 10 + 70 - 60 .. 80 dBuV; the earlier one reaches 100.
  EXPECT_EQ(both.Today.Y.Min, 20.0);
  EXPECT_EQ(both.Today.Y.Max, 100.0);
  EXPECT_EQ(both.Today.X.Min, 473.0);
  EXPECT_EQ(both.Today.X.Max, 475.5);

  const VisitSpectrum alone = BuildVisitSpectrum(&before, nullptr, oscillators_, "Spettro");
  EXPECT_TRUE(alone.Today.Points.empty());
  EXPECT_EQ(alone.Before.size(), 3u);
  EXPECT_EQ(alone.Today.Marker, 474.0);  // the earlier measurement's tuned frequency
  EXPECT_EQ(alone.Today.X.Min, 473.5);

  const VisitSpectrum today_only = BuildVisitSpectrum(nullptr, &today, oscillators_, "Spettro");
  EXPECT_TRUE(today_only.Before.empty());
  EXPECT_EQ(today_only.Today.Y.Max, 80.0);
  before.SpectrumHeader = {};
  EXPECT_TRUE(BuildVisitSpectrum(&before, &today, oscillators_, "Spettro").Before.empty());
  today.SpectrumHeader = {};
  EXPECT_FALSE(BuildVisitSpectrum(&before, &today, oscillators_, "Spettro").Any());
}

TEST_F(CompareTest, TheComparisonAsData) {
  const LimitSet limits = Limits();
  const VisitComparison cmp = Compare({{.Name = "A", .Level = "523", .BerAfter = "<1.0E-8"}},
                                      {{.Name = "B", .Level = "553", .Mer = "---", .BerAfter = "2.0E-6"}, {.Name = "N", .Digital = false, .Frequency = 490000}},
                                      &limits);
  const MeasureContext context{standards_, oscillators_, &limits};
  ASSERT_EQ(cmp.Rows.size(), 2u);
  const CompareRow& pair = cmp.Rows[0];
  EXPECT_EQ(CompareData(pair, C::LevelBefore, context), DataValue(52.3));
  EXPECT_EQ(CompareData(pair, C::LevelDiff, context), DataValue(3.0));
  EXPECT_EQ(CompareData(pair, C::BerBefore, context), DataValue(std::string("<1.0E-8")));  // a bound stays text
  EXPECT_EQ(CompareData(pair, C::BerToday, context), DataValue(2e-6));
  EXPECT_EQ(CompareData(pair, C::BerDiff, context), DataValue(2.3));
  EXPECT_EQ(CompareData(pair, C::MerToday, context), DataValue());  // "---": nothing measured
  EXPECT_EQ(CompareData(pair, C::MerDiff, context), DataValue());
  EXPECT_EQ(CompareData(pair, C::VerdictToday, context), DataValue(std::string("PASS")));
  EXPECT_EQ(CompareData(pair, C::Change, context), DataValue(std::string("↑")));
  const CompareRow& fresh = cmp.Rows[1];
  EXPECT_EQ(CompareData(fresh, C::VerdictBefore, context), DataValue());
  EXPECT_EQ(CompareData(fresh, C::VerdictToday, context), DataValue(std::string("FAIL")));  // analogue TV at 52
  EXPECT_EQ(CompareData(fresh, C::MerToday, context), DataValue());  // no MER row at all

  EXPECT_EQ(DataColumnOf(cmp, C::LevelToday).Name, "Livello oggi (dBuV)");  // both of one day
  EXPECT_EQ(DataColumnOf(cmp, C::LevelDiff).Name, "Livello Δ (dB)");
  EXPECT_EQ(DataColumnOf(cmp, C::BerDiff).Name, "BER (a) Δ (log10)");
  EXPECT_EQ(DataColumnOf(cmp, C::BerToday).Format, DataFormat::Scientific);
  EXPECT_EQ(DataColumnOf(cmp, C::Channel).Format, DataFormat::Text);
}

TEST(CompareColumns, ThePageShowsPointChannelTypeValuesVerdictsAndChange) {
  const std::vector<C> page(PageColumns().begin(), PageColumns().end());
  EXPECT_EQ(page.front(), C::Point);
  EXPECT_EQ(page.back(), C::Change);
  EXPECT_EQ(page.size(), 18u);
  const std::vector<C> all(ExportColumns().begin(), ExportColumns().end());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(C::Change) + 1);
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], static_cast<C>(i));
}

}  // namespace
}  // namespace kyp
