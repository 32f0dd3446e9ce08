#include "present/measure_table.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "model/tipos.h"

namespace kyp {
namespace {

constexpr RowKey kKeyColumns[] = {RowKey::Group, RowKey::Point, RowKey::Name};

bool IsKeyColumn(RowKey key) { return std::ranges::find(kKeyColumns, key) != std::end(kKeyColumns); }

struct Entry {
  const TGrupo* group;
  const TPuntodemedida* point;
  const Tmedida* measurement;
  ValueRows rows;
};

}  // namespace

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
  const auto keys = ValueRowKeys();
  std::vector<bool> used(keys.size(), false);
  std::vector<Entry> entries;
  for (const auto& group : datalogger.Groups)
    for (const auto& point : group->Points->Points)
      for (const auto& m : point->Measurements) {
        Entry e{group.get(), point.get(), m.get(), MeasureValueRows(*m, context)};
        for (const ValueRow& row : e.rows) {
          const auto at = std::ranges::find(keys, row.Key);
          if (at != keys.end()) used[static_cast<std::size_t>(at - keys.begin())] = true;
        }
        entries.push_back(std::move(e));
      }

  MeasureTable table;
  table.Columns.assign(std::begin(kKeyColumns), std::end(kKeyColumns));
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (used[i] && !IsKeyColumn(keys[i])) table.Columns.push_back(keys[i]);
  if (context.Limits != nullptr) table.Columns.push_back(RowKey::Verdict);

  const auto column = [&](RowKey key) {
    const auto at = std::ranges::find(table.Columns, key);
    return at != table.Columns.end() ? std::optional(static_cast<std::size_t>(at - table.Columns.begin()))
                                     : std::nullopt;
  };
  table.Rows.reserve(entries.size());
  for (const Entry& e : entries) {
    MeasureTable::Row row;
    row.Cells.resize(table.Columns.size());
    row.Cells[0] = e.group->Name;
    row.Cells[1] = e.point->Name;
    row.Cells[2] = e.measurement->Name;
    for (const ValueRow& value : e.rows)
      if (!IsKeyColumn(value.Key))
        if (const auto at = column(value.Key)) row.Cells[*at] = value.Value;
    if (context.Limits != nullptr) {
      row.Result = JudgeMeasurement(*e.measurement, e.rows, *context.Limits).Result;
      row.Cells.back() = VerdictText(row.Result);
    }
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
