#include "report/band_layout.h"

#include <gtest/gtest.h>

#include <map>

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

std::vector<int> DetailsPerPage(const std::vector<PlacedBand>& bands) {
  std::map<int, int> count;
  for (const PlacedBand& b : bands)
    if (b.kind == BandKind::Detail) ++count[b.page];
  std::vector<int> out;
  for (auto [page, n] : count) out.push_back(n);
  return out;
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
    const std::vector<PlacedBand> bands = LayOutReport(Small(c.header, c.footer), c.rows);
    EXPECT_EQ(DetailsPerPage(bands), c.per_page);
    int footers = 0, last_page = 1;
    for (const PlacedBand& b : bands) {
      if (b.kind == BandKind::Footer) {
        EXPECT_EQ(b.page, ++footers);
      }
      last_page = std::max(last_page, b.page);
    }
    EXPECT_EQ(last_page, c.pages);
    EXPECT_EQ(footers, c.footer ? c.pages : 0);
  }
}

TEST(BandLayoutTest, PlacesBandsInOrderAndNeverAcrossTheFooter) {
  const ReportDefinition def = Small();
  const std::vector<PlacedBand> bands = LayOutReport(def, 9);
  ASSERT_FALSE(bands.empty());
  EXPECT_EQ(bands.front().kind, BandKind::Header);
  EXPECT_DOUBLE_EQ(bands.front().top, 10);
  int next_row = 0, page = 1;
  for (const PlacedBand& b : bands) {
    EXPECT_GE(b.page, page) << "pages run forward";
    page = b.page;
    if (b.kind == BandKind::Footer) {
      EXPECT_DOUBLE_EQ(b.top, 80);
    }
    if (b.kind != BandKind::Detail) continue;
    EXPECT_EQ(b.row, next_row++);
    EXPECT_GE(b.top, b.page == 1 ? 30 : 10);
    EXPECT_LE(b.top + 25, 80 + 1e-9) << "row " << b.row << " split by the footer";
  }
  EXPECT_EQ(next_row, 9);
  EXPECT_EQ(bands.back().kind, BandKind::Footer);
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
