#include "report/report_definition.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace kyp::report {
namespace {

using nlohmann::json;

// The smallest sound definition; each damage below changes one thing in it.
json Sound() {
  return json::parse(R"({
    "page": {"size": "A4", "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
    "bands": {
      "header": {"height": 20, "items": [{"field": "FieldModelKYP", "x": 0, "y": 0, "width": 100, "height": 6}]},
      "detail": {"height": 50, "items": [
        {"field": "FieldMedGrp", "x": 0, "y": 0, "width": 60, "height": 4, "font_size": 8, "bold": true},
        {"image": "BMPImg", "x": 70, "y": 0, "width": 60, "height": 45}]},
      "footer": {"height": 8, "items": [{"page_number": "Pagina %p", "x": 0, "y": 0, "width": 190, "height": 8,
                                         "align": "right"}]}
    }
  })");
}

TEST(ReportDefinitionTest, ReadsTheSoundDefinition) {
  const ReportDefinition def = ParseReportDefinition(Sound().dump(), "KYP.rav");
  EXPECT_DOUBLE_EQ(def.page_width, 210);
  EXPECT_DOUBLE_EQ(def.page_height, 297);
  EXPECT_DOUBLE_EQ(def.PrintableWidth(), 190);
  ASSERT_TRUE(def.detail && def.header && def.footer);
  ASSERT_EQ(def.detail->items.size(), 2u);
  const BandItem& field = def.detail->items[0];
  EXPECT_EQ(field.kind, ItemKind::Field);
  EXPECT_EQ(field.column, "FieldMedGrp");
  EXPECT_DOUBLE_EQ(field.font_size, 8);
  EXPECT_TRUE(field.bold);
  EXPECT_EQ(def.detail->items[1].kind, ItemKind::Image);
  EXPECT_EQ(def.footer->items[0].kind, ItemKind::PageNumber);
  EXPECT_EQ(def.footer->items[0].text, "Pagina %p");
  EXPECT_EQ(def.footer->items[0].align, Align::Right);
  EXPECT_EQ(def.header->items[0].align, Align::Left);
}

// Sound plus every key the summary table, the colours, the marks and the empty boxes brought.
json WithNewKeys() {
  json j = Sound();
  j["bands"]["summary"] = json::parse(R"({
    "height": 4, "new_page": false,
    "column_header": {"height": 5, "items": [{"text": "Gruppo", "x": 0, "y": 0, "width": 30, "height": 5}]},
    "items": [{"field": "FieldSumGrp", "x": 0, "y": 0, "width": 30, "height": 4, "color_column": "FieldSumColor"}],
    "total": {"height": 6, "items": [{"field": "FieldFailCount", "x": 0, "y": 0, "width": 90, "height": 6,
                                      "wrap": true}]}
  })");
  json& items = j["bands"]["detail"]["items"];
  items[0]["suffix"] = "FieldMedMark1";
  items[0]["suffix_color"] = "#C81E1E";
  items[0]["color"] = "#202020";
  items[1]["empty_text"] = "nessuna immagine";
  items.push_back(json::parse(R"({"field": "FieldMedVerdict", "x": 0, "y": 46, "width": 20, "height": 4,
                                  "badge": true, "color_column": "FieldMedVerdictColor"})"));
  j["bands"]["detail"]["new_page"] = true;
  j["bands"]["detail"]["bookmarks"] = {"FieldMedGroupName", "FieldMedPointName"};
  j["bands"]["footer"]["items"][0]["page_number"] = "Pagina %p di %t";
  return j;
}

TEST(ReportDefinitionTest, ReadsTheNewKeys) {
  const ReportDefinition def = ParseReportDefinition(WithNewKeys().dump(), "KYP.rav");
  ASSERT_TRUE(def.summary && def.summary_header && def.summary_total);
  EXPECT_DOUBLE_EQ(def.summary->height, 4);
  EXPECT_FALSE(def.summary->new_page);
  EXPECT_EQ(def.summary_header->items[0].text, "Gruppo");
  EXPECT_EQ(def.summary->items[0].color_column, "FieldSumColor");
  EXPECT_TRUE(def.summary_total->items[0].wrap);
  const BandItem& line = def.detail->items[0];
  EXPECT_EQ(line.suffix_column, "FieldMedMark1");
  EXPECT_EQ(line.suffix_color, (Rgb{0xC8, 0x1E, 0x1E}));
  EXPECT_EQ(line.color, (Rgb{0x20, 0x20, 0x20}));
  EXPECT_EQ(def.detail->items[1].empty_text, "nessuna immagine");
  EXPECT_TRUE(def.detail->items[2].badge);
  EXPECT_TRUE(def.detail->new_page);
  EXPECT_EQ(def.detail->bookmark_columns, (std::vector<std::string>{"FieldMedGroupName", "FieldMedPointName"}));
  // Without the keys: black, no suffix, no badge, no wrapping, no empty text, no summary.
  const ReportDefinition old = ParseReportDefinition(Sound().dump(), "KYP.rav");
  EXPECT_FALSE(old.summary || old.summary_header || old.summary_total);
  EXPECT_FALSE(old.detail->new_page);
  EXPECT_TRUE(old.detail->bookmark_columns.empty());
  for (const BandItem& item : old.detail->items) {
    EXPECT_EQ(item.color, kBlack);
    EXPECT_TRUE(item.color_column.empty() && item.suffix_column.empty() && item.empty_text.empty());
    EXPECT_FALSE(item.badge || item.wrap);
  }
}

