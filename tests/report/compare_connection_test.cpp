// The report with a comparison: each group's comparison after its measurements, on the two
// committed visits of the sample site.
#include "report/compare_connection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/import.h"
#include "model/limit_sets.h"
#include "model/tipos.h"
#include "present/measure_context.h"
#include "present/visit_compare.h"
#include "render/drawing.h"
#include "report/report_engine.h"
#include "tables/lista_standard.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp::report {
namespace {

using test::HasTool;
using test::Output;

const std::string kToday = std::string(KYP_SOURCE_DIR) + "/examples/log";
const std::string kBefore = std::string(KYP_SOURCE_DIR) + "/examples/visita-2006/log";

class SampleComparison : public ::testing::Test {
 protected:
  void SetUp() override {
    ImportFolder(today, kToday);
    ImportFolder(before, kBefore);
    comparison = CompareVisits(before, today, context);
    // As the dialog collects them: TORRE_NORD, then HOTEL_LAGO.
    for (const char* name : {"TORRE_NORD", "HOTEL_LAGO"})
      for (const auto& g : today.Groups)
        if (g->Name == name) g->Points->CollectMeasurements(items);
    measures.Measures = &items;
    measures.Context = &context;
  }

  struct Read {
    std::string band, title;
    const render::Drawing* table = nullptr;
    std::vector<Value> values;
  };
  // Every row of the connection.
  std::vector<Read> ReadAll(CompareConnection& c) {
    const std::vector<ColumnDef> columns = c.Columns();
    std::vector<Read> rows;
    while (!c.Eof()) {
      RowWriter w;
      c.GetRow(w);
      Read r;
      r.values = w.Take();
      // The drawings are shared: they outlive the row that looks them up.
      const Row row(&columns, r.values);
      r.band = std::string(row.String("FieldRowBand"));
      r.title = std::string(row.String("FieldCmpTitle"));
      r.table = row.Graphic("BMCompare");
      rows.push_back(std::move(r));
      if (rows.size() > 1000) break;
    }
    return rows;
  }

  static const render::TableLine& LineOf(const render::Drawing* d) {
    return std::get<render::TableDrawing>(d->Content).Lines.at(0);
  }

