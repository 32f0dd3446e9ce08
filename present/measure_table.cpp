#include "present/measure_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "model/tipos.h"

namespace kyp {
namespace {

constexpr RowKey kKeyColumns[] = {RowKey::Group, RowKey::Point, RowKey::Name};

bool IsKeyColumn(RowKey key) { return std::ranges::find(kKeyColumns, key) != std::end(kKeyColumns); }

// Calls make(i) for every i below n, on a few threads when n is large; rethrows the first
// exception. Each measurement's rows depend on it alone, and making them is most of a table.
template <class F>
void MakeEach(std::size_t n, const F& make) {
  constexpr std::size_t kChunk = 64, kMaxThreads = 4;
  std::atomic<std::size_t> next{0};
  std::exception_ptr error;
  std::mutex error_mutex;
  const auto work = [&] {
    try {
      for (std::size_t begin; (begin = next.fetch_add(kChunk)) < n;)
        for (std::size_t i = begin; i < std::min(n, begin + kChunk); ++i) make(i);
    } catch (...) {
      const std::lock_guard lock(error_mutex);
      if (!error) error = std::current_exception();
      next = n;
    }
  };
  const std::size_t threads = std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), kMaxThreads,
                                                     (n + kChunk - 1) / kChunk});
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads: the others take the rest
    }
  }
  work();
  for (std::thread& h : helpers) h.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace

MeasureEntries CollectMeasureEntries(const Tdatalogger& datalogger, const MeasureContext& context,
                                     const TGrupo* only) {
  const auto keys = ValueRowKeys();
  std::vector<bool> used(keys.size(), false);
  MeasureEntries out;
  for (const auto& group : datalogger.Groups) {
    if (only != nullptr && group.get() != only) continue;
    for (const auto& point : group->Points->Points)
      for (const auto& m : point->Measurements)
        out.Entries.push_back({group.get(), point.get(), m.get(), {}, Verdict::Unjudged});
  }
  MakeEach(out.Entries.size(), [&](std::size_t i) {
    MeasureEntry& e = out.Entries[i];
    e.Rows = MeasureValueRows(*e.Measurement, context);
    if (context.Limits != nullptr) e.Result = JudgeMeasurement(*e.Measurement, e.Rows, *context.Limits).Result;
  });
  for (const MeasureEntry& e : out.Entries) {
    for (const ValueRow& row : e.Rows) {
      const auto at = std::ranges::find(keys, row.Key);
      if (at != keys.end()) used[static_cast<std::size_t>(at - keys.begin())] = true;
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

void AppendCsvRecord(std::string& text, const std::vector<std::string>& fields, char separator) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += separator;
    AppendCsvField(text, fields[i], separator);
  }
  text += "\r\n";
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields, char separator) {
  std::string text;
  AppendCsvRecord(text, fields, separator);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void WriteCsv(std::ostream& out, const MeasureTable& table, char decimal) {
  const char separator = CsvSeparator(decimal);
  // Records gathered into one text and written a block at a time, not field by field.
  std::string text;
  const auto record = [&](const std::vector<std::string>& fields) {
    AppendCsvRecord(text, fields, separator);
    if (text.size() >= kCsvBlockBytes) {
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  };
  record(table.Header());
  for (const auto& row : table.Rows) record(row.Cells);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace kyp