struct Damage {
  const char* name;
  std::function<void(json&)> change;
  const char* where;
  const char* what;
};

TEST(ReportDefinitionTest, DamageNamesFileKeyAndBand) {
  const Damage damages[] = {
      {"no page", [](json& j) { j.erase("page"); }, "page", "missing"},
      {"unknown size", [](json& j) { j["page"]["size"] = "A9"; }, "page.size", "A4, A5, Letter or Legal is expected"},
      {"margins eat the page", [](json& j) { j["page"]["margins"]["left"] = 205; }, "page.margins",
       "the page has no room inside its margins"},
      {"negative margin", [](json& j) { j["page"]["margins"]["top"] = -1; }, "page.margins.top",
       "a number of at least 0 is expected"},
      {"no bands", [](json& j) { j.erase("bands"); }, "bands", "missing"},
      {"band not an object", [](json& j) { j["bands"]["footer"] = 3; }, "bands.footer", "an object is expected"},
      {"band without height", [](json& j) { j["bands"]["detail"].erase("height"); }, "bands.detail.height",
       "missing"},
      {"height as text", [](json& j) { j["bands"]["header"]["height"] = "20"; }, "bands.header.height",
       "a number above 0 is expected"},
      {"items not a list", [](json& j) { j["bands"]["detail"]["items"] = json::object(); }, "bands.detail.items",
       "a list is expected"},
      {"misspelt key", [](json& j) { j["bands"]["detail"]["items"][1]["widht"] = 3; },
       "bands.detail.items[1].widht", "unknown key"},
      {"misspelt band", [](json& j) { j["bands"]["details"] = j["bands"]["detail"]; }, "bands.details",
       "unknown key"},
      {"no content", [](json& j) { j["bands"]["header"]["items"][0].erase("field"); }, "bands.header.items[0]",
       "exactly one of field, image, text, page_number is expected"},
      {"two contents", [](json& j) { j["bands"]["detail"]["items"][1]["text"] = "x"; }, "bands.detail.items[1]",
       "exactly one of field, image, text, page_number is expected"},
      {"column as number", [](json& j) { j["bands"]["detail"]["items"][0]["field"] = 5; },
       "bands.detail.items[0].field", "a text is expected"},
      {"zero width", [](json& j) { j["bands"]["detail"]["items"][0]["width"] = 0; }, "bands.detail.items[0].width",
       "a number above 0 is expected"},
      {"bold as text", [](json& j) { j["bands"]["detail"]["items"][0]["bold"] = "yes"; },
       "bands.detail.items[0].bold", "true or false is expected"},
      {"bad alignment", [](json& j) { j["bands"]["footer"]["items"][0]["align"] = "middle"; },
       "bands.footer.items[0].align", "left, center or right is expected"},
      {"below its band", [](json& j) { j["bands"]["detail"]["items"][1]["y"] = 10; }, "bands.detail.items[1]",
       "the item lies outside its band"},
      {"beyond the margin", [](json& j) { j["bands"]["detail"]["items"][1]["x"] = 140; }, "bands.detail.items[1]",
       "the item lies outside its band"},
      {"detail taller than a page", [](json& j) { j["bands"]["detail"]["height"] = 270; }, "bands",
       "the bands do not fit on one page"},
      // The keys of the summary, the colours, the marks and the empty boxes.
      {"colour by name", [](json& j) { j["bands"]["detail"]["items"][0]["color"] = "red"; },
       "bands.detail.items[0].color", "a colour \"#RRGGBB\" is expected"},
      {"colour too short", [](json& j) { j["bands"]["detail"]["items"][0]["suffix_color"] = "#C81E1"; },
       "bands.detail.items[0].suffix_color", "a colour \"#RRGGBB\" is expected"},
      {"colour column as number", [](json& j) { j["bands"]["summary"]["items"][0]["color_column"] = 1; },
       "bands.summary.items[0].color_column", "a text is expected"},
      {"badge as text", [](json& j) { j["bands"]["detail"]["items"][2]["badge"] = "yes"; },
       "bands.detail.items[2].badge", "true or false is expected"},
      {"wrap as number", [](json& j) { j["bands"]["summary"]["total"]["items"][0]["wrap"] = 1; },
       "bands.summary.total.items[0].wrap", "true or false is expected"},
      {"new page as text", [](json& j) { j["bands"]["detail"]["new_page"] = "true"; }, "bands.detail.new_page",
       "true or false is expected"},
      {"bookmarks not a list", [](json& j) { j["bands"]["detail"]["bookmarks"] = "FieldMedGroupName"; },
       "bands.detail.bookmarks", "a list is expected"},
      {"bookmark column as number", [](json& j) { j["bands"]["detail"]["bookmarks"][1] = 2; },
       "bands.detail.bookmarks[1]", "a text is expected"},
      {"bookmarks on the summary", [](json& j) { j["bands"]["summary"]["bookmarks"] = json::array(); },
       "bands.summary.bookmarks", "unknown key"},
      {"new page on the header", [](json& j) { j["bands"]["header"]["new_page"] = true; }, "bands.header.new_page",
       "unknown key"},
      {"misspelt summary key", [](json& j) { j["bands"]["summary"]["column_headers"] = json::object(); },
       "bands.summary.column_headers", "unknown key"},
      {"column header item outside it", [](json& j) { j["bands"]["summary"]["column_header"]["items"][0]["y"] = 2; },
       "bands.summary.column_header.items[0]", "the item lies outside its band"},
      {"total without items", [](json& j) { j["bands"]["summary"]["total"].erase("items"); },
       "bands.summary.total.items", "missing"},
      {"empty text on a field", [](json& j) { j["bands"]["detail"]["items"][0]["empty_text"] = "-"; },
       "bands.detail.items[0].empty_text", "this kind of item takes no such key"},
      {"suffix on an image", [](json& j) { j["bands"]["detail"]["items"][1]["suffix"] = "FieldMedMark1"; },
       "bands.detail.items[1].suffix", "this kind of item takes no such key"},
      {"colour on an image", [](json& j) { j["bands"]["detail"]["items"][1]["color"] = "#000000"; },
       "bands.detail.items[1].color", "this kind of item takes no such key"},
      {"header and first detail do not fit", [](json& j) {
         j["bands"].erase("summary");
         j["bands"]["detail"]["new_page"] = false;
         j["bands"]["detail"]["height"] = 250;
       }, "bands", "the bands do not fit on one page"},
      {"summary row taller than a page", [](json& j) { j["bands"]["summary"]["height"] = 270; }, "bands",
       "the bands do not fit on one page"},
      {"header and first summary row do not fit", [](json& j) { j["bands"]["header"]["height"] = 265; }, "bands",
       "the bands do not fit on one page"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    json j = WithNewKeys();
    d.change(j);
    try {
      ParseReportDefinition(j.dump(), "/opt/kyp/KYP.rav");
      ADD_FAILURE() << "accepted";
    } catch (const DefinitionError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("The reporting project is damaged:\n\"/opt/kyp/KYP.rav\"\n") +
                                           d.where + ": " + d.what);
    }
  }
}

