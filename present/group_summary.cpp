#include "present/group_summary.h"

#include <cstdio>

#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;

// "01/05/2007 09:06:28" as 20070501090628; none for any other text.
std::optional<double> DateTimeNumber(const std::string& text) {
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &day, &month, &year, &hour, &minute, &second, &tail) != 6)
    return std::nullopt;
  return ((((year * 100.0 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
}

void Clean(std::string& text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
}

}  // namespace

std::vector<std::string> SummaryHeader() {
  std::vector<std::string> header;
  for (RowKey key : kSummaryColumns)
    header.emplace_back(key == RowKey::Level ? t::kSummaryLevel : RowLabel(key));
  return header;
}

GroupSummary BuildGroupSummary(const TGrupo& g, const MeasureContext& context) {
  GroupSummary summary;
  summary.Judged = context.Limits != nullptr;
  for (const auto& point : g.Points->Points) {
    for (const auto& m : point->Measurements) {
      GroupSummary::Row row;
      row.Measurement = m.get();
      const ValueRows values = MeasureValueRows(*m, context, RowOrder::Report);
      for (std::size_t c = 0; c < kSummaryColumns.size(); ++c) {
        const RowKey column = kSummaryColumns[c];
        SummaryCell& cell = row.Cells[c];
        for (const ValueRow& v : values) {
          if (v.Key != column && !(column == RowKey::Level && v.Key == RowKey::Power)) continue;
          cell.Text = v.Value;
          if (column == RowKey::DateTime) cell.Number = DateTimeNumber(v.Value);
          else if (column == RowKey::Frequency) cell.Number = TunedKhz(*m, context.Oscillators) / 1000.0;
          else cell.Number = RowNumber(*m, v.Key);
        }
      }
      if (context.Limits != nullptr) {
        row.Result = JudgeMeasurement(*m, values, *context.Limits).Result;
        SummaryCell& verdict = row.Cells.back();
        verdict.Text = row.Result == Verdict::Unjudged ? t::kVerdictNone : VerdictText(row.Result);
      }
      summary.Rows.push_back(std::move(row));
    }
  }
  return summary;
}

bool SummaryCellLess(const SummaryCell& a, const SummaryCell& b) {
  if (a.Number && b.Number) return *a.Number < *b.Number;
  if (a.Number || b.Number) return a.Number.has_value();
  return a.Text < b.Text;
}

std::string SummaryTsv(const GroupSummary& summary, const std::vector<std::size_t>& rows) {
  std::string out;
  const auto line = [&out](const auto& cells, auto text_of) {
    bool first = true;
    for (const auto& cell : cells) {
      if (!first) out += '\t';
      first = false;
      std::string text = text_of(cell);
      Clean(text);
      out += text;
    }
    out += '\n';
  };
  line(SummaryHeader(), [](const std::string& s) { return s; });
  for (std::size_t i : rows)
    if (i < summary.Rows.size()) line(summary.Rows[i].Cells, [](const SummaryCell& c) { return c.Text; });
  return out;
}

}  // namespace kyp
