#include "present/trace.h"

#include <algorithm>
#include <cmath>

#include "model/tipos.h"
#include "tables/lista_standard.h"

namespace kyp {
namespace {

std::size_t LowerBound(Trace points, double x) {
  return static_cast<std::size_t>(
      std::lower_bound(points.begin(), points.end(), x, [](const ChartPoint& p, double v) { return p.x < v; }) -
      points.begin());
}

// The value at x given first, the index of the first sample at or above x.
std::optional<double> ValueFrom(Trace points, std::size_t first, double x) {
  if (first < points.size() && points[first].x == x) {
    double best = points[first].y;
    for (std::size_t j = first + 1; j < points.size() && points[j].x == x; ++j) best = std::max(best, points[j].y);
    return best;
  }
  if (first == 0 || first == points.size()) return std::nullopt;
  const ChartPoint& a = points[first - 1];
  const ChartPoint& b = points[first];
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

bool Overlaps(Trace points, AxisRange range) {
  return !points.empty() && points.front().x <= range.Max && points.back().x >= range.Min;
}

}  // namespace

std::optional<double> TraceValueAt(Trace points, double x) {
  if (std::isnan(x)) return std::nullopt;
  return ValueFrom(points, LowerBound(points, x), x);
}

std::optional<ChartPoint> PeakInRange(Trace points, AxisRange range) {
  const std::optional<IndexRange> shown = VisiblePoints(points, range);
  if (!shown) return std::nullopt;
  std::size_t best = shown->First;
  for (std::size_t j = shown->First + 1; j <= shown->Last; ++j)
    if (points[j].y > points[best].y) best = j;
  return points[best];
}

std::optional<double> TraceDelta(Trace a, Trace b, double x) {
  const std::optional<double> va = TraceValueAt(a, x);
  const std::optional<double> vb = TraceValueAt(b, x);
  if (!va || !vb) return std::nullopt;
  return *va - *vb;
}

std::optional<std::size_t> NearestSample(Trace points, double x) {
  if (points.empty()) return std::nullopt;
  const std::size_t above = std::min(LowerBound(points, x), points.size() - 1);
  if (above == 0) return 0;
  // The lower one wins a tie, and a NaN x too.
  return std::abs(points[above].x - x) < std::abs(x - points[above - 1].x) ? above : above - 1;
}

std::optional<double> MarkerLevel(Trace points, double marker) {
  if (!(marker >= kMarkerMinFrequency)) return std::nullopt;
  return TraceValueAt(points, marker);
}

std::optional<ChartPoint> SpectrumPeak(Trace points) {
  if (points.empty()) return std::nullopt;
  return PeakInRange(points, {points.front().x, points.back().x});
}

HeldTrace MaxHold(std::span<const Trace> traces, AxisRange range) {
  HeldTrace held;
  std::vector<Trace> used;
  for (const Trace& t : traces)
    if (Overlaps(t, range)) used.push_back(t);
  held.Held = static_cast<int>(used.size());

  std::vector<double> xs;
  for (const Trace& t : used)
    for (const ChartPoint& p : t)
      if (p.x >= range.Min && p.x <= range.Max) xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

  // One cursor per trace that only moves forward: every x is visited in ascending order.
  std::vector<std::size_t> cursor(used.size(), 0);
  held.Points.reserve(xs.size());
  for (const double x : xs) {
    std::optional<double> best;
    for (std::size_t k = 0; k < used.size(); ++k) {
      const Trace& t = used[k];
      while (cursor[k] < t.size() && t[cursor[k]].x < x) ++cursor[k];
      if (const std::optional<double> v = ValueFrom(t, cursor[k], x)) best = best ? std::max(*best, *v) : *v;
    }
    if (best) held.Points.push_back({x, *best});
  }
  return held;
}

HeldTrace PointMaxHold(const TPuntodemedida& point, const Tmedida& m, const TListaOscLocalFI& oscillators) {
  const SpectrumView own = BuildSpectrum(m, oscillators);
  if (own.Points.empty()) return {};
  std::vector<SpectrumView> views;
  for (const auto& other : point.Measurements)
    if (other.get() != &m && other->HasSpectrum()) views.push_back(BuildSpectrum(*other, oscillators));
  std::vector<Trace> traces{own.Points};
  for (const SpectrumView& v : views) traces.emplace_back(v.Points);
  return MaxHold(traces, {own.Points.front().x, own.Points.back().x});
}

std::vector<ChartPoint> EnvelopeToColumns(Trace points, AxisRange visible, int pixelWidth) {
  const double span = visible.Max - visible.Min;
  if (pixelWidth <= 0 || !(span > 0)) return {points.begin(), points.end()};
  std::size_t lo = LowerBound(points, visible.Min);
  std::size_t hi = lo;  // one past the last visible point
  if (const std::optional<IndexRange> shown = VisiblePoints(points, visible)) {
    lo = shown->First;
    hi = shown->Last + 1;
  }

  std::vector<ChartPoint> out;
  out.reserve(std::min(2 * static_cast<std::size_t>(pixelWidth) + 4, points.size()));
  if (lo > 0) out.push_back(points[lo - 1]);
  if (lo < hi) out.push_back(points[lo]);
  // Column by column, the samples between its edges: a reference trace may hold 65,535 of them
  // and is drawn on every paint.
  const double unitsPerColumn = span / pixelWidth;
  const std::size_t inner_end = hi > lo + 1 ? hi - 1 : lo + 1;
  std::size_t j = lo + 1;
  for (int c = 0; c < pixelWidth && j < inner_end; ++c) {
    const double edge = c + 1 == pixelWidth ? visible.Max : visible.Min + (c + 1) * unitsPerColumn;
    const std::size_t first = j;
    const std::size_t stop =
        c + 1 == pixelWidth
            ? inner_end
            : static_cast<std::size_t>(std::lower_bound(points.begin() + static_cast<std::ptrdiff_t>(j),
                                                        points.begin() + static_cast<std::ptrdiff_t>(inner_end), edge,
                                                        [](const ChartPoint& p, double v) { return p.x < v; }) -
                                       points.begin());
    if (stop == first) continue;
    std::size_t low = first;
    std::size_t high = first;
    double lowY = points[first].y;
    double highY = lowY;
    for (j = first + 1; j < stop; ++j) {
      // Without branches: the samples of a noisy trace go up and down at random.
      const double y = points[j].y;
      low = y < lowY ? j : low;
      lowY = std::min(lowY, y);
      high = y > highY ? j : high;
      highY = std::max(highY, y);
    }
    out.push_back(points[std::min(low, high)]);
    if (low != high) out.push_back(points[std::max(low, high)]);
  }
  if (hi > lo + 1) out.push_back(points[hi - 1]);
  if (hi < points.size()) out.push_back(points[hi]);
  return out;
}

std::vector<ChartPoint> CoarseEnvelope(Trace points) {
  const std::size_t buckets = points.size() / kCoarseBucket;
  if (buckets < 8 || !(points.front().x < points.back().x)) return {};
  return EnvelopeToColumns(points, {points.front().x, points.back().x}, static_cast<int>(buckets));
}

std::vector<ChartPoint> LineToColumns(Trace points, Trace coarse, AxisRange visible, int pixelWidth) {
  const std::optional<IndexRange> shown = VisiblePoints(points, visible);
  const std::size_t count = shown ? shown->Last - shown->First + 1 : 0;
  // Two buckets a column at least, so that the coarse one loses nothing the column shows.
  const bool many = pixelWidth > 0 && count > 2 * kCoarseBucket * static_cast<std::size_t>(pixelWidth);
  return EnvelopeToColumns(many && !coarse.empty() ? coarse : points, visible, pixelWidth);
}

}  // namespace kyp
