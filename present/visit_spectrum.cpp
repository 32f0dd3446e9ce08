#include "present/visit_spectrum.h"

#include <algorithm>

#include "model/tipos.h"
#include "present/spectrum.h"

namespace kyp {
namespace {

AxisRange Union(AxisRange a, AxisRange b) { return {std::min(a.Min, b.Min), std::max(a.Max, b.Max)}; }

}  // namespace

VisitSpectrum BuildVisitSpectrum(const Tmedida* before, const Tmedida* today, const TListaOscLocalFI& oscillators,
                                 std::string_view title) {
  VisitSpectrum out;
  const bool has_today = today != nullptr && today->HasSpectrum();
  const bool has_before = before != nullptr && before->HasSpectrum();
  if (!has_today && !has_before) {
    out.Today.Kind = ChartKind::Area;
    out.Today.Title = title;
    return out;
  }
  Chart earlier;
  if (has_before) earlier = SpectrumChart(BuildSpectrum(*before, oscillators), title);
  if (!has_today) {
    // The earlier trace alone, drawn as the second trace it is.
    out.Before = std::move(earlier.Points);
    earlier.Points.clear();
    out.Today = std::move(earlier);
    return out;
  }
  out.Today = SpectrumChart(BuildSpectrum(*today, oscillators), title);
  if (has_before && !earlier.Points.empty()) {
    out.Today.X = out.Today.Points.empty() ? earlier.X : Union(out.Today.X, earlier.X);
    out.Today.Y = Union(out.Today.Y, earlier.Y);
    out.Before = std::move(earlier.Points);
  }
  return out;
}

}  // namespace kyp
