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
  const auto bounds = BoundsOf(m, key, r);
  if (!bounds) return std::nullopt;
  return Judge(bounds->Value, bounds->Range);
}

}  // namespace

std::optional<double> RowNumber(const Tmedida& m, RowKey key) {
  switch (key) {
    case RowKey::Level:
    case RowKey::Power: return TenthsNumber(m.Level);
    case RowKey::CN: return TenthsNumber(m.Cn);
    case RowKey::MER: return TenthsNumber(m.Mer);
    case RowKey::BerBefore: return BerNumber(m.BerBefore);
    case RowKey::BerAfter: return BerNumber(m.BerAfter);
    case RowKey::Errors: return Count(m.ErrorsNumber);
    case RowKey::VA: return TenthsNumber(m.Av);
    default: return std::nullopt;
  }
}

std::optional<RowBounds> BoundsOf(const Tmedida& m, RowKey key, const LimitRules& r) {
  LimitRange range;
  switch (key) {
    case RowKey::Level:
    case RowKey::Power: range = r.Level; break;
    case RowKey::CN: range = {r.CnMin, std::nullopt}; break;
    case RowKey::MER: range = {r.MerMin, std::nullopt}; break;
    case RowKey::BerBefore: range = {std::nullopt, r.BerBeforeMax}; break;
    case RowKey::BerAfter: range = {std::nullopt, r.BerAfterMax}; break;
    case RowKey::Errors: range = {std::nullopt, r.ErrorsMax}; break;
    case RowKey::VA: range = r.Va; break;
    default: return std::nullopt;  // the other rows have no bounds
  }
  const auto value = RowNumber(m, key);
  if (!value || (!range.Min && !range.Max)) return std::nullopt;
  return RowBounds{range, *value};
}

const LimitRules* RulesFor(const Tmedida& m, const LimitSet& set) {
  // A band the lists do not know has no kind, so nothing to judge it by.
  if (m.Band > kBandCable) return nullptr;
  return &set.For(BandOf(m), SignalOf(m));
}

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
  RowKeys keys;
  keys.reserve(rows.size());
  for (const ValueRow& row : rows) keys.push_back(row.Key);
  return JudgeMeasurement(m, keys, set);
}

MeasureJudgement JudgeMeasurement(const Tmedida& m, std::span<const RowKey> keys, const LimitSet& set) {
  MeasureJudgement judgement;
  const LimitRules* rules = RulesFor(m, set);
  if (rules == nullptr) return judgement;
  judgement.Rows.reserve(keys.size());
  for (const RowKey key : keys) {
    const auto outcome = JudgeRow(m, key, *rules);
    if (!outcome) continue;
    judgement.Rows.push_back({key, *outcome});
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
