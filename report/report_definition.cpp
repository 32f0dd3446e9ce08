#include "report/report_definition.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "files/config_paths.h"
#include "files/file_lookup.h"
#include "tables/ui_texts.h"

namespace kyp::report {

using nlohmann::json;

namespace {

struct PageSize {
  std::string_view name;
  double width, height;
};
constexpr std::array<PageSize, 4> kPageSizes = {{
    {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}}};

constexpr std::array<BandKind, 8> kBandKinds = {BandKind::Header,  BandKind::SummaryHeader, BandKind::Summary,
                                                BandKind::SummaryTotal, BandKind::Detail, BandKind::Footer,
                                                BandKind::CompareHeader, BandKind::Compare};

// Walks the JSON text and throws with the key path of the first fault.
class Reader {
 public:
  explicit Reader(std::string_view file) : file_(file) {}

  [[noreturn]] void Fail(const std::string& where, std::string_view what) const {
    throw DefinitionError(DamagedDefinitionMessage(file_, where, what));
  }

  const json& Object(const json& parent, const std::string& key, const std::string& where,
                     std::initializer_list<std::string_view> allowed) const {
    const json& j = Member(parent, key, where);
    if (!j.is_object()) Fail(where, ui_text::kDefinitionNeedsObject);
    for (const auto& [name, value] : j.items()) {
      bool known = false;
      for (std::string_view a : allowed) known = known || a == name;
      if (!known) Fail(Join(where, name), ui_text::kDefinitionUnknownKey);
    }
    return j;
  }

  const json& Member(const json& parent, const std::string& key, const std::string& where) const {
    auto it = parent.find(key);
    if (it == parent.end()) Fail(where, ui_text::kDefinitionMissingKey);
    return *it;
  }

  double Number(const json& parent, const std::string& key, const std::string& where, bool positive) const {
    const std::string at = Join(where, key);
    const json& j = Member(parent, key, at);
    if (!j.is_number() || j.get<double>() < 0 || (positive && j.get<double>() <= 0))
      Fail(at, positive ? ui_text::kDefinitionNeedsPositive : ui_text::kDefinitionNeedsNumber);
    return j.get<double>();
  }
  double Number(const json& parent, const std::string& key, const std::string& where, double fallback,
                bool positive) const {
    return parent.contains(key) ? Number(parent, key, where, positive) : fallback;
  }

  std::string Text(const json& j, const std::string& at) const {
    if (!j.is_string()) Fail(at, ui_text::kDefinitionNeedsText);
    return j.get<std::string>();
  }

  static std::string Join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
  }

