#include "report/compare_connection.h"

#include <array>
#include <memory>

#include "files/text.h"
#include "model/tipos.h"
#include "present/visit_compare.h"
#include "render/visit_table.h"
#include "tables/ui_texts.h"

namespace kyp::report {

namespace tx = ui_text;

namespace {

// The shares of the page's width of the columns of PageColumns(), in millimetres of the
// shipped layout's 180: the point, channel and type, then each value before, today and its
// difference (the numbers alone: the header names the units), the verdicts and the change.
constexpr std::array<double, 18> kWidths = {8, 17, 16, 8, 8, 9, 8, 8, 9, 8, 8, 9, 10, 10, 10, 8, 8, 18};
// Small enough for 18 columns across a page.
constexpr double kFontPoints = 5.5;

DrawingPtr TableOf(std::vector<render::TableLine> lines, bool header) {
  render::TableDrawing table;
  table.Widths.assign(kWidths.begin(), kWidths.end());
  table.Lines = std::move(lines);
  table.FontPoints = kFontPoints;
  table.RuleBelow = header;
  return std::make_shared<render::Drawing>(render::Drawing{std::move(table), {}});
}

}  // namespace

DrawingPtr CompareHeaderDrawing() {
  render::TableLine what, which;
  for (const CompareColumn column : PageColumns()) {
    auto [first, second] = CompareHeaderLines(column);
    what.Cells.push_back(std::move(first));
    which.Cells.push_back(std::move(second));
  }
  what.Bold = which.Bold = true;
  return TableOf({std::move(what), std::move(which)}, true);
}

DrawingPtr CompareRowDrawing(const VisitComparison& c, const CompareRow& row) {
  render::TableLine line;
  for (const CompareColumn column : PageColumns()) line.Cells.push_back(CompareNumberCell(c, row, column));
  if (const QColor colour = render::CompareToneColour(row.Tone()); colour.isValid()) line.Colour = colour;
  return TableOf({std::move(line)}, false);
}

std::vector<ColumnDef> CompareConnection::Columns() {
  std::vector<ColumnDef> columns = measures_.Columns();
  columns.push_back({std::string(tx::kRowBandColumn), ColumnType::String, 16, std::string(tx::kRowBandColumn),
                     std::string(tx::kRowBandDescription)});
  columns.push_back({std::string(tx::kCompareTitleColumn), ColumnType::String, 80, std::string(tx::kCompareTitleColumn),
                     std::string(tx::kCompareTitleDescription)});
  columns.push_back({std::string(tx::kCompareTableColumn), ColumnType::Graphic, 50,
                     std::string(tx::kImageColumnDisplayName), std::string(tx::kCompareTableDescription)});
  return columns;
}

void CompareConnection::GetRow(RowWriter& row) {
  if (!pending_.empty()) {
    // A comparison's row: the measurement's columns stay empty.
    for (const ColumnDef& c : measures_.Columns()) {
      if (c.type == ColumnType::Graphic)
        row.WriteGraphic(nullptr);
      else
        row.WriteString({});
    }
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    row.WriteString(std::string(p.Band));
    row.WriteString(std::move(p.Title));
    row.WriteGraphic(std::move(p.Table));
    return;
  }
  const MeasureItems* items = measures_.Measures;
  const int at = measures_.RowCursor;
  const bool inside = items != nullptr && at >= 0 && at < static_cast<int>(items->size());
  measures_.GetRow(row);
  row.WriteString({});
  row.WriteString({});
  row.WriteGraphic(nullptr);
  if (!inside) return;
  // The list holds a group's measurements together: the group ends where the next one begins.
  const TGrupo* group = (*items)[static_cast<std::size_t>(at)].second->GetGroup();
  const std::size_t next = static_cast<std::size_t>(at) + 1;
  const TGrupo* following = next < items->size() ? (*items)[next].second->GetGroup() : nullptr;
  if (group != following) QueueGroup(group);
}

void CompareConnection::QueueGroup(const TGrupo* group) {
  const std::vector<const CompareRow*> rows = RowsFor(comparison_, group);
  if (rows.empty()) return;
  pending_.push_back({tx::kCompareHeaderRow, CompareHeading(comparison_, DecodeText(group->Name)),
                      CompareHeaderDrawing()});
  for (const CompareRow* r : rows) pending_.push_back({tx::kCompareRow, {}, CompareRowDrawing(comparison_, *r)});
}

}  // namespace kyp::report
