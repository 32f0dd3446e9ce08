#pragma once
// Timing helpers the benchmarks share: milliseconds of a duration and the spread of a series.
#include <algorithm>
#include <chrono>
#include <vector>

namespace kyp::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Spread {
  double median = 0, low = 0, high = 0;
};

inline Spread Summary(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
  return {median, v.front(), v.back()};
}

}  // namespace kyp::bench
