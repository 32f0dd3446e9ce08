#pragma once
// The measurements as data for spreadsheets and scripts: the value list's rows, each quantity
// a bare number with its unit in the column's name, the date as a date, a value the meter did
// not measure empty. kyp-export --csv and --xlsx and the viewer's export write this table.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "present/limits.h"
#include "present/value_rows.h"

namespace kyp {

class Tdatalogger;
class TGrupo;

struct DateTimeValue {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
  bool operator==(const DateTimeValue&) const = default;
};

// Nothing (not measured), a number, a text (kept as the meter wrote it), or a date and time.
using DataValue = std::variant<std::monostate, double, std::string, DateTimeValue>;

// How a column's numbers read.
enum class DataFormat {
  Text,        // texts only
  Fixed2,      // two decimals: frequencies, levels, ratios in dB
  General,     // as few digits as the number needs: quality, temperature, span
  Integer,     // a count
  Scientific,  // bit error ratios: 3.8E-05
  DateTime,    // ISO 8601 in a CSV, a date-time cell in a workbook
};

struct DataColumn {
  RowKey Key = RowKey::Group;
  std::string Name;  // "Frequenza (MHz)", "BER (b)", "Esito"
  DataFormat Format = DataFormat::Text;
};

// The column of a key: its label with the unit of its numbers, and how they read.
DataColumn DataColumnOf(RowKey key);

// The meter's "dd/mm/yyyy hh:mm:ss", or none when the text is no such date and time.
std::optional<DateTimeValue> MeterDateTime(std::string_view text);

// The value of row, one of m's value rows, as data. A quantity is the number the row shows; a
// text the meter wrote that is no number is empty when it says nothing was measured ("---",
// blank) and kept as it is otherwise ("<1.0E-8"); a satellite frequency that cannot be
// converted is empty. Names and texts are decoded as the screen shows them.
DataValue RowData(const Tmedida& m, const ValueRow& row, const MeasureContext& context);

struct DataTable {
  struct Row {
    std::vector<DataValue> Cells;  // one per column; the Verdict column holds "PASS", "FAIL" or nothing
    Verdict Result = Verdict::Unjudged;
    const Tmedida* Measurement = nullptr;
  };

  std::vector<DataColumn> Columns;  // the keys of MeasureEntries::Columns
  std::vector<Row> Rows;            // one per measurement, in model order

  bool AnyFails() const;
};

// The measurements of every group of datalogger, or of group only, judged by the context's
// limits.
DataTable BuildDataTable(const Tdatalogger& datalogger, const MeasureContext& context, const TGrupo* only = nullptr);

// A cell as a CSV field's text, numbers with decimal as the separator; empty for nothing.
std::string DataText(const DataValue& value, DataFormat format, char decimal = '.');

// The UTF-8 byte-order mark, for the spreadsheets that need it to read UTF-8.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The column names and the rows, with separator CsvSeparator(decimal) and CR LF after every
// record; the byte-order mark first when bom.
void WriteDataCsv(std::ostream& out, const DataTable& table, char decimal = '.', bool bom = false);

}  // namespace kyp
