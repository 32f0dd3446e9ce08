#pragma once
// The report with a comparison: the measurements' rows as MeasureConnection gives them and,
// after the last measurement of each group, that group's comparison with the earlier visit:
// a heading row (its title, which names the visits, and the column headers) and a row per
// compared measurement, as the tab "Confronto" shows them, marks in colour. The bands "compare_header" and "compare"
// print them; a definition without them prints the measurements alone.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "render/drawing.h"
#include "report/connections.h"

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

class CompareConnection : public DataConnection {
 public:
  // Both borrowed; they must outlive the reading.
  CompareConnection(MeasureConnection& measures, const VisitComparison& comparison)
      : measures_(measures), comparison_(comparison) {}

  // The measurements' columns, then kRowBandColumn, kCompareTitleColumn and kCompareTableColumn.
  std::vector<ColumnDef> Columns() override;
  bool Eof() override { return pending_.empty() && measures_.Eof(); }
  void GetRow(RowWriter& row) override;

 private:
  struct Pending {
    std::string_view Band;
    std::string Title;
    DrawingPtr Table;
  };
  // Queues the comparison's rows of group.
  void QueueGroup(const TGrupo* group);

  MeasureConnection& measures_;
  const VisitComparison& comparison_;
  std::deque<Pending> pending_;
};

}  // namespace kyp::report
