#pragma once
// The report definition ("KYP.rav"): page size, margins and the bands that place fields,
// images, fixed texts and the page number. A JSON text, so that a user can change the layout
// with a text editor. Plain C++: the reader knows nothing of painting.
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

// One thing placed in a band. Lengths in millimetres, from the band's top-left corner
// (which sits on the left margin).
struct BandItem {
  ItemKind kind = ItemKind::Text;
  std::string column;  // Field, Image: the column whose value is shown
  std::string text;    // Text: the text; PageNumber: the format, "%p" is the page number
  double x = 0, y = 0, width = 0, height = 0;
  double font_size = 9;  // points
  bool bold = false;
  Align align = Align::Left;
};

struct Band {
  double height = 0;  // millimetres
  std::vector<BandItem> items;
};

// Which band of the definition: the header, the detail bands, the footer; and, between a
// group's detail bands and the next group's, the bands of its comparison with an earlier
// visit (a heading, then a line per compared measurement), which read the detail connection.
enum class BandKind { Header, Detail, Footer, CompareHeader, Compare };
std::string_view BandName(BandKind kind);

// The band for a detail row whose column ui_text::kRowBandColumn holds value: a comparison's
// heading or line for ui_text::kCompareHeaderRow or kCompareRow, else a detail band.
BandKind RowBand(std::string_view value);

struct ReportDefinition {
  std::string file;  // where it was read from, for the messages
  double page_width = 210, page_height = 297;  // millimetres
  double margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;
  std::string font_family;  // empty: the toolkit's default
  std::optional<Band> header, detail, footer;
  std::optional<Band> compare_header, compare;  // none: a comparison is not printed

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

// Checks that every field and image of the definition names a column of its connection, of
// the right kind: the header and footer bands read the header connection, the detail and the
// comparison's bands the detail connection (the comparison's only when it carries the column
// ui_text::kRowBandColumn). Throws DefinitionError naming the band, the item and the column.
void CheckColumns(const ReportDefinition& def, const std::vector<ColumnDef>& header_columns,
                  const std::vector<ColumnDef>& detail_columns);

}  // namespace kyp::report
