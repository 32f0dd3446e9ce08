#pragma once
// The zoom of a chart's axes kept within the measurement's full range: a zoom out stops at the
// full view, a pan at its edges.
#include "present/spectrum.h"

namespace kyp {

// The narrowest range a zoom reaches, as a fraction of the full one.
inline constexpr double kMinZoomFraction = 1e-5;
// A zoom step (the right button, + and -) halves or doubles the range.
inline constexpr double kZoomStepFactor = 2.0;
// An arrow key moves the range by this fraction of its width.
inline constexpr double kPanStepFraction = 0.1;

// wanted kept within full: as wide as full or wider (or not a range at all) gives full; else
// wanted shifted inside with its width, widened around its centre to kMinZoomFraction of full.
AxisRange ClampRange(AxisRange wanted, AxisRange full);

// current scaled by factor around its centre (below 1 zooms in), within full.
AxisRange ZoomAround(AxisRange current, double factor, AxisRange full);

// current moved by fraction of its width toward higher values (negative: lower), within full.
AxisRange Pan(AxisRange current, double fraction, AxisRange full);

}  // namespace kyp
