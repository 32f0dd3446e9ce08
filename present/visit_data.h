#pragma once
// Two visits compared, as data for spreadsheets and scripts, in the manner of the measurements'
// data table: each quantity a bare number with its unit in the column's name ("Livello
// 14/03/2006 (dBuV)", "Livello Δ (dB)"), bit error ratios scientific and their difference the
// power of ten, a value a visit did not measure empty.
#include <iosfwd>
#include <string>

#include "present/data_table.h"
#include "present/visit_compare.h"

namespace kyp {

struct CompareDataColumn {
  CompareColumn Column = CompareColumn::Group;
  std::string Name;
  DataFormat Format = DataFormat::Text;
};

// The column as data: CompareHeader with the unit of its numbers, and how they read.
CompareDataColumn DataColumnOf(const VisitComparison& c, CompareColumn column);
// The cell as data: a value as the data table has it (RowData), a difference as a number, a
// verdict "PASS", "FAIL" or nothing, the texts as CompareCell gives them.
DataValue CompareData(const CompareRow& row, CompareColumn column, const MeasureContext& context);

// Every column (ExportColumns) and every row, with separator CsvSeparator of the context's
// decimal and CR LF after every record; the byte-order mark first when bom.
void WriteCompareDataCsv(std::ostream& out, const VisitComparison& c, const MeasureContext& context, bool bom = false);
// The same with the texts as the page shows them.
void WriteCompareTextCsv(std::ostream& out, const VisitComparison& c, char decimal, bool bom = false);

}  // namespace kyp