  Tdatalogger today, before;
  TlistaStandard standards;
  TListaOscLocalFI oscillators;
  LimitFile shipped = ShippedLimitFile();
  MeasureContext context{standards, oscillators, &DefaultLimitSet(shipped)};
  VisitComparison comparison;
  MeasureItems items;
  MeasureConnection measures;
};

TEST_F(SampleComparison, EachGroupsComparisonFollowsItsMeasurements) {
  CompareConnection c(measures, comparison);
  const std::vector<ColumnDef> columns = c.Columns();
  const std::vector<ColumnDef> measure_columns = measures.Columns();
  ASSERT_EQ(columns.size(), measure_columns.size() + 3);
  EXPECT_EQ(columns[measure_columns.size()].name, "FieldRowBand");
  EXPECT_EQ(columns.back().type, ColumnType::Graphic);

  const std::vector<Read> rows = ReadAll(c);
  std::vector<std::string> bands;
  for (const Read& r : rows) bands.push_back(r.band);
  std::vector<std::string> expected(9, "");
  expected.push_back("compare_header");
  expected.insert(expected.end(), 9, "compare");
  expected.insert(expected.end(), 8, "");
  expected.push_back("compare_header");
  expected.insert(expected.end(), 9, "compare");  // 8 pairs and the C40 of the earlier visit
  EXPECT_EQ(bands, expected);
  ASSERT_EQ(rows.size(), expected.size());

  // A measurement's row as MeasureConnection writes it, the comparison's columns empty.
  EXPECT_EQ(std::get<std::string>(rows[0].values[0]).find("TORRE_NORD") != std::string::npos, true);
  EXPECT_EQ(rows[0].table, nullptr);
  // The heading: its title and the column headers in bold, a rule under them.
  EXPECT_EQ(rows[9].title, "Confronto 14/03/2006 → 03/05/2007: TORRE_NORD");
  EXPECT_EQ(std::get<std::string>(rows[9].values[0]), "");
  ASSERT_NE(rows[9].table, nullptr);
  // Two lines: each value's name and unit over its three columns, then the visits; the title
  // says which visits they are.
  const render::TableDrawing& header = std::get<render::TableDrawing>(rows[9].table->Content);
  ASSERT_EQ(header.Lines.size(), 2u);
  EXPECT_TRUE(header.Lines[0].Bold);
  EXPECT_TRUE(header.RuleBelow);
  EXPECT_EQ(header.Lines[0].Cells, (std::vector<std::string>{"Punto di misura", "", "", "Livello (dBuV)", "", "",
                                                             "C/N (dB)", "", "", "MER (dB)", "", "", "BER (a)", "", "",
                                                             "Esito", "", ""}));
  EXPECT_EQ(header.Lines[1].Cells, (std::vector<std::string>{"", "Canale", "Tipo", "prima", "oggi", "Δ", "prima",
                                                             "oggi", "Δ", "prima", "oggi", "Δ", "prima", "oggi", "Δ",
                                                             "prima", "oggi", "Variazione"}));
  // The lines as on the tab, marks in colour: C56 turned to FAIL in red, S31 to PASS in green.
  const render::TableLine& weak = LineOf(rows[14].table);
  EXPECT_EQ(weak.Cells[1], "C56");
  EXPECT_EQ(weak.Cells[3], "52.00");  // the numbers alone: the header names the units
  EXPECT_EQ(weak.Cells[5], "-24.00");
  EXPECT_EQ(weak.Cells[12], "8.9E-07");
  EXPECT_EQ(weak.Cells[14], "10^0.0");
  EXPECT_EQ(weak.Cells.back(), "PASS → FAIL ↓");
  EXPECT_EQ(weak.Colour, QColor(Qt::red));
  EXPECT_EQ(LineOf(rows[16].table).Cells[1], "S31");
  EXPECT_EQ(LineOf(rows[16].table).Colour, QColor(0, 128, 0));
  EXPECT_EQ(LineOf(rows[10].table).Colour, QColor(0, 0, 0));  // E5: nothing changed
  EXPECT_EQ(rows[27].title, "Confronto 14/03/2006 → 03/05/2007: HOTEL_LAGO");
  EXPECT_EQ(LineOf(rows.back().table).Cells.back(), "solo prima");
}

TEST_F(SampleComparison, AGroupWithNothingComparedGetsNoHeading) {
  VisitComparison none;  // no rows at all
  CompareConnection c(measures, none);
  for (const Read& r : ReadAll(c)) EXPECT_EQ(r.band, "");
}

TEST_F(SampleComparison, ThePdfPrintsTheComparisonAfterTheGroupsMeasurements) {
  if (!HasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  test::TempDir dir;
  const std::string pdf = dir / "compared.pdf";
  HeaderConnection header;
  header.SetDatalogger(today);
  SummaryConnection summary;
  summary.SetMeasures(items, context);
  CompareConnection detail(measures, comparison);
  const ReportDefinition def = ReadReportDefinition(KYP_SOURCE_DIR "/report/KYP.rav");
  WriteReportPdf(def, header, detail, pdf, {}, {&summary, {}});
  const std::string text = Output("pdftotext '" + pdf + "' -");
  const std::string heading = "Confronto 14/03/2006 → 03/05/2007: ";
  const std::size_t torre = text.find(heading + "TORRE_NORD"), hotel = text.find(heading + "HOTEL_LAGO");
  ASSERT_NE(torre, std::string::npos) << text;
  ASSERT_NE(hotel, std::string::npos);
  // TORRE_NORD's comparison comes after its last measurement and before HOTEL_LAGO's first.
  EXPECT_GT(torre, text.rfind("Gruppo: TORRE_NORD"));
  EXPECT_LT(torre, text.find("Gruppo: HOTEL_LAGO"));
  EXPECT_GT(hotel, text.rfind("Gruppo: HOTEL_LAGO"));
  for (const char* expected : {"PASS → FAIL ↓", "FAIL → PASS ↓", "-24.00", "solo prima", "Livello (dBuV)", "Δ"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;

  // A definition without the comparison's bands passes their rows over: every measurement
  // still prints, each in its place.
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(text, "Punto di misura: "), 17);
  ReportDefinition bare = def;
  bare.compare_header.reset();
  bare.compare.reset();
  const std::string bare_pdf = dir / "bare.pdf";
  HeaderConnection bare_header;
  measures.RowCursor = 0;
  summary.RowCursor = 0;
  CompareConnection bare_detail(measures, comparison);
  WriteReportPdf(bare, bare_header, bare_detail, bare_pdf, {}, {&summary, {}});
  const std::string bare_text = Output("pdftotext '" + bare_pdf + "' -");
  EXPECT_EQ(bare_text.find("Confronto"), std::string::npos);
  EXPECT_EQ(count(bare_text, "Punto di misura: "), 17);
  EXPECT_LT(bare_text.rfind("Gruppo: TORRE_NORD"), bare_text.find("Gruppo: HOTEL_LAGO"));

  // The same definition without a comparison prints no heading.
  const std::string plain_pdf = dir / "plain.pdf";
  HeaderConnection plain_header;
  measures.RowCursor = 0;
  summary.RowCursor = 0;
  WriteReportPdf(def, plain_header, measures, plain_pdf, {}, {&summary, {}});
  EXPECT_EQ(Output("pdftotext '" + plain_pdf + "' -").find("Confronto"), std::string::npos);
}

}  // namespace
}  // namespace kyp::report
