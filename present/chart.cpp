#include "present/chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kyp {
namespace {

// More ticks than this only come from a range the step was not made for.
constexpr double kMaxTicks = 1000;

}  // namespace

Chart SpectrumChart(SpectrumView view, std::string_view title) {
  Chart c;
  c.Kind = ChartKind::Area;
  c.Title = title;
  c.SeriesTitle = std::move(view.SeriesTitle);
  c.BottomTitle = std::move(view.BottomTitle);
  c.LeftTitle = std::move(view.LeftTitle);
  c.Y = {view.Min, view.Max};
  c.Reversed = view.Inverted;
  c.Marker = view.Marker;
  const std::vector<ChartPoint>& p = view.Points;
  if (!p.empty() && p.front().x < p.back().x) {
    c.X = {p.front().x, p.back().x};
  } else if (!p.empty()) {
    // A single frequency: one MHz around it.
    c.X = {p.front().x - 0.5, p.front().x + 0.5};
  }
  c.Points = std::move(view.Points);
  return c;
}

Chart SyncLineChart(SyncLineView view, std::string_view title) {
  Chart c;
  c.Kind = ChartKind::Line;
  c.Title = title;
  c.SeriesTitle = title;
  c.BottomTitle = std::move(view.BottomTitle);
  c.LeftTitle = std::move(view.LeftTitle);
  const std::vector<ChartPoint>& p = view.Points;
  if (!p.empty()) {
    const auto [lo, hi] =
        std::minmax_element(p.begin(), p.end(), [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
    c.X = {p.front().x, std::max(p.back().x, p.front().x + 1e-9)};
    c.Y = {lo->y, hi->y > lo->y ? hi->y : lo->y + 1};
  }
  c.Points = std::move(view.Points);
  return c;
}

double TickStep(double span, double axisPixels, double labelPixels) {
  if (!(span > 0) || !std::isfinite(span) || !(labelPixels > 0)) return 0;
  const double ticks = std::clamp(axisPixels / labelPixels, 2.0, 10.0);
  const double rough = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = 10 * power;
  for (double f : {5.0, 2.0, 1.0})
    if (rough <= f * power) step = f * power;
  return step;
}

std::vector<double> Ticks(AxisRange range, double step) {
  std::vector<double> ticks;
  if (!(step > 0) || !std::isfinite(range.Min) || !std::isfinite(range.Max)) return ticks;
  // A tick a rounding error beyond an end still belongs to it.
  const double slack = 1e-9;
  const double first = std::ceil(range.Min / step - slack);
  const double last = std::floor(range.Max / step + slack);
  if (!(last >= first) || last - first > kMaxTicks) return ticks;
  for (double k = first; k <= last; ++k) ticks.push_back(k == 0 ? 0.0 : k * step);
  return ticks;
}

std::string TickLabel(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                          std::chars_format::general, 6);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

AxisRange ZoomInRange(AxisRange shown, double from, double to, bool reversed) {
  if (from > to) std::swap(from, to);
  const double span = shown.Max - shown.Min;
  if (reversed) return {shown.Max - to * span, shown.Max - from * span};
  return {shown.Min + from * span, shown.Min + to * span};
}

AxisRange ZoomOutRange(AxisRange shown, double factor) {
  const double centre = (shown.Min + shown.Max) / 2;
  const double half = (shown.Max - shown.Min) / 2 * factor;
  return {centre - half, centre + half};
}

}  // namespace kyp
