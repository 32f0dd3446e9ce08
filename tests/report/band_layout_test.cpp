#include "report/band_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "files/text.h"

namespace kyp::report {
namespace {

// Paper 100 mm high with 10 mm margins: 80 mm to print on, the footer's top at 80.
// Page 1: header 10..30, details at 30 and 55 (the second ends exactly on the footer);
// later pages: details at 10, 35, and one at 60 would cross the footer. Without a footer,
// the bottom margin (90) is the limit.
ReportDefinition Small(bool header = true, bool footer = true) {
  ReportDefinition def;
  def.page_width = 100;
  def.page_height = 100;
  def.margin_left = def.margin_top = def.margin_right = def.margin_bottom = 10;
  if (header) def.header = Band{20, {}};
  def.detail = Band{25, {}};
  if (footer) def.footer = Band{10, {}};
  return def;
}

// Small with a summary table: column header 5, rows 10, total 8.
ReportDefinition WithSummary(bool column_header = true, bool total = true) {
  ReportDefinition def = Small();
  def.summary = Band{10, {}};
  if (column_header) def.summary_header = Band{5, {}};
  if (total) def.summary_total = Band{8, {}};
  return def;
}

std::vector<int> DetailsPerPage(const std::vector<PlacedBand>& bands) {
  std::map<int, int> count;
  for (const PlacedBand& b : bands)
    if (b.kind == BandKind::Detail) ++count[b.page];
  std::vector<int> out;
  for (auto [page, n] : count) out.push_back(n);
  return out;
}

double HeightOf(const ReportDefinition& def, BandKind kind) { return def.band(kind) ? def.band(kind)->height : 0; }

// What every layout must keep: pages run forward, one footer per page at its place, no band
// across the footer, rows of each kind in order.
void ExpectSound(const ReportDefinition& def, const ReportLayout& layout) {
  int page = 1, footers = 0;
  std::map<BandKind, int> next_row;
  const double footer_top = def.page_height - def.margin_bottom - HeightOf(def, BandKind::Footer);
  for (const PlacedBand& b : layout.bands) {
    EXPECT_GE(b.page, page) << "pages run forward";
    page = b.page;
    if (b.kind == BandKind::Footer) {
      EXPECT_EQ(b.page, ++footers);
      EXPECT_DOUBLE_EQ(b.top, footer_top);
      continue;
    }
    EXPECT_GE(b.top, def.margin_top - 1e-9);
    EXPECT_LE(b.top + HeightOf(def, b.kind), footer_top + 1e-9) << BandPath(b.kind) << " row " << b.row;
    if (b.kind == BandKind::Detail || b.kind == BandKind::Summary) {
      EXPECT_EQ(b.row, next_row[b.kind]++);
    }
  }
  EXPECT_EQ(page, layout.pages);
  EXPECT_EQ(footers, def.footer ? layout.pages : 0);
}

TEST(BandLayoutTest, RowsPerPage) {
  struct Case {
    bool header, footer;
    int rows;
    std::vector<int> per_page;
    int pages;
  } cases[] = {
      {true, true, 0, {}, 1},         {true, true, 1, {1}, 1},       {true, true, 2, {2}, 1},
      {true, true, 3, {2, 1}, 2},     {true, true, 4, {2, 2}, 2},    {true, true, 7, {2, 2, 2, 1}, 4},
      {false, true, 3, {2, 1}, 2},    {false, false, 3, {3}, 1},     {true, false, 6, {2, 3, 1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "header " << c.header << " footer " << c.footer << " rows " << c.rows);
    const ReportDefinition def = Small(c.header, c.footer);
    const ReportLayout layout = LayOutReport(def, {0, c.rows});
    EXPECT_EQ(DetailsPerPage(layout.bands), c.per_page);
    EXPECT_EQ(layout.pages, c.pages);
    ExpectSound(def, layout);
  }
}

TEST(BandLayoutTest, PlacesBandsInOrderAndNeverAcrossTheFooter) {
  const ReportDefinition def = Small();
  const ReportLayout layout = LayOutReport(def, {0, 9});
  ASSERT_FALSE(layout.bands.empty());
  EXPECT_EQ(layout.bands.front().kind, BandKind::Header);
  EXPECT_DOUBLE_EQ(layout.bands.front().top, 10);
  EXPECT_EQ(layout.bands.back().kind, BandKind::Footer);
  ExpectSound(def, layout);
}

// The tops of the bands of one kind on one page.
std::vector<double> Tops(const ReportLayout& layout, BandKind kind, int page) {
  std::vector<double> tops;
  for (const PlacedBand& b : layout.bands)
    if (b.kind == kind && b.page == page) tops.push_back(b.top);
  return tops;
}

TEST(BandLayoutTest, TheSummaryBreaksAcrossPagesWithItsColumnHeaderRepeated) {
  const ReportDefinition def = WithSummary();
  // Page 1: header 10..30, column header 30, rows 35..75 (4); page 2: column header 10, rows
  // 15..75 (6); page 3: column header 10, rows 15, 25, the total at 35, details from 43.
  const ReportLayout layout = LayOutReport(def, {12, 3});
  ExpectSound(def, layout);
  EXPECT_EQ(Tops(layout, BandKind::SummaryHeader, 1), (std::vector<double>{30}));
  EXPECT_EQ(Tops(layout, BandKind::Summary, 1), (std::vector<double>{35, 45, 55, 65}));
  EXPECT_EQ(Tops(layout, BandKind::SummaryHeader, 2), (std::vector<double>{10}));
  EXPECT_EQ(Tops(layout, BandKind::Summary, 2), (std::vector<double>{15, 25, 35, 45, 55, 65}));
  EXPECT_EQ(Tops(layout, BandKind::SummaryHeader, 3), (std::vector<double>{10}));
  EXPECT_EQ(Tops(layout, BandKind::Summary, 3), (std::vector<double>{15, 25}));
  EXPECT_EQ(Tops(layout, BandKind::SummaryTotal, 3), (std::vector<double>{35}));
  EXPECT_EQ(Tops(layout, BandKind::Detail, 3), (std::vector<double>{43}));
  EXPECT_EQ(Tops(layout, BandKind::Detail, 4), (std::vector<double>{10, 35}));
  EXPECT_EQ(layout.pages, 4);
}

TEST(BandLayoutTest, SummaryEdges) {
  struct Case {
    const char* name;
    ReportDefinition def;
    RowCounts rows;
    std::map<BandKind, std::vector<std::pair<int, double>>> expected;  // (page, top) per kind
  };
  ReportDefinition tall_header = WithSummary();
  tall_header.header = Band{62, {}};  // the column header would fit at 72, a row after it not
  ReportDefinition no_column_header = WithSummary(false);
  ReportDefinition no_total = WithSummary(true, false);
  ReportDefinition own_pages = WithSummary();
  own_pages.summary->new_page = true;
  own_pages.detail->new_page = true;
  const Case cases[] = {
      {"no rows: neither column header nor total", WithSummary(), {0, 1},
       {{BandKind::SummaryHeader, {}}, {BandKind::Summary, {}}, {BandKind::SummaryTotal, {}},
        {BandKind::Detail, {{1, 30}}}}},
      {"the column header never stands alone", tall_header, {1, 0},
       {{BandKind::SummaryHeader, {{2, 10}}}, {BandKind::Summary, {{2, 15}}}, {BandKind::SummaryTotal, {{2, 25}}}}},
      {"a total that does not fit goes on alone", WithSummary(), {4, 0},
       {{BandKind::SummaryHeader, {{1, 30}}}, {BandKind::SummaryTotal, {{2, 10}}}}},
      {"without a column header rows simply go on", no_column_header, {5, 0},
       {{BandKind::Summary, {{1, 30}, {1, 40}, {1, 50}, {1, 60}, {1, 70}}}, {BandKind::SummaryTotal, {{2, 10}}}}},
      {"without a total the details follow the last row", no_total, {1, 1},
       {{BandKind::Summary, {{1, 35}}}, {BandKind::Detail, {{1, 45}}}}},
      {"summary and details each start a page", own_pages, {1, 1},
       {{BandKind::SummaryHeader, {{2, 10}}}, {BandKind::SummaryTotal, {{2, 25}}}, {BandKind::Detail, {{3, 10}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportLayout layout = LayOutReport(c.def, c.rows);
    ExpectSound(c.def, layout);
    for (const auto& [kind, expected] : c.expected) {
      std::vector<std::pair<int, double>> placed;
      for (const PlacedBand& b : layout.bands)
        if (b.kind == kind) placed.emplace_back(b.page, b.top);
      EXPECT_EQ(placed, expected) << BandPath(kind);
    }
  }
}

// ---- items ----------------------------------------------------------------------------------

// A fixed pitch: every character 0.2 mm per point of font size, lines 0.5 mm per point.
class PitchMetrics : public TextMetrics {
 public:
  double Width(std::string_view text, double font_size, bool) const override {
    return static_cast<double>(CharCount(text)) * 0.2 * font_size;
  }
  double LineHeight(double font_size, bool) const override { return 0.5 * font_size; }
};

// Text widths at 10 points: 2 mm a character.
double Width10(std::string_view text) { return static_cast<double>(CharCount(text)) * 2; }

TEST(WrapTextTest, BreaksAtBlanksAndElidesWholeWords) {
  struct Case {
    const char* name;
    const char* text;
    double width;
    int max_lines;
    std::vector<std::string> lines;
  } cases[] = {
      {"fits", "Verifica completa", 40, 2, {"Verifica completa"}},
      {"wraps at the last blank that fits", "Verifica di tutte le prese", 30, 3, {"Verifica di", "tutte le prese"}},
      {"the last line that does not fit loses whole words",
       "Verifica completa di tutte le prese dopo il rifacimento", 40, 2, {"Verifica completa di", "tutte le prese dopo…"}},
      {"one line: elided, never cut mid-word", "Verifica di tutte le prese", 30, 1, {"Verifica di…"}},
      {"a word wider than the box is cut with the ellipsis", "Rifacimentodelladorsale e altro", 20, 2,
       {"Rifacimen…", "e altro"}},
      {"line breaks start new lines, blank lines stay", "Riga uno\n\nRiga tre\n", 40, 4, {"Riga uno", "", "Riga tre"}},
      {"blanks at the end dropped, at the start kept", "  rientro   ", 40, 1, {"  rientro"}},
      {"characters, not bytes", "perché già così", 14, 3, {"perché", "già", "così"}},
      {"empty", "", 40, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = WrapText(c.text, c.width, c.max_lines, Width10);
    EXPECT_EQ(lines, c.lines);
    for (const std::string& line : lines) EXPECT_LE(Width10(line), c.width) << line;
  }
}

TEST(PageNumberTextTest, PageAndPages) {
  EXPECT_EQ(PageNumberText("Pagina %p di %t", {3, 9}), "Pagina 3 di 9");
  EXPECT_EQ(PageNumberText("Pagina %p", {3, 9}), "Pagina 3");
  EXPECT_EQ(PageNumberText("100% %x %", {1, 2}), "100% %x %");
}

const std::vector<ColumnDef> kColumns = {
    {"Value", ColumnType::String, 40, "", ""}, {"Mark", ColumnType::String, 2, "", ""},
    {"Colour", ColumnType::String, 7, "", ""}, {"Picture", ColumnType::Graphic, 50, "", ""}};

// A drawing the layout only tells apart from none; it is never painted here.
DrawingPtr SomeDrawing() {
  static const char stand_in = 0;
  return DrawingPtr(reinterpret_cast<const render::Drawing*>(&stand_in), [](const render::Drawing*) {});
}

Row MakeRow(std::string value, std::string mark, std::string colour, bool picture) {
  return Row(&kColumns, {std::move(value), std::move(mark), std::move(colour),
                         picture ? SomeDrawing() : DrawingPtr()});
}

BandItem FieldItem(std::string column, double x, double y, double width, double height) {
  BandItem item;
  item.kind = ItemKind::Field;
  item.column = std::move(column);
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  item.font_size = 10;
  return item;
}

ReportDefinition Page() {
  ReportDefinition def;
  def.margin_left = 15;
  return def;
}

constexpr Rgb kRed{0xC8, 0x1E, 0x1E};
constexpr Rgb kGreen{0x1E, 0x8C, 0x3A};

TEST(LayOutBandTest, BoxesStayWhereTheDefinitionPutsThemWhateverIsEmpty) {
  Band band{50, {}};
  band.items.push_back(FieldItem("Value", 0, 0, 60, 5));
  band.items.push_back(FieldItem("Mark", 0, 5, 60, 5));
  BandItem picture;
  picture.kind = ItemKind::Image;
  picture.column = "Picture";
  picture.x = 70;
  picture.width = 40;
  picture.height = 30;
  picture.empty_text = "nessuna immagine";
  band.items.push_back(picture);
  BandItem spectrum = picture;
  spectrum.x = 115;
  spectrum.empty_text.clear();
  band.items.push_back(spectrum);
  const PitchMetrics metrics;

  const BandPaint full = LayOutBand(Page(), band, 100, MakeRow("Livello", "HI", "", true), {}, metrics);
  const BandPaint empty = LayOutBand(Page(), band, 100, MakeRow("", "", "", false), {}, metrics);
  ASSERT_EQ(full.texts.size(), 2u);
  ASSERT_EQ(empty.texts.size(), 3u);  // the two fields, then the empty box's text
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(full.texts[i].box, empty.texts[i].box);
  EXPECT_EQ(full.texts[1].box, (Box{15, 105, 60, 5}));

  const Box picture_box{85, 100, 40, 30};
  ASSERT_EQ(full.images.size(), 2u);
  EXPECT_EQ(full.images[0].box, picture_box);
  EXPECT_TRUE(full.shapes.empty());
  // An absent picture: its own box framed with the text, never the next image moved into it.
  ASSERT_EQ(empty.shapes.size(), 1u);
  EXPECT_EQ(empty.shapes[0].kind, ShapeKind::Frame);
  EXPECT_EQ(empty.shapes[0].box, picture_box);
  EXPECT_EQ(empty.texts[2].box, picture_box);
  EXPECT_EQ(empty.texts[2].text, "nessuna immagine");
  EXPECT_EQ(empty.texts[2].align, Align::Center);
  // Without an empty text the box is left to the painter, which paints nothing for no image.
  ASSERT_EQ(empty.images.size(), 1u);
  EXPECT_EQ(empty.images[0].box, (Box{130, 100, 40, 30}));
  EXPECT_EQ(full.images[1].box, empty.images[0].box);
}

TEST(LayOutBandTest, ColourFromItsColumnOrTheItemsOwn) {
  struct Case {
    const char* name;
    std::string color_column;
    std::string value;
    Rgb expected;
  } cases[] = {
      {"the column's colour", "Colour", "#C81E1E", kRed},
      {"lower-case digits", "Colour", "#1e8c3a", kGreen},
      {"an empty value keeps the item's", "Colour", "", kGreen},
      {"a value that is no colour keeps the item's", "Colour", "rosso", kGreen},
      {"no colour column", "", "#C81E1E", kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Band band{10, {FieldItem("Value", 0, 0, 60, 5)}};
    band.items[0].color = kGreen;
    band.items[0].color_column = c.color_column;
    const BandPaint paint = LayOutBand(Page(), band, 0, MakeRow("FAIL", "", c.value, false), {}, PitchMetrics());
    ASSERT_EQ(paint.texts.size(), 1u);
    EXPECT_EQ(paint.texts[0].color, c.expected);
  }
}

TEST(LayOutBandTest, TheSuffixFollowsTheValueInItsOwnColour) {
  struct Case {
    const char* name;
    Align align;
    std::string mark;
    std::vector<std::pair<std::string, double>> pieces;  // text and left edge
  } cases[] = {
      // "Livello: 56.50 dBuV" is 19 characters, 38 mm; the blank after it 2 mm.
      {"left", Align::Left, "LO", {{"Livello: 56.50 dBuV", 15}, {"LO", 15 + 38 + 2}}},
      {"right: both together against the right edge", Align::Right, "LO",
       {{"Livello: 56.50 dBuV", 15 + 60 - 44}, {"LO", 15 + 60 - 4}}},
      {"centred", Align::Center, "HI", {{"Livello: 56.50 dBuV", 15 + 8}, {"HI", 15 + 8 + 40}}},
      {"no mark: the text as it is", Align::Left, "", {{"Livello: 56.50 dBuV   ", 15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Band band{10, {FieldItem("Value", 0, 0, 60, 5)}};
    band.items[0].suffix_column = "Mark";
    band.items[0].suffix_color = kRed;
    band.items[0].align = c.align;
    const BandPaint paint =
        LayOutBand(Page(), band, 0, MakeRow("Livello: 56.50 dBuV   ", c.mark, "", false), {}, PitchMetrics());
    ASSERT_EQ(paint.texts.size(), c.pieces.size());
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_EQ(paint.texts[i].text, c.pieces[i].first);
      EXPECT_DOUBLE_EQ(paint.texts[i].box.x, c.pieces[i].second);
      EXPECT_DOUBLE_EQ(paint.texts[i].box.x + paint.texts[i].box.width, 75) << "cut at the item's right edge";
    }
    EXPECT_EQ(paint.texts.back().color, c.mark.empty() ? kBlack : kRed);
  }
}

TEST(LayOutBandTest, ABadgeFillsItsBoxInTheRowsColour) {
  Band band{10, {FieldItem("Value", 20, 2, 20, 6)}};
  band.items[0].badge = true;
  band.items[0].align = Align::Center;
  band.items[0].color_column = "Colour";
  const BandPaint fail = LayOutBand(Page(), band, 50, MakeRow("FAIL", "", "#C81E1E", false), {}, PitchMetrics());
  ASSERT_EQ(fail.shapes.size(), 1u);
  EXPECT_EQ(fail.shapes[0].kind, ShapeKind::Badge);
  EXPECT_EQ(fail.shapes[0].box, (Box{35, 52, 20, 6}));
  EXPECT_EQ(fail.shapes[0].color, kRed);
  ASSERT_EQ(fail.texts.size(), 1u);
  EXPECT_EQ(fail.texts[0].box, fail.shapes[0].box);
  EXPECT_EQ(fail.texts[0].color, kWhite);
  // Nothing judged: no badge at all.
  const BandPaint none = LayOutBand(Page(), band, 50, MakeRow("", "", "", false), {}, PitchMetrics());
  EXPECT_TRUE(none.shapes.empty());
  EXPECT_TRUE(none.texts.empty());
}

TEST(LayOutBandTest, AWrappedTextRunsDownItsBoxLineByLine) {
  // 10 points: lines of 5 mm, so a box 12 mm high holds two.
  Band band{20, {FieldItem("Value", 0, 0, 40, 12)}};
  band.items[0].wrap = true;
  const BandPaint paint = LayOutBand(
      Page(), band, 0, MakeRow("Verifica completa di tutte le prese dopo il rifacimento", "", "", false), {},
      PitchMetrics());
  ASSERT_EQ(paint.texts.size(), 2u);
  EXPECT_EQ(paint.texts[0].text, "Verifica completa di");
  EXPECT_EQ(paint.texts[0].box, (Box{15, 0, 40, 5}));
  EXPECT_EQ(paint.texts[1].text, "tutte le prese dopo…");
  EXPECT_EQ(paint.texts[1].box, (Box{15, 5, 40, 5}));
}

TEST(LayOutBandTest, PageNumberItemsCountThePages) {
  BandItem item;
  item.kind = ItemKind::PageNumber;
  item.text = "Pagina %p di %t";
  item.width = 50;
  item.height = 5;
  const Band band{8, {item}};
  const BandPaint paint = LayOutBand(Page(), band, 280, Row(), {3, 9}, PitchMetrics());
  ASSERT_EQ(paint.texts.size(), 1u);
  EXPECT_EQ(paint.texts[0].text, "Pagina 3 di 9");
}

// A comparison's heading and lines take a detail row's place at their own heights; the heading
// never stays at a page's foot without its first line.
TEST(BandLayoutTest, AComparisonsHeadingKeepsItsFirstLine) {
  ReportDefinition def = Small();
  def.compare_header = Band{20, {}};
  def.compare = Band{10, {}};
  BandPlacer placer(def);
  placer.Start();
  EXPECT_DOUBLE_EQ(placer.NextDetail().back().top, 30);  // 30..55
  // 55..75 would fit alone, but not with a line after it.
  const std::vector<PlacedBand> heading = placer.NextDetail(BandKind::CompareHeader);
  ASSERT_EQ(heading.size(), 2u);
  EXPECT_EQ(heading[0].kind, BandKind::Footer);
  EXPECT_EQ(heading[1].kind, BandKind::CompareHeader);
  EXPECT_EQ(heading[1].page, 2);
  EXPECT_DOUBLE_EQ(heading[1].top, 10);
  EXPECT_EQ(heading[1].row, 1);
  std::vector<double> tops;
  for (int i = 0; i < 6; ++i) {
    const std::vector<PlacedBand> line = placer.NextDetail(BandKind::Compare);
    EXPECT_EQ(line.back().kind, BandKind::Compare);
    tops.push_back(line.back().page * 100 + line.back().top);
  }
  // Lines at 30..70 on page 2, and the sixth after the footer at 80 on page 3.
  EXPECT_EQ(tops, (std::vector<double>{230, 240, 250, 260, 270, 310}));
  EXPECT_DOUBLE_EQ(placer.NextDetail().back().top, 20);  // the next group's measurement

  // A definition without the comparison's bands places nothing for them; the rows still count.
  const ReportDefinition small = Small();
  BandPlacer plain(small);
  plain.Start();
  EXPECT_TRUE(plain.NextDetail(BandKind::CompareHeader).empty());
  EXPECT_TRUE(plain.NextDetail(BandKind::Compare).empty());
  EXPECT_EQ(plain.NextDetail().back().row, 2);
}

}  // namespace
}  // namespace kyp::report
