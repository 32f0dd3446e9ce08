#include "present/spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <tuple>
#include <utility>

#include "tables/ui_texts.h"

namespace kyp {
namespace {

// Downlink kHz of a sample frequency; a frequency beyond 32 bits is outside the accepted
// range anyway, so it fails the same way (-1).
std::int64_t Downlink(const TListaOscLocalFI& oscillators, std::int64_t khz, const TPrograma& p) {
  if (khz < std::numeric_limits<std::int32_t>::min() || khz > std::numeric_limits<std::int32_t>::max()) return -1;
  return oscillators.SatelliteFrequency(static_cast<std::int32_t>(khz), p.StandardOrOscillator, p.Tone22kHz);
}

std::string LeftTitle(bool digital) {
  const std::string word(digital ? ui_text::kSpectrumLeftAxisDigital : ui_text::kSpectrumLeftAxisAnalogue);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, std::string(ui_text::kSpectrumLeftAxisFormat).c_str(), word.c_str());
  return buffer;
}

constexpr auto ByX = [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; };

// a div b rounded down, b positive, and what remains (from 0 to b - 1).
std::pair<std::int64_t, std::int64_t> FloorDivide(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b, r = a % b;
  if (r < 0) {
    r += b;
    --q;
  }
  return {q, r};
}

// SpectrumSampleFrequency of samples 0, 1, 2, ... one step at a time, without a division per
// sample: the floored quotient and remainder of (i - P div 2) x S by P advance by those of S,
// and the truncated quotient is one more than the floored one for a negative numerator that
// leaves a remainder.
class SampleFrequencies {
 public:
  SampleFrequencies(std::uint16_t points, std::int32_t span, std::int32_t centre) : points_(points), centre_(centre) {
    if (points == 0) return;
    std::tie(q_, r_) = FloorDivide(-static_cast<std::int64_t>(points / 2) * span, points);
    std::tie(step_q_, step_r_) = FloorDivide(span, points);
  }
  std::int64_t Next() {
    if (points_ == 0) return 0;
    const std::int64_t khz = q_ + (q_ < 0 && r_ != 0 ? 1 : 0) + centre_;
    q_ += step_q_;
    r_ += step_r_;
    if (r_ >= points_) {
      r_ -= points_;
      ++q_;
    }
    return khz;
  }

 private:
  std::int64_t points_;
  std::int64_t centre_;
  std::int64_t q_ = 0, r_ = 0, step_q_ = 0, step_r_ = 0;
};

// Index of the first point (ascending x) at or above x.
std::size_t FirstAtOrAbove(std::span<const ChartPoint> points, double x) {
  return static_cast<std::size_t>(
      std::lower_bound(points.begin(), points.end(), x, [](const ChartPoint& p, double v) { return p.x < v; }) -
      points.begin());
}

}  // namespace

std::int64_t SpectrumSampleFrequency(std::size_t i, std::uint16_t points, std::int32_t span, std::int32_t centre) {
  if (points == 0) return 0;
  // The same truncating division as the 32-bit rule, wide enough that no product wraps.
  const std::int64_t offset = static_cast<std::int64_t>(i) - points / 2;
  return offset * span / points + centre;
}

SpectrumView BuildSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  SpectrumView view;
  view.SeriesTitle = ui_text::kSpectrumSeriesTitle;
  view.LeftTitle = LeftTitle(m.IsDigital());
  view.BottomTitle = ui_text::kSpectrumBottomAxis;
  const TSpectrumHeader& h = m.SpectrumHeader;
  view.Max = h.LevelOffset / 10.0 + 70;
  view.Min = view.Max - kSpectrumLevelRange;

  const bool satellite = m.Band == kBandSatellite;
  const TarrSpdata& trace = m.SpectrumData.Trace1;
  const std::size_t points = m.SpectrumData.Trace1Size(h);
  view.Points.reserve(points);
  SampleFrequencies frequencies(h.Points, h.SpanWidth, h.CentreFrequency);
  for (std::size_t i = 0; i < points; ++i) {
    std::int64_t khz = frequencies.Next();
    if (satellite) {
      khz = Downlink(oscillators, khz, m);
      if (m.StandardOrOscillator == TListaOscLocalFI::kInvertingOscillator) view.Inverted = true;
    }
    view.Points.push_back({khz / 1000.0, (SampleAt(trace, i) + h.LevelOffset) / 10.0});
  }
  // The series keeps ascending x: a C-band trace arrives from high to low frequencies.
  if (!std::is_sorted(view.Points.begin(), view.Points.end(), ByX))
    std::stable_sort(view.Points.begin(), view.Points.end(), ByX);

  const std::int64_t tuned = satellite ? Downlink(oscillators, m.Frequency, m) : m.Frequency;
  view.Marker = tuned / 1000.0;
  return view;
}

