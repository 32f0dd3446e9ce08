#pragma once
// The spectrum of a compared pair: today's trace as the chart's area, the earlier one as a
// second trace over it, both within the chart's ranges.
#include <string_view>
#include <vector>

#include "present/chart.h"

namespace kyp {

class TListaOscLocalFI;
class Tmedida;

struct VisitSpectrum {
  // Today's spectrum (its area, marker and titles), the ranges widened to hold the earlier
  // trace as well. Without a spectrum today: the earlier one's titles and marker, no area.
  Chart Today;
  std::vector<ChartPoint> Before;  // ascending x; empty when the earlier measurement has none
  bool Any() const { return !Today.Points.empty() || !Before.empty(); }
};

// Either measurement may be none or have no spectrum.
VisitSpectrum BuildVisitSpectrum(const Tmedida* before, const Tmedida* today, const TListaOscLocalFI& oscillators,
                                 std::string_view title);

}  // namespace kyp
