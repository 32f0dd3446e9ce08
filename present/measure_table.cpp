#include "present/measure_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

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
  Verdict verdict = Verdict::Unjudged;
};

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

MeasureTable BuildMeasureTable(const Tdatalogger& datalogger, const TlistaStandard& standards,
                               const TListaOscLocalFI& oscillators, char decimal, const LimitSet* limits) {
  const auto labels = ValueRowLabels();
  std::vector<bool> used(labels.size(), false);
  std::vector<Entry> entries;
  for (const auto& group : datalogger.Groups)
    for (const auto& point : group->Points->Points)
      for (const auto& m : point->Measurements) entries.push_back({group.get(), point.get(), m.get(), {}});
  MakeEach(entries.size(), [&](std::size_t i) {
    Entry& e = entries[i];
    e.rows = MeasureValueRows(*e.measurement, standards, oscillators, decimal);
    if (limits != nullptr) e.verdict = JudgeMeasurement(*e.measurement, e.rows, *limits).Result;
  });
  for (const Entry& e : entries) {
    for (const ValueRow& row : e.rows) {
      const auto at = std::find(labels.begin(), labels.end(), row.Label);
      if (at != labels.end()) used[static_cast<std::size_t>(at - labels.begin())] = true;
    }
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
    if (limits != nullptr) cells.back() = VerdictText(e.verdict);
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