TEST(ReportDefinitionTest, TextThatIsNoJsonNamesTheFile) {
  for (const char* text : {"", "{\"page\": ", "[1, 2]", "{\"page\": 222e22222}"}) {
    SCOPED_TRACE(text);
    try {
      ParseReportDefinition(text, "/opt/kyp/KYP.rav");
      ADD_FAILURE() << "accepted";
    } catch (const DefinitionError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("The reporting project is damaged:\n\"/opt/kyp/KYP.rav\"\n", 0), 0u)
          << e.what();
    }
  }
}

TEST(ReportDefinitionTest, MissingFileGivesTheMissingProjectMessage) {
  test::TempDir dir;
  const std::string path = dir / "KYP.rav";
  try {
    ReadReportDefinition(path);
    FAIL() << "read";
  } catch (const DefinitionError& e) {
    EXPECT_EQ(std::string(e.what()), "The following reporting project does not exist:\n\"" + path + "\"");
  }
}

TEST(ReportDefinitionTest, TheDefaultIsTheUsersCopyBeforeTheInstalledOneAndNoneListsThePlaces) {
  test::TempDir dir;
  const test::ScopedEnv data_home("XDG_DATA_HOME", dir / "home"), data_dirs("XDG_DATA_DIRS", dir / "system");
  const std::string program = dir.mkdir("prefix/bin");
  try {
    ReadDefaultReportDefinition(program);
    FAIL() << "read";
  } catch (const DefinitionError& e) {
    EXPECT_EQ(std::string(e.what()), "The following reporting project does not exist:\n\"" + dir / "prefix/bin/KYP.rav" +
                                         "\"\n\"" + dir / "home/kyp/KYP.rav" + "\"\n\"" +
                                         dir / "prefix/share/kyp/KYP.rav" + "\"\n\"" + dir / "system/kyp/KYP.rav" + "\"");
  }
  dir.write("system/kyp/KYP.rav", "{");
  dir.write("prefix/share/kyp/KYP.rav", Sound().dump());
  EXPECT_EQ(ReadDefaultReportDefinition(program).file, dir / "prefix/share/kyp/KYP.rav");
  // A damaged copy of the user's own is reported, not passed over for the installed one.
  dir.write("home/kyp/KYP.rav", "{");
  try {
    ReadDefaultReportDefinition(program);
    FAIL() << "read";
  } catch (const DefinitionError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The reporting project is damaged:\n\"" + dir / "home/kyp/KYP.rav" + "\"", 0), 0u)
        << e.what();
  }
}

