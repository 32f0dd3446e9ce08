#include "present/judged_rows.h"

#include "model/tipos.h"
#include "present/limits.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;

RowMark MarkOf(Verdict v) {
  switch (v) {
    case Verdict::Pass: return RowMark::Pass;
    case Verdict::Fail: return RowMark::Fail;
    case Verdict::Unjudged: break;
  }
  return RowMark::None;
}

}  // namespace

JudgedRows JudgedValueRows(const Tmedida& m, const ValueRows& rows, const LimitSet* set) {
  JudgedRows out;
  out.reserve(rows.size() + 1);
  for (const ValueRow& r : rows) out.push_back({r.Key, r.Value, RowMark::None});
  if (set == nullptr) return out;
  const MeasureJudgement j = JudgeMeasurement(m, rows, *set);
  for (JudgedRow& r : out) {
    const auto outcome = j.Outcome(r.Key);
    if (!outcome) continue;
    if (*outcome == RowOutcome::Within) {
      r.Mark = RowMark::Pass;
      continue;
    }
    r.Mark = RowMark::Fail;
    r.Value += ' ';
    r.Value += *outcome == RowOutcome::High ? t::kLimitHighMark : t::kLimitLowMark;
  }
  const std::string_view verdict = j.Result == Verdict::Unjudged ? t::kVerdictNone : VerdictText(j.Result);
  out.push_back({RowKey::Verdict, std::string(verdict), MarkOf(j.Result)});
  return out;
}

bool MeasurementFails(const Tmedida& m, const MeasureContext& context) {
  if (context.Limits == nullptr) return false;
  return JudgeMeasurement(m, MeasureValueRows(m, context), *context.Limits).Result == Verdict::Fail;
}

int FailingMeasurementCount(const TGrupo& g, const MeasureContext& context) {
  int count = 0;
  for (const auto& point : g.Points->Points)
    for (const auto& m : point->Measurements)
      if (MeasurementFails(*m, context)) ++count;
  return count;
}

}  // namespace kyp
