#pragma once
// The sync-line chart of a measurement as data: the reference level found near the start of
// the line, and the line as volts over microseconds.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/tiposdedatos.h"
#include "present/spectrum.h"

namespace kyp {

// The reference window: sample positions kSyncWindowFirst..kSyncWindowLast.
inline constexpr int kSyncWindowFirst = 2;
inline constexpr int kSyncWindowLast = 35;
// Fewer samples than this cannot be referred to a level.
inline constexpr std::size_t kSyncMinSamples = kSyncWindowLast + 1;
// Line periods, seconds.
inline constexpr double kLinePeriod15750 = 6.349206349206349e-05;
inline constexpr double kLinePeriod64us = 6.4e-05;

// The most frequent value of the window and its first position; ties go to the value seen
// first. None for a line shorter than kSyncMinSamples.
struct ReferenceLevel {
  int Value;     // M
  int Position;  // F, within the window
};
std::optional<ReferenceLevel> FindReferenceLevel(std::span<const std::uint8_t> samples);

// The average of the window samples from level.Position on that lie within 2 of level.Value,
// sample F counted twice, rounded to the nearest integer with halves to even. samples holds
// at least kSyncMinSamples.
int ReferenceAverage(std::span<const std::uint8_t> samples, ReferenceLevel level);

struct SyncLineView {
  std::string BottomTitle;  // "Tempo in (uS)"
  std::string LeftTitle;    // "Tensione in (V)"
  std::optional<int> Reference;    // R; none for a line too short to refer: no points then
  std::vector<ChartPoint> Points;  // (microseconds, volts), in time order
};

// The whole chart of one sync line (LineFormat picks the line period).
SyncLineView BuildSyncLine(const TVideoHeader& header, std::span<const std::uint8_t> samples);
// The same for a measurement's block: samples the file lacks read as 0, up to the header's count.
SyncLineView BuildSyncLine(const TVideoHeader& header, const RECORD_VIDE_DATA_t& data);

}  // namespace kyp
