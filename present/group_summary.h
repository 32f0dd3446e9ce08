#pragma once
// One group's measurements as one table, the "Riepilogo" tab: a row per measurement with the
// texts of its value list, numbers to sort by, and tab-separated text for a spreadsheet.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "present/limits.h"
#include "present/value_rows.h"

namespace kyp {

class TGrupo;
class Tmedida;

// The columns: Level stands for the level of an analogue measurement and the channel power of
// a digital one.
inline constexpr std::array<RowKey, 11> kSummaryColumns = {
    RowKey::Point,     RowKey::Name,    RowKey::DateTime, RowKey::Type, RowKey::Frequency, RowKey::Channel,
    RowKey::Level,     RowKey::CN,      RowKey::MER,      RowKey::BerAfter, RowKey::Verdict};

struct SummaryCell {
  std::string Text;              // as the value list shows it; empty where the measurement has no such row
  std::optional<double> Number;  // what a numeric column sorts by (the date and time as yyyymmddhhmmss)
};

struct GroupSummary {
  struct Row {
    const Tmedida* Measurement = nullptr;
    std::array<SummaryCell, kSummaryColumns.size()> Cells;
    Verdict Result = Verdict::Unjudged;
  };
  std::vector<Row> Rows;  // points in order, each point's measurements in order
  bool Judged = false;    // limits were given: the verdict column means something
};

// The header of the columns: "Punto di misura", "Nome", ..., "Livello / Potenza", ..., "Esito".
std::vector<std::string> SummaryHeader();

// The rows of g by the context (its decimal separator, its limits: the verdict "PASS", "FAIL",
// or "---" when nothing was judged; empty without limits).
GroupSummary BuildGroupSummary(const TGrupo& g, const MeasureContext& context);

// The order of a column: numbers as numbers, before the cells that have none; those by text.
bool SummaryCellLess(const SummaryCell& a, const SummaryCell& b);

// The header and the rows at those indexes of summary, in the order given: cells separated by
// a tab, a line break after each line; a tab or line break inside a cell becomes a blank.
std::string SummaryTsv(const GroupSummary& summary, const std::vector<std::size_t>& rows);

}  // namespace kyp
