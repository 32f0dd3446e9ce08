#include "present/judged_rows.h"

#include "model/tipos.h"
#include "present/limits.h"
#include "present/number_format.h"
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

JudgedRows JudgedValueRows(const Tmedida& m, const ValueRows& rows, const MeasureContext& context) {
  JudgedRows out;
  out.reserve(rows.size() + 1);
  const LimitSet* set = context.Limits;
  if (set != nullptr) out.push_back({RowKey::Verdict, {}, RowMark::None, {}});
  for (const ValueRow& r : rows) out.push_back({r.Key, r.Value, RowMark::None, {}});
  if (set == nullptr) return out;
  const MeasureJudgement j = JudgeMeasurement(m, rows, *set);
  const LimitRules* rules = RulesFor(m, *set);
  for (JudgedRow& r : out) {
    const auto outcome = j.Outcome(r.Key);
    if (!outcome) continue;
    if (const auto bounds = BoundsOf(m, r.Key, *rules)) r.Tip = LimitTip(r.Key, bounds->Range, bounds->Value, context.Decimal);
    if (*outcome == RowOutcome::Within) {
      r.Mark = RowMark::Pass;
      continue;
    }
    r.Mark = RowMark::Fail;
    r.Value += ' ';
    r.Value += *outcome == RowOutcome::High ? t::kLimitHighMark : t::kLimitLowMark;
  }
  JudgedRow& verdict = out.front();
  verdict.Value = j.Result == Verdict::Unjudged ? t::kVerdictNone : VerdictText(j.Result);
  verdict.Mark = MarkOf(j.Result);
  return out;
}

std::string LimitTip(RowKey key, const LimitRange& range, double value, char decimal) {
  // Levels and ratios in dB with two decimals, error ratios in scientific form, counts whole.
  enum class Form { Decibels, Ratio, Count } form = Form::Decibels;
  std::string_view unit;
  switch (key) {
    case RowKey::Level:
    case RowKey::Power: unit = t::kUnitDBuV; break;
    case RowKey::CN:
    case RowKey::MER:
    case RowKey::VA: unit = t::kUnitDB; break;
    case RowKey::BerBefore:
    case RowKey::BerAfter: form = Form::Ratio; break;
    default: form = Form::Count; break;
  }
  const auto number = [form, decimal](double v) {
    if (form == Form::Ratio) return Scientific(v, 1, decimal);
    return FixedText(v, form == Form::Count ? 0 : 2, decimal);
  };
  std::string tip(t::kLimitsTip);
  if (range.Min && range.Max) {
    tip += number(*range.Min) + std::string(t::kLimitsBetween) + number(*range.Max);
  } else if (range.Min) {
    tip += std::string(t::kLimitsAtLeast) + number(*range.Min);
  } else if (range.Max) {
    tip += std::string(t::kLimitsAtMost) + number(*range.Max);
  }
  if (!unit.empty()) tip += ' ' + std::string(unit);
  if (range.Min && value < *range.Min) {
    tip += std::string(t::kLimitsMissJoin) + number(*range.Min - value) + std::string(t::kLimitsBelowMin);
  } else if (range.Max && value > *range.Max) {
    tip += std::string(t::kLimitsMissJoin) + number(value - *range.Max) + std::string(t::kLimitsAboveMax);
  }
  return tip;
}

bool MeasurementFails(const Tmedida& m, const MeasureContext& context) {
  if (context.Limits == nullptr) return false;
  return JudgeMeasurement(m, MeasureRowKeys(m, context), *context.Limits).Result == Verdict::Fail;
}

int FailingMeasurementCount(const TGrupo& g, const MeasureContext& context) {
  int count = 0;
  for (const auto& point : g.Points->Points)
    for (const auto& m : point->Measurements)
      if (MeasurementFails(*m, context)) ++count;
  return count;
}

}  // namespace kyp
