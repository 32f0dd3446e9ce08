#pragma once
// Every measurement of a datalogger as one table row, for spreadsheets and scripts: the value
// list's texts (kyp-export --csv --text), or typed values (--csv, --xlsx, the viewer's export).
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "present/limits.h"
#include "present/value_rows.h"

namespace kyp {

class Tdatalogger;
class TGrupo;
class TPuntodemedida;

// One measurement with its value rows (screen order) and its verdict.
struct MeasureEntry {
  const TGrupo* Group = nullptr;
  const TPuntodemedida* Point = nullptr;
  const Tmedida* Measurement = nullptr;
  ValueRows Rows;
  Verdict Result = Verdict::Unjudged;
};

struct MeasureEntries {
  // Group, Point, Name, then every other key of the value list that some measurement has, in
  // the order of the value list's rows; Verdict last when judging.
  std::vector<RowKey> Columns;
  // In model order (group, point, measurement).
  std::vector<MeasureEntry> Entries;
};

// The measurements of every group of datalogger, or of group only, judged by the context's
// limits.
MeasureEntries CollectMeasureEntries(const Tdatalogger& datalogger, const MeasureContext& context,
                                     const TGrupo* only = nullptr);

struct MeasureTable {
  struct Row {
    std::vector<std::string> Cells;  // one per column; empty where the measurement has no such row
    Verdict Result = Verdict::Unjudged;
  };

  std::vector<RowKey> Columns;  // as MeasureEntries::Columns
  std::vector<Row> Rows;        // one per measurement, in model order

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
// One record: the fields with the separator between them, CR LF after it.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char separator);
// The same record appended to text, for writers that gather records into blocks.
void AppendCsvRecord(std::string& text, const std::vector<std::string>& fields, char separator);
// The size of the blocks the CSV writers hand to their stream.
inline constexpr std::size_t kCsvBlockBytes = std::size_t{1} << 16;
// The header and the rows.
void WriteCsv(std::ostream& out, const MeasureTable& table, char decimal = '.');

}  // namespace kyp
