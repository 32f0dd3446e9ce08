#include "present/group_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

std::vector<std::string> Texts(const GroupSummary::Row& row) {
  std::vector<std::string> out;
  for (const SummaryCell& c : row.Cells) out.push_back(c.Text);
  return out;
}

TEST(GroupSummary, OneRowPerMeasurementWithTheValueListsTexts) {
  test::MeasureFixture f;
  f.Add({0, 1, 1, 0, 666000}, "M1");            // digital: the channel power
  Tmedida& analogue = f.Add({0, 0, 1, 0, 175250}, "M2");  // analogue: the level
  analogue.DateTime = "30/04/2007 18:05:00";
  f.group->Points->AddPoint("P2");
  auto m = std::make_unique<Tmedida>(f.group->Points->Points.back().get());
  m->SetName("M3");
  f.group->Points->Points.back()->Add(std::move(m));
  LimitSet set;
  set.Name = "Prova";
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {50, {}};
  const MeasureContext italian{f.standards, f.oscillators, &set, ','};

  EXPECT_EQ(SummaryHeader(), (std::vector<std::string>{"Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza",
                                                       "Canale", "Livello / Potenza", "C/N", "MER", "BER (a)",
                                                       "Esito"}));
  const GroupSummary s = BuildGroupSummary(*f.group, italian);
  ASSERT_EQ(s.Rows.size(), 3u);
  EXPECT_TRUE(s.Judged);
  EXPECT_EQ(Texts(s.Rows[0]), (std::vector<std::string>{"P1", "M1", "01/02/2024 10:11:12", "DIGITALE TERRESTRE",
                                                        "666,00 MHz", "C45", "45,20 dBuV", "23,50 dB", "---",
                                                        "<1.0E-8", "FAIL"}));
  EXPECT_EQ(Texts(s.Rows[1]), (std::vector<std::string>{"P1", "M2", "30/04/2007 18:05:00", "ANALOGICA TERRESTRE",
                                                        "175,25 MHz", "E5", "45,20 dBuV", "23,50 dB", "", "", "---"}));
  EXPECT_EQ(s.Rows[2].Cells[0].Text, "P2");
  EXPECT_EQ(s.Rows[0].Measurement->Name, "M1");
  EXPECT_EQ(s.Rows[0].Result, Verdict::Fail);

  // What the numeric columns sort by.
  const auto& cells = s.Rows[0].Cells;
  EXPECT_EQ(cells[2].Number, 20240201101112.0);
  EXPECT_EQ(cells[4].Number, 666.0);
  EXPECT_EQ(cells[6].Number, 45.2);
  EXPECT_EQ(cells[7].Number, 23.5);
  EXPECT_FALSE(cells[8].Number.has_value());  // "---"
  EXPECT_EQ(cells[9].Number, 1e-8);
  EXPECT_FALSE(cells[1].Number.has_value());

  const GroupSummary unjudged = BuildGroupSummary(*f.group, f.context);
  EXPECT_FALSE(unjudged.Judged);
  EXPECT_EQ(unjudged.Rows[0].Cells.back().Text, "");
}

TEST(GroupSummary, NumbersSortAsNumbersAheadOfTexts) {
  const SummaryCell nine{"9,00 dB", 9}, ten{"10,00 dB", 10}, dashes{"---", {}}, empty{"", {}};
  EXPECT_TRUE(SummaryCellLess(nine, ten));  // as text "10" would come first
  EXPECT_FALSE(SummaryCellLess(ten, nine));
  EXPECT_TRUE(SummaryCellLess(ten, dashes));
  EXPECT_FALSE(SummaryCellLess(dashes, ten));
  EXPECT_TRUE(SummaryCellLess(empty, dashes));
  EXPECT_FALSE(SummaryCellLess(nine, nine));
}

TEST(GroupSummary, TabSeparatedRowsUnderTheHeaderInTheOrderAsked) {
  test::MeasureFixture f;
  f.Add({}, "M1");
  f.Add({}, "M2").DateTime = "with\ttab";
  const GroupSummary s = BuildGroupSummary(*f.group, f.context);
  const std::string tsv = SummaryTsv(s, {1, 0});
  std::vector<std::string> lines;
  for (std::size_t at = 0, next; (next = tsv.find('\n', at)) != std::string::npos; at = next + 1)
    lines.push_back(tsv.substr(at, next - at));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), "Punto di misura");
  for (const std::string& l : lines) EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 10) << l;
  EXPECT_EQ(lines[1].substr(0, 14), "P1\tM2\twith tab");
  EXPECT_EQ(lines[2].substr(0, 6), "P1\tM1\t");
  EXPECT_EQ(SummaryTsv(s, {}), lines[0] + "\n");  // nothing selected: the header alone
}

}  // namespace
}  // namespace kyp
