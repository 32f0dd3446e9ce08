#include "present/report_summary.h"

#include <algorithm>

#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {

namespace t = ui_text;

namespace {

// The value of the row with that key, empty when m has no such row.
std::string ValueOf(const ValueRows& rows, RowKey key) {
  const auto it = std::ranges::find(rows, key, &ValueRow::Key);
  return it == rows.end() ? std::string() : it->Value;
}

}  // namespace

std::vector<SummaryRow> ReportSummaryRows(const std::vector<std::pair<std::string, Tmedida*>>& measures,
                                          const MeasureContext& context) {
  std::vector<SummaryRow> out;
  out.reserve(measures.size());
  for (const auto& [name, m] : measures) {
    const ValueRows rows = MeasureValueRows(*m, context, RowOrder::Report);
    SummaryRow row;
    row.Group = ValueOf(rows, RowKey::Group);
    row.Point = ValueOf(rows, RowKey::Point);
    row.Measurement = ValueOf(rows, RowKey::Name);
    row.Type = ValueOf(rows, RowKey::Type);
    row.Frequency = ValueOf(rows, RowKey::Frequency);
    row.Channel = ValueOf(rows, RowKey::Channel);
    row.Level = ValueOf(rows, m->IsDigital() ? RowKey::Power : RowKey::Level);
    // Digital carriers are judged by their MER, analogue TV by its C/N; FM radio shows neither.
    const RowKey quality = m->IsDigital() ? RowKey::MER : RowKey::CN;
    const std::string value = ValueOf(rows, quality);
    if (!value.empty()) row.Quality = std::string(RowLabel(quality)) + ' ' + value;
    if (context.Limits != nullptr) row.Result = JudgeMeasurement(*m, rows, *context.Limits).Result;
    out.push_back(std::move(row));
  }
  return out;
}

std::string FailCountText(const std::vector<SummaryRow>& rows) {
  Verdict all = Verdict::Unjudged;
  for (const SummaryRow& r : rows) all = CombineVerdicts(all, r.Result);
  if (all == Verdict::Unjudged) return {};
  const auto failing = std::ranges::count(rows, Verdict::Fail, &SummaryRow::Result);
  std::string text(t::kReportFailCountFormat);
  for (const std::string& number : {std::to_string(failing), std::to_string(rows.size())})
    text.replace(text.find("%d"), 2, number);
  return text;
}

std::string_view VerdictColor(Verdict v) {
  if (v == Verdict::Pass) return t::kReportPassColor;
  if (v == Verdict::Fail) return t::kReportFailColor;
  return {};
}

}  // namespace kyp
