#include "present/sync_line.h"

#include <cstdlib>

#include "tables/ui_texts.h"

namespace kyp {
namespace {

constexpr int kClosenessLimit = 3;
constexpr double kMicroseconds = 1000000;

struct Candidate {
  int Value;
  int Count;
  int Position;
};

}  // namespace

std::optional<ReferenceLevel> FindReferenceLevel(std::span<const std::uint8_t> samples) {
  if (samples.size() < kSyncMinSamples) return std::nullopt;
  std::vector<Candidate> candidates{{samples[kSyncWindowFirst], 1, kSyncWindowFirst}};
  for (int i = kSyncWindowFirst + 1; i <= kSyncWindowLast; ++i) {
    auto found = candidates.begin();
    while (found != candidates.end() && found->Value != samples[i]) ++found;
    if (found != candidates.end())
      ++found->Count;
    else
      candidates.push_back({samples[i], 1, i});
  }
  const Candidate* best = &candidates.front();
  for (const Candidate& c : candidates)
    if (c.Count > best->Count) best = &c;
  return ReferenceLevel{best->Value, best->Position};
}

int ReferenceAverage(std::span<const std::uint8_t> samples, ReferenceLevel level) {
  int sum = samples[level.Position];
  int n = 1;
  for (int j = level.Position; j <= kSyncWindowLast; ++j) {
    if (std::abs(samples[j] - level.Value) < kClosenessLimit) {
      sum += samples[j];
      ++n;
    }
  }
  const int quotient = sum / n;
  const int twice = 2 * (sum % n);
  if (twice > n || (twice == n && quotient % 2 != 0)) return quotient + 1;
  return quotient;
}

SyncLineView BuildSyncLine(const TVideoHeader& header, std::span<const std::uint8_t> samples) {
  SyncLineView view;
  view.BottomTitle = ui_text::kSyncBottomAxis;
  view.LeftTitle = ui_text::kSyncLeftAxis;
  const std::optional<ReferenceLevel> level = FindReferenceLevel(samples);
  if (!level) return view;
  const int reference = ReferenceAverage(samples, *level);
  view.Reference = reference;

  const double period = header.LineFormat != 0 ? kLinePeriod15750 : kLinePeriod64us;
  const double step = period / static_cast<double>(samples.size());
  view.Points.reserve(samples.size());
  double t = 0.0;
  for (const std::uint8_t sample : samples) {
    // The meter's software scales the difference in extended precision.
    const long double volts = static_cast<long double>(sample - reference) * 2 / 255;
    view.Points.push_back({t * kMicroseconds, static_cast<double>(volts)});
    t += step;  // accumulated, as the meter's software does, not j x step
  }
  return view;
}

SyncLineView BuildSyncLine(const TVideoHeader& header, const RECORD_VIDE_DATA_t& data) {
  const std::size_t size = data.Size(header);
  if (data.Samples.size() >= size) return BuildSyncLine(header, std::span<const std::uint8_t>(data.Samples));
  return BuildSyncLine(header, PaddedSamples(data.Samples, size));
}

}  // namespace kyp
