#include "present/report_summary.h"

#include <algorithm>

#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {

namespace t = ui_text;

namespace {

// The value of the row labelled label, empty when m has no such row.
std::string ValueOf(const ValueRows& rows, std::string_view label) {
  const auto it = std::ranges::find_if(rows, [&](const ValueRow& r) { return r.Label == label; });
  return it == rows.end() ? std::string() : it->Value;
}

}  // namespace

std::vector<SummaryRow> ReportSummaryRows(const std::vector<std::pair<std::string, Tmedida*>>& measures,
                                          const TlistaStandard& standards, const TListaOscLocalFI& oscillators,
                                          char decimal, const LimitSet* set) {
  std::vector<SummaryRow> out;
  out.reserve(measures.size());
  for (const auto& [name, m] : measures) {
    const ValueRows rows = MeasureValueRows(*m, standards, oscillators, decimal, RowOrder::Report);
    SummaryRow row;
    row.Group = ValueOf(rows, t::kRowGruppo);
    row.Point = ValueOf(rows, t::kRowPuntoDiMisura);
    row.Measurement = ValueOf(rows, t::kRowNome);
    row.Type = ValueOf(rows, t::kRowTipo);
    row.Frequency = ValueOf(rows, t::kRowFrequenza);
    row.Channel = ValueOf(rows, t::kRowCanale);
    row.Level = ValueOf(rows, m->IsDigital() ? t::kRowPotenza : t::kRowLivello);
    // Digital carriers are judged by their MER, analogue TV by its C/N; FM radio shows neither.
    const std::string_view quality = m->IsDigital() ? t::kRowMer : t::kRowCN;
    const std::string value = ValueOf(rows, quality);
    if (!value.empty()) row.Quality = std::string(quality) + ' ' + value;
    if (set != nullptr) row.Result = JudgeMeasurement(*m, rows, *set).Result;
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
