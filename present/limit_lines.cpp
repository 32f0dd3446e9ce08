#include "present/limit_lines.h"

#include "model/tipos.h"
#include "present/limits.h"
#include "present/number_format.h"
#include "tables/ui_texts.h"

namespace kyp {

std::vector<LimitLine> SpectrumLimitLines(const Tmedida& m, const LimitSet* set, char decimal) {
  namespace t = ui_text;
  if (set == nullptr) return {};
  // The level row is judged as the value list judges it, by the one judge.
  const RowKey key = m.IsDigital() ? RowKey::Power : RowKey::Level;
  const std::optional<RowOutcome> outcome = JudgeMeasurement(m, ValueRows{{key, {}}}, *set).Outcome(key);
  if (!outcome) return {};
  const LimitRange& window = set->For(BandOf(m), SignalOf(m)).Level;
  const RowMark mark = *outcome == RowOutcome::Within ? RowMark::Pass : RowMark::Fail;
  std::vector<LimitLine> lines;
  const auto add = [&](std::string_view label, double bound) {
    lines.push_back({bound, std::string(label) + FixedText(bound, 1, decimal) + ' ' + std::string(t::kUnitDBuV), mark});
  };
  if (window.Min) add(t::kLimitLineMin, *window.Min);
  if (window.Max) add(t::kLimitLineMax, *window.Max);
  return lines;
}

}  // namespace kyp
