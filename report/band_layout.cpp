#include "report/band_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "files/text.h"
#include "tables/ui_texts.h"

namespace kyp::report {

namespace {
// Decimal millimetres add up with rounding; a band that fits exactly must not move on.
constexpr double kSlack = 1e-6;
}  // namespace

// ---- bands ----------------------------------------------------------------------------------

BandPlacer::BandPlacer(const ReportDefinition& def) : def_(def) {
  cursor_ = def.margin_top;
  footer_top_ = def.page_height - def.margin_bottom - Height(BandKind::Footer);
}

double BandPlacer::Height(BandKind kind) const {
  const std::optional<Band>& band = def_.band(kind);
  return band ? band->height : 0;
}

void BandPlacer::NewPage(std::vector<PlacedBand>& out) {
  if (def_.footer) out.push_back({BandKind::Footer, page_, footer_top_, -1});
  ++page_;
  cursor_ = def_.margin_top;
}

void BandPlacer::Fit(std::vector<PlacedBand>& out, double height) {
  // A part taller than a whole page goes where it is rather than turning pages forever; the
  // definition's reader refuses such parts.
  const bool page_used = cursor_ > def_.margin_top + kSlack;
  if (page_used && cursor_ + height > footer_top_ + kSlack) NewPage(out);
}

void BandPlacer::Place(std::vector<PlacedBand>& out, BandKind kind, int row) {
  out.push_back({kind, page_, cursor_, row});
  cursor_ += Height(kind);
}

std::vector<PlacedBand> BandPlacer::Start() {
  std::vector<PlacedBand> out;
  if (def_.header) Place(out, BandKind::Header);
  return out;
}

std::vector<PlacedBand> BandPlacer::NextSummary() {
  std::vector<PlacedBand> out;
  const int row = summary_rows_++;
  if (!def_.summary) return out;
  const double row_height = Height(BandKind::Summary);
  const double head_height = Height(BandKind::SummaryHeader);
  if (row == 0) {
    if (def_.summary->new_page && cursor_ > def_.margin_top + kSlack) NewPage(out);
    // The column header never stands alone at the foot of a page.
    Fit(out, head_height + row_height);
    if (def_.summary_header) Place(out, BandKind::SummaryHeader);
  } else if (cursor_ + row_height > footer_top_ + kSlack) {
    NewPage(out);
    if (def_.summary_header) Place(out, BandKind::SummaryHeader);
  }
  Place(out, BandKind::Summary, row);
  return out;
}

std::vector<PlacedBand> BandPlacer::EndSummary() {
  std::vector<PlacedBand> out;
  if (!def_.summary || !def_.summary_total || summary_rows_ == 0) return out;
  Fit(out, Height(BandKind::SummaryTotal));
  Place(out, BandKind::SummaryTotal);
  return out;
}

std::vector<PlacedBand> BandPlacer::NextDetail(BandKind kind) {
  std::vector<PlacedBand> out;
  const int row = detail_rows_++;
  const std::optional<Band>& band = def_.band(kind);
  if (!band) return out;
  if (kind == BandKind::Detail && row == 0 && band->new_page && cursor_ > def_.margin_top + kSlack) NewPage(out);
  // A comparison's heading never stands alone at the foot of a page.
  Fit(out, Height(kind) + (kind == BandKind::CompareHeader ? Height(BandKind::Compare) : 0));
  Place(out, kind, row);
  return out;
}

std::vector<PlacedBand> BandPlacer::Finish() {
  std::vector<PlacedBand> out;
  if (def_.footer) out.push_back({BandKind::Footer, page_, footer_top_, -1});
  return out;
}

ReportLayout LayOutReport(const ReportDefinition& def, RowCounts rows) {
  BandPlacer placer(def);
  ReportLayout layout;
  auto add = [&layout](const std::vector<PlacedBand>& placed) {
    for (const PlacedBand& b : placed) {
      layout.bands.push_back(b);
      layout.pages = std::max(layout.pages, b.page);
    }
  };
  add(placer.Start());
  for (int i = 0; i < rows.summary; ++i) add(placer.NextSummary());
  add(placer.EndSummary());
  for (int i = 0; i < rows.detail; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    add(placer.NextDetail(at < rows.detail_bands.size() ? rows.detail_bands[at] : BandKind::Detail));
  }
  add(placer.Finish());
  return layout;
}

// ---- text -----------------------------------------------------------------------------------

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The longest start of word that fits with the ellipsis after it (the ellipsis alone at worst).
std::string CutWord(std::string_view word, double width, const std::function<double(std::string_view)>& width_of) {
  const std::string ellipsis(ui_text::kEllipsis);
  for (std::size_t n = CharCount(word); n > 0; --n) {
    std::string cut = TruncateChars(word, n) + ellipsis;
    if (width_of(cut) <= width) return cut;
  }
  return ellipsis;
}

// line followed by the ellipsis, dropping whole words from its end until it fits.
std::string Elide(std::string_view line, double width, const std::function<double(std::string_view)>& width_of) {
  const std::string ellipsis(ui_text::kEllipsis);
  line = TrimEnd(line);
  if (line.ends_with(ellipsis)) return std::string(line);  // a word already cut
  while (!line.empty()) {
    std::string candidate = std::string(line) + ellipsis;
    if (width_of(candidate) <= width) return candidate;
    const std::size_t blank = line.find_last_of(" \t");
    if (blank == std::string_view::npos) return CutWord(line, width, width_of);
    line = TrimEnd(line.substr(0, blank));
  }
  return ellipsis;
}

// The lines of one paragraph (no line break inside), each a run of whole words.
void WrapParagraph(std::string_view text, double width, const std::function<double(std::string_view)>& width_of,
                   std::vector<std::string>& lines) {
  text = TrimEnd(text);
  if (text.empty()) {
    lines.emplace_back();
    return;
  }
  std::size_t start = 0;  // the current line's first character (leading blanks of the text kept)
  while (start < text.size()) {
    std::size_t end = start;  // end of the last word that fits
    std::size_t pos = start;
    while (pos < text.size()) {
      std::size_t word_end = pos;
      while (word_end < text.size() && IsBlank(text[word_end])) ++word_end;
      while (word_end < text.size() && !IsBlank(text[word_end])) ++word_end;
      if (end > start && width_of(text.substr(start, word_end - start)) > width) break;
      end = word_end;
      pos = word_end;
      if (width_of(text.substr(start, end - start)) > width) break;  // a word alone too wide
    }
    const std::string_view line = text.substr(start, end - start);
    lines.push_back(width_of(line) > width ? CutWord(line, width, width_of) : std::string(line));
    start = end;
    while (start < text.size() && IsBlank(text[start])) ++start;
  }
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, double width, int max_lines,
                                  const std::function<double(std::string_view)>& width_of) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    WrapParagraph(text.substr(0, end), width, width_of, lines);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Empty lines at the end show nothing.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const std::size_t room = static_cast<std::size_t>(std::max(max_lines, 1));
  if (lines.size() > room) {
    lines.resize(room);
    lines.back() = Elide(lines.back(), width, width_of);
  }
  return lines;
}