long AxisColumn(double value, AxisRange range, PlotArea area, bool inverted) {
  const double span = range.Max - range.Min;
  double fraction = 0;
  if (span > 0) fraction = (inverted ? range.Max - value : value - range.Min) / span;
  // Far outside the plot only needs to stay outside it; keeps the rounding defined.
  const double pixel = std::clamp(area.Left + fraction * area.Width, -1e9, 1e9);
  return std::lround(pixel);
}

std::optional<IndexRange> VisiblePoints(std::span<const ChartPoint> points, AxisRange range) {
  const std::size_t first = FirstAtOrAbove(points, range.Min);
  const std::size_t end = static_cast<std::size_t>(
      std::upper_bound(points.begin() + first, points.end(), range.Max,
                       [](double v, const ChartPoint& p) { return v < p.x; }) -
      points.begin());
  if (first == end) return std::nullopt;
  return IndexRange{first, end - 1};
}

std::optional<MarkerLine> FrecMarker(double currentFrec, std::span<const ChartPoint> points, AxisRange visible,
                                     PlotArea area, bool inverted) {
  if (!(currentFrec >= kMarkerMinFrequency)) return std::nullopt;  // also not a number
  const long x = AxisColumn(currentFrec, visible, area, inverted);
  const std::optional<IndexRange> shown = VisiblePoints(points, visible);
  if (!shown) return std::nullopt;
  const long x1 = AxisColumn(points[shown->First].x, visible, area, inverted);
  const long x2 = AxisColumn(points[shown->Last].x, visible, area, inverted);
  if (x < std::min(x1, x2) || x >= std::max(x1, x2)) return std::nullopt;
  return MarkerLine{x, area.Top, area.Top + area.Height};
}

std::vector<ChartPoint> ReduceToColumns(std::span<const ChartPoint> points, AxisRange visible, int pixelWidth) {
  const double span = visible.Max - visible.Min;
  if (pixelWidth <= 0 || !(span > 0)) return {points.begin(), points.end()};
  std::size_t lo = 0;
  std::size_t hi = 0;  // one past the last visible point
  if (const std::optional<IndexRange> shown = VisiblePoints(points, visible)) {
    lo = shown->First;
    hi = shown->Last + 1;
  } else {
    // Nothing visible: only the neighbours of the range remain.
    lo = hi = FirstAtOrAbove(points, visible.Min);
  }

  std::vector<ChartPoint> out;
  out.reserve(std::min(static_cast<std::size_t>(pixelWidth) + 4, points.size()));
  if (lo > 0) out.push_back(points[lo - 1]);
  if (lo < hi) out.push_back(points[lo]);
  const double columnsPerUnit = pixelWidth / span;
  const auto column = [&](const ChartPoint& p) {
    return std::clamp(static_cast<long>((p.x - visible.Min) * columnsPerUnit), 0L, static_cast<long>(pixelWidth) - 1);
  };
  // The points between the ends, column by column: the column grows with x, so each column's
  // points are found by a search, and only their levels are compared one by one.
  if (hi > lo + 2) {
    const auto end = points.begin() + static_cast<std::ptrdiff_t>(hi - 1);
    for (auto first = points.begin() + static_cast<std::ptrdiff_t>(lo + 1); first < end;) {
      const long c = column(*first);
      const auto last = std::partition_point(first, end, [&](const ChartPoint& p) { return column(p) <= c; });
      auto best = first;
      for (auto p = first + 1; p < last; ++p)
        if (p->y > best->y) best = p;  // the first of equal levels
      out.push_back(*best);
      first = last;
    }
  }
  if (hi > lo + 1) out.push_back(points[hi - 1]);
  if (hi < points.size()) out.push_back(points[hi]);
  return out;
}

}  // namespace kyp