TEST(ReportDefinitionTest, AFolderInPlaceOfTheFileIsAnErrorWithTheReason) {
  test::TempDir dir;
  const std::string path = dir.mkdir("KYP.rav");
  try {
    ReadReportDefinition(path);
    FAIL() << "read";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read " + path + ": " + std::strerror(EISDIR));
  }
}

TEST(ReportDefinitionTest, ALongHeaderFitsWhenTheSummaryStartsItsOwnPage) {
  json j = WithNewKeys();
  j["bands"]["header"]["height"] = 265;
  j["bands"]["summary"]["new_page"] = true;
  EXPECT_NO_THROW(ParseReportDefinition(j.dump(), "KYP.rav"));
}

TEST(ReportDefinitionTest, ColumnsAreCheckedAgainstTheirConnection) {
  const ReportDefinition def = ParseReportDefinition(Sound().dump(), "KYP.rav");
  const std::vector<ColumnDef> header = {{"FieldModelKYP", ColumnType::String, 80, "", ""}};
  const std::vector<ColumnDef> detail = {{"FieldMedGrp", ColumnType::String, 41, "", ""},
                                         {"BMPImg", ColumnType::Graphic, 50, "", ""}};
  EXPECT_NO_THROW(CheckColumns(def, header, detail));
  struct Case {
    const char* name;
    std::vector<ColumnDef> header, detail;
    const char* message;
  } cases[] = {
      {"header field read from the detail connection", {}, detail,
       "bands.header.items[0].field: no such column in its connection: \"FieldModelKYP\""},
      {"image bound to a text column", header,
       {{"FieldMedGrp", ColumnType::String, 41, "", ""}, {"BMPImg", ColumnType::String, 50, "", ""}},
       "bands.detail.items[1].image: the column holds another kind of value: \"BMPImg\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      CheckColumns(def, c.header, c.detail);
      ADD_FAILURE() << "accepted";
    } catch (const DefinitionError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("The reporting project is damaged:\n\"KYP.rav\"\n") + c.message);
    }
  }
}

