#include "present/chart_cursor.h"

#include <algorithm>
#include <cmath>

#include "present/chart_texts.h"

namespace kyp {

std::optional<Readout> SpectrumCursor(Trace points, double x, const Trace* reference, char decimal) {
  const std::optional<double> level = TraceValueAt(points, x);
  if (!level) return std::nullopt;
  const std::optional<double> delta = reference != nullptr ? TraceDelta(points, *reference, x) : std::nullopt;
  const ChartPoint at{x, *level};
  return Readout{at, SpectrumReadoutText(at, delta, decimal)};
}

std::optional<Readout> SyncLineCursor(Trace points, double x, char decimal) {
  const std::optional<double> volts = TraceValueAt(points, x);
  if (!volts) return std::nullopt;
  const ChartPoint at{x, *volts};
  return Readout{at, SyncLineReadoutText(at, decimal)};
}

ChartPoint PlaceLabel(double x, double y, double width, double height, PlotArea plot) {
  const double right = plot.Left + plot.Width;
  const double bottom = plot.Top + plot.Height;
  double left = x + kLabelOffset;
  if (left + width > right) left = x - kLabelOffset - width;
  double top = y + kLabelOffset;
  if (top + height > bottom) top = y - kLabelOffset - height;
  // Clamp the far side first, so that a label larger than the plot keeps its top-left corner in it.
  left = std::max(std::min(left, right - width), plot.Left);
  top = std::max(std::min(top, bottom - height), plot.Top);
  return {left, top};
}

std::optional<double> StepCursor(Trace points, double x, long steps, AxisRange visible) {
  const std::optional<IndexRange> shown = VisiblePoints(points, visible);
  if (!shown) return std::nullopt;
  const double from = std::isnan(x) ? (visible.Min + visible.Max) / 2 : x;
  const std::size_t nearest = *NearestSample(points, from);
  const long first = static_cast<long>(shown->First);
  const long last = static_cast<long>(shown->Last);
  const long at = std::clamp(static_cast<long>(nearest) + (std::isnan(x) ? 0 : steps), first, last);
  return points[static_cast<std::size_t>(at)].x;
}

}  // namespace kyp