 private:
  std::string file_;
};

Align ReadAlign(const Reader& r, const json& item, const std::string& where) {
  if (!item.contains("align")) return Align::Left;
  const std::string at = Reader::Join(where, "align");
  const std::string a = r.Text(item["align"], at);
  if (a == "left") return Align::Left;
  if (a == "center") return Align::Center;
  if (a == "right") return Align::Right;
  r.Fail(at, ui_text::kDefinitionAlign);
}

bool ReadBool(const Reader& r, const json& item, std::string_view key, const std::string& where) {
  const auto it = item.find(key);
  if (it == item.end()) return false;
  if (!it->is_boolean()) r.Fail(Reader::Join(where, key), ui_text::kDefinitionNeedsBool);
  return it->get<bool>();
}

Rgb ReadColor(const Reader& r, const json& item, std::string_view key, const std::string& where) {
  const auto it = item.find(key);
  if (it == item.end()) return kBlack;
  const std::string at = Reader::Join(where, key);
  const std::optional<Rgb> color = ParseColor(r.Text(*it, at));
  if (!color) r.Fail(at, ui_text::kDefinitionColor);
  return *color;
}

std::string ReadText(const Reader& r, const json& item, std::string_view key, const std::string& where) {
  const auto it = item.find(key);
  return it == item.end() ? std::string() : r.Text(*it, Reader::Join(where, key));
}

BandItem ReadItem(const Reader& r, const json& j, const std::string& where, const Band& band, double band_width) {
  if (!j.is_object()) r.Fail(where, ui_text::kDefinitionNeedsObject);
  constexpr std::array<std::pair<std::string_view, ItemKind>, 4> kContents = {{
      {"field", ItemKind::Field}, {"image", ItemKind::Image}, {"text", ItemKind::Text},
      {"page_number", ItemKind::PageNumber}}};
  constexpr std::array<std::string_view, 8> kPlacing = {"x", "y", "width", "height", "font_size", "bold", "align",
                                                         "comment"};
  // Keys that only some kinds of item take: texts are coloured, wrapped or shown as badges, a
  // field takes a suffix, an image the text of its empty box.
  constexpr std::array<std::string_view, 7> kStyling = {"color", "color_column", "badge",     "wrap",
                                                         "suffix", "suffix_color", "empty_text"};
  BandItem item;
  int contents = 0;
  for (const auto& [name, value] : j.items()) {
    bool known = false;
    for (auto [key, kind] : kContents) {
      if (key != name) continue;
      known = true;
      ++contents;
      item.kind = kind;
      std::string text = r.Text(value, Reader::Join(where, name));
      (kind == ItemKind::Field || kind == ItemKind::Image ? item.column : item.text) = std::move(text);
    }
    for (std::string_view key : kPlacing) known = known || key == name;
    for (std::string_view key : kStyling) known = known || key == name;
    if (!known) r.Fail(Reader::Join(where, name), ui_text::kDefinitionUnknownKey);
  }
  if (contents != 1) r.Fail(where, ui_text::kDefinitionOneContent);
  for (std::string_view key : kStyling) {
    if (!j.contains(key)) continue;
    const bool suffix = key == "suffix" || key == "suffix_color";
    const bool fits = key == "empty_text" ? item.kind == ItemKind::Image
                      : suffix            ? item.kind == ItemKind::Field
                                          : item.kind != ItemKind::Image;
    if (!fits) r.Fail(Reader::Join(where, key), ui_text::kDefinitionKeyNotForKind);
  }
  item.x = r.Number(j, "x", where, false);
  item.y = r.Number(j, "y", where, false);
  item.width = r.Number(j, "width", where, true);
  item.height = r.Number(j, "height", where, true);
  item.font_size = r.Number(j, "font_size", where, item.font_size, true);
  item.bold = ReadBool(r, j, "bold", where);
  item.align = ReadAlign(r, j, where);
  item.color = ReadColor(r, j, "color", where);
  item.color_column = ReadText(r, j, "color_column", where);
  item.suffix_column = ReadText(r, j, "suffix", where);
  item.suffix_color = ReadColor(r, j, "suffix_color", where);
  item.badge = ReadBool(r, j, "badge", where);
  item.wrap = ReadBool(r, j, "wrap", where);
  item.empty_text = ReadText(r, j, "empty_text", where);
  // A small tolerance: layouts are typed in decimal millimetres.
  constexpr double kSlack = 1e-6;
  if (item.x + item.width > band_width + kSlack || item.y + item.height > band.height + kSlack)
    r.Fail(where, ui_text::kDefinitionOutsideBand);
  return item;
}

Band ReadBand(const Reader& r, const json& parent, const std::string& key, const std::string& where,
              std::initializer_list<std::string_view> allowed, double band_width) {
  const json& j = r.Object(parent, key, where, allowed);
  Band band;
  band.height = r.Number(j, "height", where, true);
  band.new_page = ReadBool(r, j, "new_page", where);
  if (j.contains("bookmarks")) {
    const std::string at = Reader::Join(where, "bookmarks");
    const json& columns = j["bookmarks"];
    if (!columns.is_array()) r.Fail(at, ui_text::kDefinitionNeedsArray);
    for (std::size_t i = 0; i < columns.size(); ++i)
      band.bookmark_columns.push_back(r.Text(columns[i], at + "[" + std::to_string(i) + "]"));
  }
  const json& items = r.Member(j, "items", Reader::Join(where, "items"));
  if (!items.is_array()) r.Fail(Reader::Join(where, "items"), ui_text::kDefinitionNeedsArray);
  for (std::size_t i = 0; i < items.size(); ++i)
    band.items.push_back(ReadItem(r, items[i], where + ".items[" + std::to_string(i) + "]", band, band_width));
  return band;
}

void ReadBands(const Reader& r, const json& root, ReportDefinition& def) {
  const json& bands =
      r.Object(root, "bands", "bands", {"header", "summary", "detail", "footer", "compare_header", "compare"});
  const double width = def.PrintableWidth();
  auto read = [&](const json& parent, const std::string& key, BandKind kind,
                  std::initializer_list<std::string_view> allowed) -> std::optional<Band> {
    if (!parent.contains(key)) return std::nullopt;
    return ReadBand(r, parent, key, BandPath(kind), allowed, width);
  };
  def.header = read(bands, "header", BandKind::Header, {"height", "items", "comment"});
  def.summary = read(bands, "summary", BandKind::Summary,
                     {"height", "items", "column_header", "total", "new_page", "comment"});
  if (def.summary) {
    const json& summary = bands["summary"];
    def.summary_header = read(summary, "column_header", BandKind::SummaryHeader, {"height", "items", "comment"});
    def.summary_total = read(summary, "total", BandKind::SummaryTotal, {"height", "items", "comment"});
  }
  def.detail = read(bands, "detail", BandKind::Detail, {"height", "items", "new_page", "bookmarks", "comment"});
  def.footer = read(bands, "footer", BandKind::Footer, {"height", "items", "comment"});
  def.compare_header = read(bands, "compare_header", BandKind::CompareHeader, {"height", "items", "comment"});
  def.compare = read(bands, "compare", BandKind::Compare, {"height", "items", "comment"});
}

// Every part that is never split must fit between the top margin and the footer, and the
// first page holds the header and the first of them unless that one starts a page of its own.
void CheckFit(const Reader& r, const ReportDefinition& def) {
  auto height = [](const std::optional<Band>& b) { return b ? b->height : 0.0; };
  const double room = def.PrintableHeight() - height(def.footer) + 1e-6;
  const double summary_row = height(def.summary_header) + height(def.summary);
  // A comparison's heading is kept with its first line.
  const double compare_start = height(def.compare_header) + height(def.compare);
  for (double part : {summary_row, height(def.summary_total), height(def.detail), compare_start})
    if (part > room) r.Fail("bands", ui_text::kDefinitionBandTooTall);
  const std::optional<Band>& first = def.summary ? def.summary : def.detail;
  const double first_part = def.summary ? summary_row : height(def.detail);
  if (first && !first->new_page && height(def.header) + first_part > room)
    r.Fail("bands", ui_text::kDefinitionBandTooTall);
}

void ReadPage(const Reader& r, const json& root, ReportDefinition& def) {
  const json& page = r.Object(root, "page", "page", {"size", "width", "height", "margins", "comment"});
  if (page.contains("size")) {
    const std::string size = r.Text(page["size"], "page.size");
    const PageSize* found = nullptr;
    for (const PageSize& p : kPageSizes) found = p.name == size ? &p : found;
    if (found == nullptr) r.Fail("page.size", ui_text::kDefinitionPageSize);
    def.page_width = found->width;
    def.page_height = found->height;
  } else {
    def.page_width = r.Number(page, "width", "page", true);
    def.page_height = r.Number(page, "height", "page", true);
  }
  if (page.contains("margins")) {
    const json& m = r.Object(page, "margins", "page.margins", {"left", "top", "right", "bottom"});
    def.margin_left = r.Number(m, "left", "page.margins", 0.0, false);
    def.margin_top = r.Number(m, "top", "page.margins", 0.0, false);
    def.margin_right = r.Number(m, "right", "page.margins", 0.0, false);
    def.margin_bottom = r.Number(m, "bottom", "page.margins", 0.0, false);
  }
  if (def.PrintableWidth() <= 0 || def.PrintableHeight() <= 0) r.Fail("page.margins", ui_text::kDefinitionOutsidePage);
}

}  // namespace