TEST(ReportDefinitionTest, SummaryColourAndSuffixColumnsAreCheckedToo) {
  const ReportDefinition def = ParseReportDefinition(WithNewKeys().dump(), "KYP.rav");
  auto text = [](const char* name) { return ColumnDef{name, ColumnType::String, 10, "", ""}; };
  const std::vector<ColumnDef> header = {text("FieldModelKYP"), text("FieldFailCount")};
  const std::vector<ColumnDef> detail = {text("FieldMedGrp"), {"BMPImg", ColumnType::Graphic, 50, "", ""},
                                         text("FieldMedMark1"), text("FieldMedVerdict"),
                                         text("FieldMedVerdictColor"), text("FieldMedGroupName"),
                                         text("FieldMedPointName")};
  const std::vector<ColumnDef> summary = {text("FieldSumGrp"), text("FieldSumColor")};
  EXPECT_NO_THROW(CheckColumns(def, header, detail, summary));
  struct Case {
    const char* name;
    std::vector<ColumnDef> header, detail, summary;
    const char* message;
  } cases[] = {
      {"no summary connection", header, detail, {},
       "bands.summary.items[0].field: no such column in its connection: \"FieldSumGrp\""},
      {"summary colour column missing", header, detail, {text("FieldSumGrp")},
       "bands.summary.items[0].color_column: no such column in its connection: \"FieldSumColor\""},
      {"total reads the header connection", {text("FieldModelKYP")}, detail, summary,
       "bands.summary.total.items[0].field: no such column in its connection: \"FieldFailCount\""},
      {"suffix bound to an image column", header,
       {text("FieldMedGrp"), {"BMPImg", ColumnType::Graphic, 50, "", ""},
        {"FieldMedMark1", ColumnType::Graphic, 50, "", ""}, text("FieldMedVerdict"), text("FieldMedVerdictColor"),
        text("FieldMedGroupName"), text("FieldMedPointName")},
       summary, "bands.detail.items[0].suffix: the column holds another kind of value: \"FieldMedMark1\""},
      {"bookmark column missing", header,
       {text("FieldMedGrp"), {"BMPImg", ColumnType::Graphic, 50, "", ""}, text("FieldMedMark1"),
        text("FieldMedVerdict"), text("FieldMedVerdictColor"), text("FieldMedGroupName")},
       summary, "bands.detail.bookmarks[1]: no such column in its connection: \"FieldMedPointName\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      CheckColumns(def, c.header, c.detail, c.summary);
      ADD_FAILURE() << "accepted";
    } catch (const DefinitionError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("The reporting project is damaged:\n\"KYP.rav\"\n") + c.message);
    }
  }
}

// The comparison's two bands read the detail connection, and only once it carries comparisons.
TEST(ReportDefinitionTest, TheComparisonsBands) {
  json j = Sound();
  j["bands"]["compare_header"] = json::parse(R"({"height": 10, "items": [
      {"field": "FieldCmpTitle", "x": 0, "y": 0, "width": 190, "height": 5},
      {"image": "BMCompare", "x": 0, "y": 5, "width": 190, "height": 5}]})");
  j["bands"]["compare"] = json::parse(R"({"height": 4, "items": [{"image": "BMCompare", "x": 0, "y": 0, "width": 190, "height": 4}]})");
  const ReportDefinition def = ParseReportDefinition(j.dump(), "KYP.rav");
  ASSERT_TRUE(def.compare_header && def.compare);
  EXPECT_DOUBLE_EQ(def.band(BandKind::CompareHeader)->height, 10);
  EXPECT_DOUBLE_EQ(def.band(BandKind::Compare)->height, 4);
  EXPECT_EQ(BandPath(BandKind::CompareHeader), "bands.compare_header");
  EXPECT_EQ(RowBand(""), BandKind::Detail);
  EXPECT_EQ(RowBand("compare_header"), BandKind::CompareHeader);
  EXPECT_EQ(RowBand("compare"), BandKind::Compare);
  EXPECT_EQ(RowBand("nonsense"), BandKind::Detail);

  const std::vector<ColumnDef> header = {{"FieldModelKYP", ColumnType::String, 80, "", ""}};
  std::vector<ColumnDef> detail = {{"FieldMedGrp", ColumnType::String, 41, "", ""},
                                   {"BMPImg", ColumnType::Graphic, 50, "", ""}};
  EXPECT_NO_THROW(CheckColumns(def, header, detail));  // no comparisons: their bands are not read
  detail.push_back({"FieldRowBand", ColumnType::String, 16, "", ""});
  try {
    CheckColumns(def, header, detail);
    ADD_FAILURE() << "accepted";
  } catch (const DefinitionError& e) {
    EXPECT_EQ(std::string(e.what()), "The reporting project is damaged:\n\"KYP.rav\"\n"
                                     "bands.compare_header.items[0].field: no such column in its connection: \"FieldCmpTitle\"");
  }
  detail.push_back({"FieldCmpTitle", ColumnType::String, 80, "", ""});
  detail.push_back({"BMCompare", ColumnType::Graphic, 50, "", ""});
  EXPECT_NO_THROW(CheckColumns(def, header, detail));

  // A heading and a line taller than a page with its footer could never be printed.
  j["bands"]["compare_header"]["height"] = 270;
  j["bands"]["compare_header"]["items"] = json::array();
  j["bands"]["compare"]["height"] = 10;
  try {
    ParseReportDefinition(j.dump(), "KYP.rav");
    ADD_FAILURE() << "accepted";
  } catch (const DefinitionError& e) {
    EXPECT_NE(std::string(e.what()).find("\nbands: "), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kyp::report
