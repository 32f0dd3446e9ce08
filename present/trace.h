#pragma once
// Readings off traces (points in ascending x): the level between two samples, the peak of a
// range, the difference of two traces, the maximum held over several, and the min/max envelope
// that keeps a thin line's drawing cost flat. The chart tools and kyp-export read them alike.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "present/spectrum.h"

namespace kyp {

class TPuntodemedida;
class Tmedida;
class TListaOscLocalFI;

using Trace = std::span<const ChartPoint>;

// The trace's value at x: a sample's own value on it (the highest of samples that share x),
// linear between the two samples around it; none outside the trace or for a NaN x.
std::optional<double> TraceValueAt(Trace points, double x);

// The highest sample whose x lies within range, both ends included; the first of equal ones.
// None when no sample does.
std::optional<ChartPoint> PeakInRange(Trace points, AxisRange range);

// a - b at x; none where either trace has no value.
std::optional<double> TraceDelta(Trace a, Trace b, double x);

// Index of the sample nearest to x (the lower of two as near); none for an empty trace.
std::optional<std::size_t> NearestSample(Trace points, double x);

// The level on the trace of the tuned marker at marker (MHz); none when the marker is not drawn
// at any zoom (below kMarkerMinFrequency) or lies outside the trace.
std::optional<double> MarkerLevel(Trace points, double marker);
// The highest sample of the whole trace.
std::optional<ChartPoint> SpectrumPeak(Trace points);

struct HeldTrace {
  std::vector<ChartPoint> Points;  // ascending x
  int Held = 0;                    // how many traces went into it
};

// The maximum, frequency by frequency, of the traces that overlap range (both ends included),
// at every sample position of those traces within range; traces elsewhere are left out.
HeldTrace MaxHold(std::span<const Trace> traces, AxisRange range);

// The maximum held over every spectrum of point that overlaps m's, m's own included.
HeldTrace PointMaxHold(const TPuntodemedida& point, const Tmedida& m, const TListaOscLocalFI& oscillators);

// The points a thin line needs over visible at pixelWidth columns: per column its lowest and
// highest sample in their order, the first and last visible points, and the nearest point
// outside each end so the line reaches the plot's edges. A range or width that cannot be split
// gives the points unchanged.
std::vector<ChartPoint> EnvelopeToColumns(Trace points, AxisRange visible, int pixelWidth);

// Samples per bucket of a coarse envelope.
inline constexpr std::size_t kCoarseBucket = 16;
// The trace's lowest and highest sample per bucket of kCoarseBucket samples, in their order:
// what a long trace drawn whole needs, computed once instead of at every paint. Empty for a
// trace too short to need it.
std::vector<ChartPoint> CoarseEnvelope(Trace points);
// EnvelopeToColumns of points, from coarse (CoarseEnvelope of points) where each column holds
// many buckets; a spike stays, in its own column or the next.
std::vector<ChartPoint> LineToColumns(Trace points, Trace coarse, AxisRange visible, int pixelWidth);

}  // namespace kyp
