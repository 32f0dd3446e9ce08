#pragma once
// The report with a comparison: the measurements' rows as MeasureConnection gives them and,
// after the last measurement of each group, that group's comparison with the earlier visit:
// a heading row (its title, which names the visits, and the column headers) and a row per
// compared measurement, as the tab "Confronto" shows them, marks in colour. The bands
// "compare_header" and "compare" print them; a definition without them prints the
// measurements alone.
#include <string>
#include <string_view>
#include <vector>

#include "render/drawing.h"
#include "report/connections.h"
#include "report/report_definition.h"
#include "report/row_pipeline.h"

namespace kyp {
class TGrupo;
struct CompareRow;
struct VisitComparison;
}  // namespace kyp

namespace kyp::report {

// The drawings of the comparison's column headers (two lines: the values with their units, the
// visits) and of one compared row (the numbers alone), its mark's colour.
DrawingPtr CompareHeaderDrawing();
DrawingPtr CompareRowDrawing(const VisitComparison& c, const CompareRow& row);

class CompareConnection : public DataConnection, public IndexedRows {
 public:
  // Both borrowed; they must outlive the reading. The rows are planned from the measurements
  // measures holds now, from its cursor on.
  CompareConnection(MeasureConnection& measures, const VisitComparison& comparison);

  // The measurements' columns, then kRowBandColumn, kCompareTitleColumn and kCompareTableColumn.
  std::vector<ColumnDef> Columns() override;
  bool Eof() override { return cursor_ >= RowCount(); }
  std::optional<std::size_t> RowsLeft() override { return static_cast<std::size_t>(RowCount() - cursor_); }
  std::vector<BandKind> RowBands() override;
  void GetRow(RowWriter& row) override;

  // The measurements' rows are made ahead as MeasureConnection makes them.
  int NextIndex() const override { return cursor_; }
  int RowCount() const override { return static_cast<int>(plan_.size()); }
  void WriteRow(int index, RowWriter& row) const override;
  void SkipRow() override { ++cursor_; }

 private:
  struct Planned {
    BandKind Band;
    int Measurement = -1;  // the measurements' row, for the detail band
    std::string Title;     // the heading's
    DrawingPtr Table;      // the heading's column headers, or a compared row
  };
  // Plans the comparison's rows of group.
  void PlanGroup(const TGrupo* group);

  MeasureConnection& measures_;
  const VisitComparison& comparison_;
  std::vector<ColumnType> measure_columns_;  // what a comparison's row leaves empty
  std::vector<Planned> plan_;
  int cursor_ = 0;
};

}  // namespace kyp::report
