#include "present/measure_table.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "model/tipos.h"
#include "present/limits.h"
#include "present/value_rows.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

constexpr std::string_view kKeyColumns[] = {ui_text::kRowGruppo, ui_text::kRowPuntoDiMisura, ui_text::kRowNome};
constexpr std::size_t kKeyColumnCount = std::size(kKeyColumns);
constexpr std::size_t kCsvBlockBytes = std::size_t{1} << 16;

bool IsKeyColumn(std::string_view label) {
  return std::find(std::begin(kKeyColumns), std::end(kKeyColumns), label) != std::end(kKeyColumns);
}

struct Entry {
  const TGrupo* group;
  const TPuntodemedida* point;
  const Tmedida* measurement;
  ValueRows rows;
};

}  // namespace

MeasureTable BuildMeasureTable(const Tdatalogger& datalogger, const TlistaStandard& standards,
                               const TListaOscLocalFI& oscillators, char decimal, const LimitSet* limits) {
  const auto labels = ValueRowLabels();
  std::vector<bool> used(labels.size(), false);
  std::vector<Entry> entries;
  for (const auto& group : datalogger.Groups)
    for (const auto& point : group->Points->Points)
      for (const auto& m : point->Measurements) {
        Entry e{group.get(), point.get(), m.get(), MeasureValueRows(*m, standards, oscillators, decimal)};
        for (const ValueRow& row : e.rows) {
          const auto at = std::find(labels.begin(), labels.end(), row.Label);
          if (at != labels.end()) used[static_cast<std::size_t>(at - labels.begin())] = true;
        }
        entries.push_back(std::move(e));
      }

  MeasureTable table;
  table.Header.assign(std::begin(kKeyColumns), std::end(kKeyColumns));
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (used[i] && !IsKeyColumn(labels[i])) table.Header.emplace_back(labels[i]);
  if (limits != nullptr) table.Header.emplace_back(ui_text::kVerdictColumn);

  table.Rows.reserve(entries.size());
  for (const Entry& e : entries) {
    std::vector<std::string> cells(table.Header.size());
    cells[0] = e.group->Name;
    cells[1] = e.point->Name;
    cells[2] = e.measurement->Name;
    for (const ValueRow& row : e.rows) {
      const auto at = std::find(table.Header.begin() + kKeyColumnCount, table.Header.end(), row.Label);
      if (at != table.Header.end()) cells[static_cast<std::size_t>(at - table.Header.begin())] = row.Value;
    }
    if (limits != nullptr) cells.back() = VerdictText(JudgeMeasurement(*e.measurement, e.rows, *limits).Result);
    table.Rows.push_back(std::move(cells));
  }
  return table;
}

namespace {

void AppendCsvField(std::string& out, std::string_view text, char separator) {
  if (text.find_first_of(std::string_view(std::array<char, 4>{separator, '"', '\r', '\n'}.data(), 4)) ==
      std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string CsvField(std::string_view text, char separator) {
  std::string field;
  AppendCsvField(field, text, separator);
  return field;
}

void WriteCsv(std::ostream& out, const MeasureTable& table, char decimal) {
  const char separator = CsvSeparator(decimal);
  // Records gathered into one text and written a block at a time, not field by field.
  std::string text;
  const auto record = [&](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text += separator;
      AppendCsvField(text, fields[i], separator);
    }
    text += "\r\n";
    if (text.size() >= kCsvBlockBytes) {
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  };
  record(table.Header);
  for (const auto& row : table.Rows) record(row);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace kyp
