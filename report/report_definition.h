#pragma once
// The report definition ("KYP.rav"): page size, margins and the bands that place fields,
// images, fixed texts and the page number, and the summary table that repeats a band per row. A JSON text, so that a user can change the layout
// with a text editor. Plain C++: the reader knows nothing of painting.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/errors.h"
#include "report/data_connection.h"

namespace kyp::report {

// A definition that is missing or cannot be used. The message names the file and, for a
// damaged one, the key and band concerned.
class DefinitionError : public KypError {
 public:
  using KypError::KypError;
};

enum class ItemKind { Field, Image, Text, PageNumber };
enum class Align { Left, Center, Right };

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
// "#RRGGBB" (either letter case); none for anything else.
std::optional<Rgb> ParseColor(std::string_view text);

// One thing placed in a band. Lengths in millimetres, from the band's top-left corner
// (which sits on the left margin).
struct BandItem {
  ItemKind kind = ItemKind::Text;
  std::string column;  // Field, Image: the column whose value is shown
  std::string text;    // Text: the text; PageNumber: the format, "%p" the page, "%t" the pages
  double x = 0, y = 0, width = 0, height = 0;
  double font_size = 9;  // points
  bool bold = false;
  Align align = Align::Left;
  // The text's colour (a badge's fill); color_column names a text column of the same
  // connection whose value, a colour, takes its place in each row unless it is empty.
  Rgb color = kBlack;
  std::string color_column;
  // Field: a text column printed right after the field's text (its trailing blanks dropped),
  // in suffix_color.
  std::string suffix_column;
  Rgb suffix_color = kBlack;
  bool badge = false;  // the text in white on a box filled with the colour; none when empty
  bool wrap = false;   // wraps at blanks onto the box's next lines, the last one elided with "…"
  std::string empty_text;  // Image: a thin frame with this text when the row has no image
};

struct Band {
  double height = 0;  // millimetres
  std::vector<BandItem> items;
  bool new_page = false;  // summary, detail: the first one starts a page of its own
  // Detail: text columns whose values give the report's bookmarks, outer level first (a
  // group, then its points); each points at the first band of its value.
  std::vector<std::string> bookmark_columns = {};
};

// Which band of the definition; also the order in which a report is filled: the header, the
// summary table (its column header, a row per summary row, its total), the detail bands, and
// the footer at the bottom of every page. Between a group's detail bands and the next group's
// come the bands of its comparison with an earlier visit (a heading, then a line per compared
// measurement), which read the detail connection's rows as the detail bands do.
enum class BandKind { Header, SummaryHeader, Summary, SummaryTotal, Detail, Footer, CompareHeader, Compare };
// The key path of the band in the definition: "bands.header", "bands.summary.column_header"...
std::string BandPath(BandKind kind);
// The connection a band reads its columns from.
enum class Source { Header, Summary, Detail };
Source SourceOf(BandKind kind);
// The band for a detail row whose column ui_text::kRowBandColumn holds value: a comparison's
// heading or line for ui_text::kCompareHeaderRow or kCompareRow, else the detail band.
BandKind RowBand(std::string_view value);
// The bands that take a detail row: the detail band and the comparison's two.
inline bool ReadsDetailRows(BandKind kind) {
  return kind == BandKind::Detail || kind == BandKind::CompareHeader || kind == BandKind::Compare;
}

struct ReportDefinition {
  std::string file;  // where it was read from, for the messages
  double page_width = 210, page_height = 297;  // millimetres
  double margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;
  std::string font_family;  // empty: the toolkit's default
  std::optional<Band> header, detail, footer;
  // The summary table: a band per row of the summary connection; its column header (repeated
  // on every page the table reaches) and its total read the header connection.
  std::optional<Band> summary, summary_header, summary_total;
  // The comparison's heading and lines; none: a comparison is not printed.
  std::optional<Band> compare_header, compare;

  const std::optional<Band>& band(BandKind kind) const;
  double PrintableHeight() const { return page_height - margin_top - margin_bottom; }
  double PrintableWidth() const { return page_width - margin_left - margin_right; }
};

// Builds the definition from its text; a damaged text throws DefinitionError naming file_name.
ReportDefinition ParseReportDefinition(std::string_view text, std::string_view file_name);
// Reads the file; a missing file throws DefinitionError with the missing-project message.
ReportDefinition ReadReportDefinition(const std::string& path);

// Where the definition of a program in program_folder is looked for when none is named, first
// first: DataFilePlaces (files/config_paths.h) for "KYP.rav".
std::vector<std::string> DefinitionPlaces(std::string_view program_folder);
// Reads the first definition found there; when there is none, the missing-project message
// lists every place looked at.
ReportDefinition ReadDefaultReportDefinition(std::string_view program_folder);

// The two messages, built in one place so that the engine and the tests agree.
std::string MissingDefinitionMessage(std::string_view path);
// The same with each place looked at on a line of its own.
std::string MissingDefinitionMessage(const std::vector<std::string>& places);
std::string DamagedDefinitionMessage(std::string_view path, std::string_view where, std::string_view what);

// Checks that every column an item names (its field or image, colour column, suffix) is a
// column of its band's connection, of the right kind (SourceOf); the comparison's bands only
// when the detail connection carries comparisons (the column ui_text::kRowBandColumn). Throws
// DefinitionError naming the band, the item and the column.
void CheckColumns(const ReportDefinition& def, const std::vector<ColumnDef>& header_columns,
                  const std::vector<ColumnDef>& detail_columns, const std::vector<ColumnDef>& summary_columns = {});

}  // namespace kyp::report
