#include "report/compare_connection.h"

#include <algorithm>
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

CompareConnection::CompareConnection(MeasureConnection& measures, const VisitComparison& comparison)
    : measures_(measures), comparison_(comparison) {
  for (const ColumnDef& c : measures.Columns()) measure_columns_.push_back(c.type);
  const MeasureItems* items = measures.Measures;
  const int count = items != nullptr ? static_cast<int>(items->size()) : 0;
  for (int i = std::max(measures.RowCursor, 0); i < count; ++i) {
    plan_.push_back({BandKind::Detail, i, {}, {}});
    // The list holds a group's measurements together: the group ends where the next one begins.
    const TGrupo* group = (*items)[static_cast<std::size_t>(i)].second->GetGroup();
    const TGrupo* next = i + 1 < count ? (*items)[static_cast<std::size_t>(i + 1)].second->GetGroup() : nullptr;
    if (group != next) PlanGroup(group);
  }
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

std::vector<BandKind> CompareConnection::RowBands() {
  std::vector<BandKind> bands;
  for (std::size_t i = static_cast<std::size_t>(cursor_); i < plan_.size(); ++i) bands.push_back(plan_[i].Band);
  return bands;
}

void CompareConnection::GetRow(RowWriter& row) {
  WriteRow(cursor_, row);
  ++cursor_;
}

void CompareConnection::WriteRow(int index, RowWriter& row) const {
  if (index < 0 || index >= RowCount()) return;
  const Planned& p = plan_[static_cast<std::size_t>(index)];
  if (p.Band == BandKind::Detail) {
    measures_.WriteRow(p.Measurement, row);
    row.WriteString({});
    row.WriteString({});
    row.WriteGraphic(nullptr);
    return;
  }
  // A comparison's row: the measurement's columns stay empty.
  for (const ColumnType type : measure_columns_) {
    if (type == ColumnType::Graphic)
      row.WriteGraphic(nullptr);
    else
      row.WriteString({});
  }
  row.WriteString(std::string(p.Band == BandKind::CompareHeader ? tx::kCompareHeaderRow : tx::kCompareRow));
  row.WriteString(p.Title);
  row.WriteGraphic(p.Table);
}

void CompareConnection::PlanGroup(const TGrupo* group) {
  const std::vector<const CompareRow*> rows = RowsFor(comparison_, group);
  if (rows.empty()) return;
  plan_.push_back({BandKind::CompareHeader, -1, CompareHeading(comparison_, DecodeText(group->Name)),
                   CompareHeaderDrawing()});
  for (const CompareRow* r : rows) plan_.push_back({BandKind::Compare, -1, {}, CompareRowDrawing(comparison_, *r)});
}

}  // namespace kyp::report
