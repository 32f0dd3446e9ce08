#include "present/limit_lines.h"

#include "model/tipos.h"
#include "present/limits.h"
#include "present/number_format.h"
#include "tables/ui_texts.h"

namespace kyp {

std::vector<LimitLine> SpectrumLimitLines(const Tmedida& m, const LimitSet* set, char decimal) {
  namespace t = ui_text;
  if (set == nullptr || m.Band > kBandCable) return {};
  const LimitRange& window = set->For(BandOf(m), SignalOf(m)).Level;
  const std::optional<double> level = TenthsNumber(m.Level);
  if (!level || (!window.Min && !window.Max)) return {};
  // On a bound is within, as the value list judges it.
  const bool within = (!window.Min || *level >= *window.Min) && (!window.Max || *level <= *window.Max);
  const RowMark mark = within ? RowMark::Pass : RowMark::Fail;
  std::vector<LimitLine> lines;
  const auto add = [&](std::string_view label, double bound) {
    lines.push_back({bound, std::string(label) + FixedText(bound, 1, decimal) + ' ' + std::string(t::kUnitDBuV), mark});
  };
  if (window.Min) add(t::kLimitLineMin, *window.Min);
  if (window.Max) add(t::kLimitLineMax, *window.Max);
  return lines;
}

}  // namespace kyp