std::string PageNumberText(std::string_view format, PageNumbers numbers) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'p' || format[i + 1] == 't')) {
      out += std::to_string(format[i + 1] == 'p' ? numbers.page : numbers.pages);
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

// ---- items ----------------------------------------------------------------------------------

namespace {

Rgb ColorOf(const BandItem& item, const Row& row) {
  if (item.color_column.empty()) return item.color;
  return ParseColor(row.String(item.color_column)).value_or(item.color);
}

std::string ItemText(const BandItem& item, const Row& row, PageNumbers numbers) {
  switch (item.kind) {
    case ItemKind::Field: return std::string(row.String(item.column));
    case ItemKind::PageNumber: return PageNumberText(item.text, numbers);
    case ItemKind::Text:
    case ItemKind::Image: break;
  }
  return item.text;
}

// A text and the suffix right after it on one line, together aligned in box as the item says.
void LayOutSuffixed(const BandItem& item, const Box& box, std::string_view text, std::string_view suffix,
                    Rgb color, const TextMetrics& metrics, BandPaint& paint) {
  text = TrimEnd(text);
  const double gap = text.empty() ? 0 : metrics.Width(" ", item.font_size, item.bold);
  const double text_width = metrics.Width(text, item.font_size, item.bold);
  const double total = text_width + gap + metrics.Width(suffix, item.font_size, item.bold);
  double start = box.x;
  if (item.align == Align::Center) start += std::max(0.0, (box.width - total) / 2);
  if (item.align == Align::Right) start += std::max(0.0, box.width - total);
  // Each piece runs to the box's right edge, so that both are cut there and nowhere else.
  const double right = box.x + box.width;
  const double suffix_at = std::min(start + text_width + gap, right);
  if (!text.empty())
    paint.texts.push_back({{start, box.y, right - start, box.height}, std::string(text), item.font_size, item.bold,
                           Align::Left, color});
  paint.texts.push_back({{suffix_at, box.y, right - suffix_at, box.height}, std::string(suffix), item.font_size,
                         item.bold, Align::Left, item.suffix_color});
}

void LayOutText(const BandItem& item, const Box& box, const Row& row, PageNumbers numbers,
                const TextMetrics& metrics, BandPaint& paint) {
  const std::string text = ItemText(item, row, numbers);
  const Rgb color = ColorOf(item, row);
  if (item.badge) {
    if (TrimEnd(text).empty()) return;
    paint.shapes.push_back({ShapeKind::Badge, box, color});
    paint.texts.push_back({box, text, item.font_size, item.bold, item.align, kWhite});
    return;
  }
  const std::string_view suffix = item.suffix_column.empty() ? std::string_view() : row.String(item.suffix_column);
  if (!TrimEnd(suffix).empty()) {
    LayOutSuffixed(item, box, text, suffix, color, metrics, paint);
    return;
  }
  if (!item.wrap) {
    paint.texts.push_back({box, text, item.font_size, item.bold, item.align, color});
    return;
  }
  // Wrapped lines run down from the box's top, one line height apart; a box of one line keeps
  // its line in the middle, as an unwrapped text.
  const double line_height = metrics.LineHeight(item.font_size, item.bold);
  const int max_lines =
      line_height > 0 ? std::max(1, static_cast<int>(std::floor(box.height / line_height + kSlack))) : 1;
  auto width_of = [&](std::string_view s) { return metrics.Width(s, item.font_size, item.bold); };
  const std::vector<std::string> lines = WrapText(text, box.width, max_lines, width_of);
  const double height = max_lines == 1 ? box.height : line_height;
  for (std::size_t i = 0; i < lines.size(); ++i)
    paint.texts.push_back({{box.x, box.y + static_cast<double>(i) * height, box.width, height}, lines[i],
                           item.font_size, item.bold, item.align, color});
}

}  // namespace

BandPaint LayOutBand(const ReportDefinition& def, const Band& band, double top, const Row& row,
                     PageNumbers numbers, const TextMetrics& metrics) {
  BandPaint paint;
  for (const BandItem& item : band.items) {
    const Box box{def.margin_left + item.x, top + item.y, item.width, item.height};
    if (item.kind != ItemKind::Image) {
      LayOutText(item, box, row, numbers, metrics, paint);
    } else if (row.Graphic(item.column) == nullptr && !item.empty_text.empty()) {
      paint.shapes.push_back({ShapeKind::Frame, box, kEmptyBoxColor});
      paint.texts.push_back({box, item.empty_text, item.font_size, item.bold, Align::Center, kEmptyBoxColor});
    } else {
      paint.images.push_back({box, item.column});
    }
  }
  return paint;
}

}  // namespace kyp::report
