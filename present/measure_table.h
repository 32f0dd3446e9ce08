#pragma once
// Every measurement of a datalogger as one table row, for spreadsheets (kyp-export --csv).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "present/limits.h"
#include "present/value_rows.h"

namespace kyp {

class Tdatalogger;

struct MeasureTable {
  struct Row {
    std::vector<std::string> Cells;  // one per column; empty where the measurement has no such row
    Verdict Result = Verdict::Unjudged;
  };

  // Group, Point, Name, then every other key of the value list that some measurement has, in
  // the order of the value list's rows; Verdict last when judging.
  std::vector<RowKey> Columns;
  // One row per measurement in model order (group, point, measurement).
  std::vector<Row> Rows;

  // The labels of the columns: "Gruppo", "Punto di misura", "Nome", ..., "Esito".
  std::vector<std::string> Header() const;
  // True when a measurement fails its limits.
  bool AnyFails() const;
};

// Value texts as in the value list, numbers with the context's decimal separator. With limits,
// the Verdict column holds each measurement's verdict: "PASS", "FAIL", or empty when unjudged.
MeasureTable BuildMeasureTable(const Tdatalogger& datalogger, const MeasureContext& context);

// ',' between fields, or ';' when the decimal separator is itself a comma.
constexpr char CsvSeparator(char decimal) { return decimal == ',' ? ';' : ','; }
// The field as is, or in double quotes with its quotes doubled when it holds the separator, a
// quote or a line break.
std::string CsvField(std::string_view text, char separator);
// One record: the fields as CsvField gives them, then CR LF.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char separator);
// The header and the rows, CR LF after every record.
void WriteCsv(std::ostream& out, const MeasureTable& table, char decimal = '.');

}  // namespace kyp
