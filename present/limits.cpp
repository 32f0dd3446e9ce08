#include "present/limits.h"

#include "files/text.h"
#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;

std::optional<RowOutcome> Judge(std::optional<double> value, const LimitRange& range) {
  if (!value || (!range.Min && !range.Max)) return std::nullopt;
  if (range.Min && *value < *range.Min) return RowOutcome::Low;
  if (range.Max && *value > *range.Max) return RowOutcome::High;
  return RowOutcome::Within;
}

// A bit error ratio as the meter writes it: a number, or "<" and the smallest it can tell.
std::optional<double> BerNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('<')) text.remove_prefix(1);
  return DecimalNumber(text);
}

std::optional<double> Count(std::string_view text) {
  const auto n = ErrorCount(text);
  return n ? std::optional<double>(*n) : std::nullopt;
}

std::optional<RowOutcome> JudgeRow(const Tmedida& m, RowKey key, const LimitRules& r) {
  switch (key) {
    case RowKey::Level:
    case RowKey::Power: return Judge(TenthsNumber(m.Level), r.Level);
    case RowKey::CN: return Judge(TenthsNumber(m.Cn), {r.CnMin, std::nullopt});
    case RowKey::MER: return Judge(TenthsNumber(m.Mer), {r.MerMin, std::nullopt});
    case RowKey::BerBefore: return Judge(BerNumber(m.BerBefore), {std::nullopt, r.BerBeforeMax});
    case RowKey::BerAfter: return Judge(BerNumber(m.BerAfter), {std::nullopt, r.BerAfterMax});
    case RowKey::Errors: return Judge(Count(m.ErrorsNumber), {std::nullopt, r.ErrorsMax});
    case RowKey::VA: return Judge(TenthsNumber(m.Av), r.Va);
    default: return std::nullopt;  // the other rows have no bounds
  }
}

}  // namespace

std::optional<RowOutcome> MeasureJudgement::Outcome(RowKey key) const {
  for (const RowJudgement& row : Rows)
    if (row.Key == key) return row.Outcome;
  return std::nullopt;
}

LimitBand BandOf(const Tmedida& m) {
  if (m.Band == kBandSatellite) return LimitBand::Satellite;
  return m.Band == kBandCable ? LimitBand::Cable : LimitBand::Terrestrial;
}

LimitSignal SignalOf(const Tmedida& m) {
  if (m.IsDigital()) return LimitSignal::Digital;
  return m.IsFmRadio() ? LimitSignal::Fm : LimitSignal::Analogue;
}

MeasureJudgement JudgeMeasurement(const Tmedida& m, const ValueRows& rows, const LimitSet& set) {
  MeasureJudgement judgement;
  // A band the lists do not know has no kind, so nothing to judge it by.
  if (m.Band > kBandCable) return judgement;
  const LimitRules& rules = set.For(BandOf(m), SignalOf(m));
  for (const ValueRow& row : rows) {
    const auto outcome = JudgeRow(m, row.Key, rules);
    if (!outcome) continue;
    judgement.Rows.push_back({row.Key, *outcome});
    const Verdict v = *outcome == RowOutcome::Within ? Verdict::Pass : Verdict::Fail;
    judgement.Result = CombineVerdicts(judgement.Result, v);
  }
  return judgement;
}

Verdict CombineVerdicts(Verdict a, Verdict b) {
  if (a == Verdict::Fail || b == Verdict::Fail) return Verdict::Fail;
  if (a == Verdict::Pass || b == Verdict::Pass) return Verdict::Pass;
  return Verdict::Unjudged;
}

std::string_view VerdictText(Verdict v) {
  switch (v) {
    case Verdict::Pass: return t::kVerdictPass;
    case Verdict::Fail: return t::kVerdictFail;
    case Verdict::Unjudged: break;
  }
  return {};
}

}  // namespace kyp
