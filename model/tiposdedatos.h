#pragma once
// Records of the spectrum (.spc) and sync-line (.vid) files. Both are little-endian on disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kyp {

// 16 bytes: Kind, CentreFrequency, SpanWidth, Points, LevelOffset.
struct TSpectrumHeader {
  std::uint32_t Kind = 0;            // 0 first trace, 1 second trace, 2 both; else none
  std::int32_t CentreFrequency = 0;  // kHz, middle sample
  std::int32_t SpanWidth = 0;        // kHz covered by all samples
  std::uint16_t Points = 0;          // samples per trace present
  std::int16_t LevelOffset = 0;      // tenths of a dB, added to every sample

  // Samples the header gives each trace: Points for a trace that Kind selects, else 0.
  std::size_t Trace1Points() const { return Kind == 0 || Kind == 2 ? Points : 0; }
  std::size_t Trace2Points() const { return Kind == 1 || Kind == 2 ? Points : 0; }
};
inline constexpr std::size_t kSpectrumHeaderBytes = 16;

// Sample i of a block: a header may claim more samples than its file holds; those are not
// stored and read as 0, so that a forged count costs no memory.
template <class T>
T SampleAt(const std::vector<T>& stored, std::size_t i) {
  return i < stored.size() ? stored[i] : T{0};
}
// The stored samples padded with zeros to the claimed count, for one view at a time.
template <class T>
std::vector<T> PaddedSamples(const std::vector<T>& stored, std::size_t claimed) {
  std::vector<T> all(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(std::min(stored.size(), claimed)));
  all.resize(claimed, T{0});
  return all;
}

using TarrSpdata = std::vector<std::int16_t>;
struct RECORD_SPECTRUM_DATA_t {
  TarrSpdata Trace1;  // the samples the file holds, at most the header's Trace1Points()
  TarrSpdata Trace2;
  // Length of a trace: the count its header claims, never fewer than the samples stored.
  std::size_t Trace1Size(const TSpectrumHeader& h) const { return std::max(Trace1.size(), h.Trace1Points()); }
  std::size_t Trace2Size(const TSpectrumHeader& h) const { return std::max(Trace2.size(), h.Trace2Points()); }
};

// 8 bytes: LineFormat, two reserved bytes, Samples.
struct TVideoHeader {
  std::uint32_t LineFormat = 0;  // 0: 64 us line; else 63.49 us
  std::uint16_t Reserved = 0;
  std::uint16_t Samples = 0;     // sample bytes that follow
};
inline constexpr std::size_t kVideoHeaderBytes = 8;

using TarrVdata = std::vector<std::uint8_t>;
struct RECORD_VIDE_DATA_t {
  TarrVdata Samples;  // the samples the file holds, at most the header's Samples
  // Length of the line: the count its header claims, never fewer than the samples stored.
  std::size_t Size(const TVideoHeader& h) const { return std::max<std::size_t>(Samples.size(), h.Samples); }
};

}  // namespace kyp
