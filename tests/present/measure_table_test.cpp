#include "present/measure_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "model/limit_sets.h"
#include "present/limits.h"
#include "present/value_rows.h"
#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

using test::Tuning;
using Cells = std::vector<std::string>;

class MeasureTableTest : public ::testing::Test, protected test::MeasureFixture {
 protected:
  std::string Csv(char decimal) {
    std::ostringstream out;
    WriteCsv(out, BuildMeasureTable(datalogger, {standards, oscillators, nullptr, decimal}), decimal);
    return out.str();
  }
};

TEST_F(MeasureTableTest, UnionOfColumnsInRowOrderOneRowPerMeasurementInModelOrder) {
  Add({0, 0, 0, 0, 48250, ""}, "FM");                  // FM terrestrial: Canale, Livello
  point = group->Points->AddPoint("P2");
  Add({1, 1, 1, 5, 1178000, "31"}, "SAT");             // digital satellite: Polarità, ..., Temperatura
  group = datalogger.AddGroup("G2");
  point = group->Points->AddPoint("P3");
  Add({0, 0, 1, 0, 48250, ""}, "TV");                  // analogue TV: V-A
  datalogger.AddGroup("empty");

  const MeasureTable table = BuildMeasureTable(datalogger, context);
  const Cells header = {"Gruppo",  "Punto di misura", "Nome",    "date e ora", "Tipo",    "Frequenza",
                        "Polarità", "Canale",         "Potenza", "C/N",        "Qualità", "BER (b)",
                        "BER (a)", "MER",             "Span",    "Livello",    "V-A",     "Temperatura"};
  EXPECT_EQ(table.Header(), header);
  ASSERT_EQ(table.Rows.size(), 3u);
  const auto cell = [&](std::size_t row, std::string_view column) {
    const auto labels = table.Header();
    const auto at = std::find(labels.begin(), labels.end(), column);
    return table.Rows[row].Cells.at(static_cast<std::size_t>(at - labels.begin()));
  };
  const struct { std::size_t row; const char* column; const char* value; } cases[] = {
      {0, "Gruppo", "G1"},       {0, "Punto di misura", "P1"}, {0, "Nome", "FM"},        {0, "Tipo", "FM"},
      {0, "Canale", "E2"},       {0, "Livello", "45.20 dBuV"}, {0, "Potenza", ""},       {0, "Temperatura", ""},
      {1, "Punto di misura", "P2"}, {1, "Polarità", "---"},    {1, "Canale", ""},        {1, "C/N", "23.50 dB"},
      {1, "Livello", ""},        {1, "Temperatura", "31 ºC"},  {2, "Gruppo", "G2"},      {2, "V-A", "12.00 dB"},
      {2, "C/N", "23.50 dB"},    {2, "Span", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cell(c.row, c.column), c.value) << c.row << " " << c.column;
}

TEST_F(MeasureTableTest, TheVerdictColumnAndTheVerdictsThatDecide) {
  Add({0, 1, 1}, "within");
  Add({0, 1, 1}, "low").Level = "280";
  Add({0, 1, 1}, "unread").Level = "---";
  LimitSet set;
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {35, 70};
  const MeasureTable table = BuildMeasureTable(datalogger, {standards, oscillators, &set});
  ASSERT_EQ(table.Columns.back(), RowKey::Verdict);
  EXPECT_EQ(table.Header().back(), "Esito");
  const struct { const char* shown; Verdict result; } expected[] = {
      {"PASS", Verdict::Pass}, {"FAIL", Verdict::Fail}, {"", Verdict::Unjudged}};
  ASSERT_EQ(table.Rows.size(), std::size(expected));
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    EXPECT_EQ(table.Rows[i].Cells.back(), expected[i].shown) << i;
    EXPECT_EQ(table.Rows[i].Result, expected[i].result) << i;
  }
  EXPECT_TRUE(table.AnyFails());

  point->Measurements.erase(point->Measurements.begin() + 1);
  EXPECT_FALSE(BuildMeasureTable(datalogger, {standards, oscillators, &set}).AnyFails());
  const MeasureTable plain = BuildMeasureTable(datalogger, context);
  EXPECT_NE(plain.Columns.back(), RowKey::Verdict);
  EXPECT_FALSE(plain.AnyFails());
}

TEST_F(MeasureTableTest, CsvQuotingAndTheCommaMode) {
  Add({0, 0, 0, 0, 48251, ""}, "Via \"Roma\", 3; nord");
  EXPECT_EQ(Csv('.'),
            "Gruppo,Punto di misura,Nome,date e ora,Tipo,Frequenza,Livello\r\n"
            "G1,P1,\"Via \"\"Roma\"\", 3; nord\",01/02/2024 10:11:12,FM,48.25 MHz,45.20 dBuV\r\n");
  EXPECT_EQ(Csv(','),
            "Gruppo;Punto di misura;Nome;date e ora;Tipo;Frequenza;Livello\r\n"
            "G1;P1;\"Via \"\"Roma\"\", 3; nord\";01/02/2024 10:11:12;FM;48,25 MHz;45,20 dBuV\r\n");
}

// Enough measurements for their rows to be made on several threads: every row in model order,
// each cell its measurement's own value, each verdict its own.
TEST_F(MeasureTableTest, ALargeCardKeepsEveryRowInItsPlace) {
  const LimitFile shipped = ShippedLimitFile();
  std::vector<const Tmedida*> added;
  for (int i = 0; i < 500; ++i) {
    if (i > 0 && i % 50 == 0) point = group->Points->AddPoint("P" + std::to_string(i / 50));
    Tmedida& m = Add({0, 1, 1, 0, 50500 + 8000 * (i % 40), std::to_string(i)}, "M" + std::to_string(i));
    m.Level = std::to_string(i < 50 ? 300 + i : 400 + i % 300) + "dB";  // below 35 dBuV for the first fifty: FAIL
    added.push_back(&m);
  }
  const MeasureTable table = BuildMeasureTable(datalogger, MeasureContext{standards, oscillators, &DefaultLimitSet(shipped)});
  const std::vector<std::string> header = table.Header();
  ASSERT_EQ(table.Rows.size(), 500u);
  const auto column = [&](std::string_view name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  const std::size_t power = column("Potenza"), frequency = column("Frequenza"), verdict = header.size() - 1;
  int fails = 0;
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const Cells& row = table.Rows[i].Cells;
    ASSERT_EQ(row[2], "M" + std::to_string(i));
    const Tmedida& m = *added[i];
    const ValueRows rows = MeasureValueRows(m, MeasureContext{standards, oscillators});
    const auto value = [&](std::string_view label) {
      return std::find_if(rows.begin(), rows.end(), [&](const ValueRow& r) { return RowLabel(r.Key) == label; })->Value;
    };
    EXPECT_EQ(row[power], value("Potenza")) << i;
    EXPECT_EQ(row[frequency], value("Frequenza")) << i;
    EXPECT_EQ(row[verdict], VerdictText(JudgeMeasurement(m, rows, DefaultLimitSet(shipped)).Result)) << i;
    fails += row[verdict] == "FAIL";
  }
  EXPECT_EQ(fails, 50);
}

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  const struct { const char* in; char separator; const char* out; } cases[] = {
      {"plain", ',', "plain"},       {"a,b", ',', "\"a,b\""},     {"a,b", ';', "a,b"},
      {"a;b", ';', "\"a;b\""},       {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
      {"two\nlines", ',', "\"two\nlines\""}, {"cr\r", ';', "\"cr\r\""}, {"", ',', ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.in, c.separator), c.out) << c.in;
}

}  // namespace
}  // namespace kyp
