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

constexpr std::array<BandKind, 5> kBandKinds = {BandKind::Header, BandKind::Detail, BandKind::Footer,
                                                BandKind::CompareHeader, BandKind::Compare};

std::optional<Band>& BandOf(ReportDefinition& def, BandKind kind) {
  return const_cast<std::optional<Band>&>(std::as_const(def).band(kind));
}

bool ReadsDetail(BandKind kind) { return kind != BandKind::Header && kind != BandKind::Footer; }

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

BandItem ReadItem(const Reader& r, const json& j, const std::string& where, const Band& band, double band_width) {
  if (!j.is_object()) r.Fail(where, ui_text::kDefinitionNeedsObject);
  constexpr std::array<std::pair<std::string_view, ItemKind>, 4> kContents = {{
      {"field", ItemKind::Field}, {"image", ItemKind::Image}, {"text", ItemKind::Text},
      {"page_number", ItemKind::PageNumber}}};
  constexpr std::array<std::string_view, 8> kPlacing = {"x", "y", "width", "height", "font_size", "bold", "align",
                                                         "comment"};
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
    if (!known) r.Fail(Reader::Join(where, name), ui_text::kDefinitionUnknownKey);
  }
  if (contents != 1) r.Fail(where, ui_text::kDefinitionOneContent);
  item.x = r.Number(j, "x", where, false);
  item.y = r.Number(j, "y", where, false);
  item.width = r.Number(j, "width", where, true);
  item.height = r.Number(j, "height", where, true);
  item.font_size = r.Number(j, "font_size", where, item.font_size, true);
  if (j.contains("bold")) {
    if (!j["bold"].is_boolean()) r.Fail(Reader::Join(where, "bold"), ui_text::kDefinitionNeedsBool);
    item.bold = j["bold"].get<bool>();
  }
  item.align = ReadAlign(r, j, where);
  // A small tolerance: layouts are typed in decimal millimetres.
  constexpr double kSlack = 1e-6;
  if (item.x + item.width > band_width + kSlack || item.y + item.height > band.height + kSlack)
    r.Fail(where, ui_text::kDefinitionOutsideBand);
  return item;
}

Band ReadBand(const Reader& r, const json& bands, BandKind kind, double band_width) {
  const std::string name(BandName(kind));
  const std::string where = "bands." + name;
  const json& j = r.Object(bands, name, where, {"height", "items", "comment"});
  Band band;
  band.height = r.Number(j, "height", where, true);
  const json& items = r.Member(j, "items", Reader::Join(where, "items"));
  if (!items.is_array()) r.Fail(Reader::Join(where, "items"), ui_text::kDefinitionNeedsArray);
  for (std::size_t i = 0; i < items.size(); ++i)
    band.items.push_back(ReadItem(r, items[i], where + ".items[" + std::to_string(i) + "]", band, band_width));
  return band;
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

std::string_view BandName(BandKind kind) {
  switch (kind) {
    case BandKind::Header: return "header";
    case BandKind::Detail: return "detail";
    case BandKind::Footer: return "footer";
    case BandKind::CompareHeader: return "compare_header";
    case BandKind::Compare: return "compare";
  }
  return "";
}

BandKind RowBand(std::string_view value) {
  if (value == ui_text::kCompareHeaderRow) return BandKind::CompareHeader;
  return value == ui_text::kCompareRow ? BandKind::Compare : BandKind::Detail;
}

const std::optional<Band>& ReportDefinition::band(BandKind kind) const {
  switch (kind) {
    case BandKind::Header: return header;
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
  const json& bands = r.Object(root, "bands", "bands", {"header", "detail", "footer", "compare_header", "compare"});
  for (BandKind kind : kBandKinds) {
    if (!bands.contains(BandName(kind))) continue;
    BandOf(def, kind) = ReadBand(r, bands, kind, def.PrintableWidth());
  }
  // The first page carries the header, one detail band and the footer; if they do not fit,
  // no page could ever hold a detail band. A page holds a comparison's heading with its first
  // line and the footer, or the heading would never find room.
  const auto height = [&def](BandKind kind) { return def.band(kind) ? def.band(kind)->height : 0.0; };
  const double first_page = height(BandKind::Header) + height(BandKind::Detail) + height(BandKind::Footer);
  const double comparison = height(BandKind::CompareHeader) + height(BandKind::Compare) + height(BandKind::Footer);
  if (std::max(first_page, comparison) > def.PrintableHeight() + 1e-6) r.Fail("bands", ui_text::kDefinitionBandTooTall);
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
                  const std::vector<ColumnDef>& detail_columns) {
  // A detail connection without comparisons never fills the comparison's bands.
  bool comparisons = false;
  for (const ColumnDef& c : detail_columns) comparisons = comparisons || c.name == ui_text::kRowBandColumn;
  for (BandKind kind : kBandKinds) {
    const auto& band = def.band(kind);
    if (!band) continue;
    if ((kind == BandKind::CompareHeader || kind == BandKind::Compare) && !comparisons) continue;
    const auto& columns = ReadsDetail(kind) ? detail_columns : header_columns;
    for (std::size_t i = 0; i < band->items.size(); ++i) {
      const BandItem& item = band->items[i];
      if (item.kind != ItemKind::Field && item.kind != ItemKind::Image) continue;
      const std::string where = "bands." + std::string(BandName(kind)) + ".items[" + std::to_string(i) + "]." +
                                (item.kind == ItemKind::Field ? "field" : "image");
      const ColumnType wanted = item.kind == ItemKind::Field ? ColumnType::String : ColumnType::Graphic;
      const ColumnDef* found = nullptr;
      for (const ColumnDef& c : columns) found = !found && c.name == item.column ? &c : found;
      if (found == nullptr)
        throw DefinitionError(DamagedDefinitionMessage(
            def.file, where, std::string(ui_text::kDefinitionNoColumn) + " \"" + item.column + "\""));
      if (found->type != wanted)
        throw DefinitionError(DamagedDefinitionMessage(
            def.file, where, std::string(ui_text::kDefinitionWrongColumnType) + " \"" + item.column + "\""));
    }
  }
}

}  // namespace kyp::report
