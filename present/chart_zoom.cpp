#include "present/chart_zoom.h"

#include <cmath>

namespace kyp {

AxisRange ClampRange(AxisRange wanted, AxisRange full) {
  const double fullWidth = full.Max - full.Min;
  double width = wanted.Max - wanted.Min;
  if (!(fullWidth > 0) || !(width < fullWidth) || !std::isfinite(wanted.Min) || !std::isfinite(wanted.Max))
    return full;
  double min = wanted.Min;
  const double least = fullWidth * kMinZoomFraction;
  if (!(width >= least)) {  // also a reversed range
    min = (wanted.Min + wanted.Max) / 2 - least / 2;
    width = least;
  }
  if (min < full.Min) min = full.Min;
  if (min + width > full.Max) min = full.Max - width;
  return {min, min + width};
}

AxisRange ZoomAround(AxisRange current, double factor, AxisRange full) {
  const double centre = (current.Min + current.Max) / 2;
  const double half = (current.Max - current.Min) * factor / 2;
  return ClampRange({centre - half, centre + half}, full);
}

AxisRange Pan(AxisRange current, double fraction, AxisRange full) {
  const double shift = (current.Max - current.Min) * fraction;
  return ClampRange({current.Min + shift, current.Max + shift}, full);
}

}  // namespace kyp
