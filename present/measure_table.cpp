#include "present/measure_table.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "model/tipos.h"

namespace kyp {
namespace {

constexpr RowKey kKeyColumns[] = {RowKey::Group, RowKey::Point, RowKey::Name};

bool IsKeyColumn(RowKey key) { return std::ranges::find(kKeyColumns, key) != std::end(kKeyColumns); }

}  // namespace

MeasureEntries CollectMeasureEntries(const Tdatalogger& datalogger, const MeasureContext& context,
                                     const TGrupo* only) {
  const auto keys = ValueRowKeys();
  std::vector<bool> used(keys.size(), false);
  MeasureEntries out;
  for (const auto& group : datalogger.Groups) {
    if (only != nullptr && group.get() != only) continue;
    for (const auto& point : group->Points->Points)
      for (const auto& m : point->Measurements) {
        MeasureEntry e{group.get(), point.get(), m.get(), MeasureValueRows(*m, context), Verdict::Unjudged};
        for (const ValueRow& row : e.Rows) {
          const auto at = std::ranges::find(keys, row.Key);
          if (at != keys.end()) used[static_cast<std::size_t>(at - keys.begin())] = true;
        }
        if (context.Limits != nullptr) e.Result = JudgeMeasurement(*m, e.Rows, *context.Limits).Result;
        out.Entries.push_back(std::move(e));
      }
  }
  out.Columns.assign(std::begin(kKeyColumns), std::end(kKeyColumns));
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (used[i] && !IsKeyColumn(keys[i])) out.Columns.push_back(keys[i]);
  if (context.Limits != nullptr) out.Columns.push_back(RowKey::Verdict);
  return out;
}

std::vector<std::string> MeasureTable::Header() const {
  std::vector<std::string> header;
  header.reserve(Columns.size());
  for (RowKey key : Columns) header.emplace_back(RowLabel(key));
  return header;
}

bool MeasureTable::AnyFails() const {
  return std::ranges::any_of(Rows, [](const Row& row) { return row.Result == Verdict::Fail; });
}

MeasureTable BuildMeasureTable(const Tdatalogger& datalogger, const MeasureContext& context) {
  MeasureEntries entries = CollectMeasureEntries(datalogger, context);
  MeasureTable table;
  table.Columns = std::move(entries.Columns);
  const auto column = [&](RowKey key) -> std::optional<std::size_t> {
    const auto at = std::ranges::find(table.Columns, key);
    if (at == table.Columns.end()) return std::nullopt;
    return static_cast<std::size_t>(at - table.Columns.begin());
  };
  table.Rows.reserve(entries.Entries.size());
  for (const MeasureEntry& e : entries.Entries) {
    MeasureTable::Row row;
    row.Cells.resize(table.Columns.size());
    row.Cells[0] = e.Group->Name;
    row.Cells[1] = e.Point->Name;
    row.Cells[2] = e.Measurement->Name;
    for (const ValueRow& value : e.Rows)
      if (!IsKeyColumn(value.Key))
        if (const auto at = column(value.Key)) row.Cells[*at] = value.Value;
    row.Result = e.Result;
    if (context.Limits != nullptr) row.Cells.back() = VerdictText(row.Result);
    table.Rows.push_back(std::move(row));
  }
  return table;
}

std::string CsvField(std::string_view text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char separator) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out << separator;
    out << CsvField(fields[i], separator);
  }
  out << "\r\n";
}

void WriteCsv(std::ostream& out, const MeasureTable& table, char decimal) {
  const char separator = CsvSeparator(decimal);
  WriteCsvRecord(out, table.Header(), separator);
  for (const auto& row : table.Rows) WriteCsvRecord(out, row.Cells, separator);
}

}  // namespace kyp