std::optional<Rgb> ParseColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = digit(text[1 + 2 * i]), low = digit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
             static_cast<std::uint8_t>(channels[2])};
}

std::string BandPath(BandKind kind) {
  switch (kind) {
    case BandKind::Header: return "bands.header";
    case BandKind::SummaryHeader: return "bands.summary.column_header";
    case BandKind::Summary: return "bands.summary";
    case BandKind::SummaryTotal: return "bands.summary.total";
    case BandKind::Detail: return "bands.detail";
    case BandKind::CompareHeader: return "bands.compare_header";
    case BandKind::Compare: return "bands.compare";
    case BandKind::Footer: break;
  }
  return "bands.footer";
}

Source SourceOf(BandKind kind) {
  if (kind == BandKind::Summary) return Source::Summary;
  return ReadsDetailRows(kind) ? Source::Detail : Source::Header;
}

BandKind RowBand(std::string_view value) {
  if (value == ui_text::kCompareHeaderRow) return BandKind::CompareHeader;
  return value == ui_text::kCompareRow ? BandKind::Compare : BandKind::Detail;
}

const std::optional<Band>& ReportDefinition::band(BandKind kind) const {
  switch (kind) {
    case BandKind::Header: return header;
    case BandKind::SummaryHeader: return summary_header;
    case BandKind::Summary: return summary;
    case BandKind::SummaryTotal: return summary_total;
    case BandKind::Detail: return detail;
    case BandKind::CompareHeader: return compare_header;
    case BandKind::Compare: return compare;
    case BandKind::Footer: break;
  }
  return footer;
}

std::string MissingDefinitionMessage(std::string_view path) {
  return MissingDefinitionMessage(std::vector<std::string>{std::string(path)});
}

