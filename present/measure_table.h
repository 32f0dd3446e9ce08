#pragma once
// Every measurement of a datalogger as one table row, for spreadsheets (kyp-export --csv).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

class Tdatalogger;
class TlistaStandard;
class TListaOscLocalFI;
struct LimitSet;

struct MeasureTable {
  // "Gruppo", "Punto di misura", "Nome", then every other value-list label that some measurement
  // has, in the order of the value list's rows.
  std::vector<std::string> Header;
  // One row per measurement in model order (group, point, measurement), one cell per column;
  // empty where the measurement has no such row.
  std::vector<std::vector<std::string>> Rows;
};

// Value texts as in the value list, numbers with decimal as the separator. With limits, a last
// column "Esito" holds each measurement's verdict: "PASS", "FAIL", or empty when unjudged.
MeasureTable BuildMeasureTable(const Tdatalogger& datalogger, const TlistaStandard& standards,
                               const TListaOscLocalFI& oscillators, char decimal = '.',
                               const LimitSet* limits = nullptr);

// ',' between fields, or ';' when the decimal separator is itself a comma.
constexpr char CsvSeparator(char decimal) { return decimal == ',' ? ';' : ','; }
// The field as is, or in double quotes with its quotes doubled when it holds the separator, a
// quote or a line break.
std::string CsvField(std::string_view text, char separator);
// The header and the rows, CR LF after every record.
void WriteCsv(std::ostream& out, const MeasureTable& table, char decimal = '.');

}  // namespace kyp