std::string MissingDefinitionMessage(const std::vector<std::string>& places) {
  std::string message(ui_text::kReportMissingDefinition);
  for (const std::string& place : places) message += "\n\"" + place + "\"";
  return message;
}

std::string DamagedDefinitionMessage(std::string_view path, std::string_view where, std::string_view what) {
  return std::string(ui_text::kReportDamagedDefinition) + "\n\"" + std::string(path) + "\"\n" + std::string(where) +
         ": " + std::string(what);
}

ReportDefinition ParseReportDefinition(std::string_view text, std::string_view file_name) {
  const Reader r(file_name);
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // The parser's own text carries the byte position of the fault; a number too large for a
    // double is its out_of_range, not a parse_error.
    r.Fail(std::string(ui_text::kDefinitionNotJson), e.what());
  }
  if (!root.is_object()) r.Fail("", ui_text::kDefinitionNeedsObject);
  for (const auto& [name, value] : root.items())
    if (name != "page" && name != "font" && name != "bands" && name != "comment")
      r.Fail(name, ui_text::kDefinitionUnknownKey);

  ReportDefinition def;
  def.file = std::string(file_name);
  ReadPage(r, root, def);
  if (root.contains("font")) def.font_family = r.Text(root["font"], "font");
  ReadBands(r, root, def);
  CheckFit(r, def);
  return def;
}

ReportDefinition ReadReportDefinition(const std::string& path) {
  const auto text = ReadConfigFile(path);
  if (!text) throw DefinitionError(MissingDefinitionMessage(path));
  return ParseReportDefinition(*text, path);
}

std::vector<std::string> DefinitionPlaces(std::string_view program_folder) {
  return DataFilePlaces(program_folder, ui_text::kReportDefinitionFile);
}

ReportDefinition ReadDefaultReportDefinition(std::string_view program_folder) {
  const std::vector<std::string> places = DefinitionPlaces(program_folder);
  const std::optional<std::string> found = FindDataFile(places);
  if (!found) throw DefinitionError(MissingDefinitionMessage(places));
  return ReadReportDefinition(*found);
}

void CheckColumns(const ReportDefinition& def, const std::vector<ColumnDef>& header_columns,
                  const std::vector<ColumnDef>& detail_columns, const std::vector<ColumnDef>& summary_columns) {
  // A detail connection without comparisons never fills the comparison's bands.
  const bool comparisons = std::ranges::any_of(
      detail_columns, [](const ColumnDef& c) { return c.name == ui_text::kRowBandColumn; });
  for (BandKind kind : kBandKinds) {
    const auto& band = def.band(kind);
    if (!band) continue;
    if ((kind == BandKind::CompareHeader || kind == BandKind::Compare) && !comparisons) continue;
    const Source source = SourceOf(kind);
    const auto& columns = source == Source::Detail    ? detail_columns
                          : source == Source::Summary ? summary_columns
                                                      : header_columns;
    auto check_at = [&](const std::string& where, const std::string& column, ColumnType wanted) {
      const ColumnDef* found = nullptr;
      for (const ColumnDef& c : columns) found = !found && c.name == column ? &c : found;
      if (found == nullptr)
        throw DefinitionError(DamagedDefinitionMessage(
            def.file, where, std::string(ui_text::kDefinitionNoColumn) + " \"" + column + "\""));
      if (found->type != wanted)
        throw DefinitionError(DamagedDefinitionMessage(
            def.file, where, std::string(ui_text::kDefinitionWrongColumnType) + " \"" + column + "\""));
    };
    auto check = [&](std::size_t i, std::string_view key, const std::string& column, ColumnType wanted) {
      check_at(BandPath(kind) + ".items[" + std::to_string(i) + "]." + std::string(key), column, wanted);
    };
    for (std::size_t i = 0; i < band->bookmark_columns.size(); ++i)
      check_at(BandPath(kind) + ".bookmarks[" + std::to_string(i) + "]", band->bookmark_columns[i],
               ColumnType::String);
    for (std::size_t i = 0; i < band->items.size(); ++i) {
      const BandItem& item = band->items[i];
      if (item.kind == ItemKind::Field) check(i, "field", item.column, ColumnType::String);
      if (item.kind == ItemKind::Image) check(i, "image", item.column, ColumnType::Graphic);
      if (!item.color_column.empty()) check(i, "color_column", item.color_column, ColumnType::String);
      if (!item.suffix_column.empty()) check(i, "suffix", item.suffix_column, ColumnType::String);
    }
  }
}

}  // namespace kyp::report
