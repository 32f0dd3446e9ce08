#pragma once
// Records of the spectrum (.spc) and sync-line (.vid) files. Both are little-endian on disk.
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
};
inline constexpr std::size_t kSpectrumHeaderBytes = 16;

using TarrSpdata = std::vector<std::int16_t>;
struct RECORD_SPECTRUM_DATA_t {
  TarrSpdata Trace1;
  TarrSpdata Trace2;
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
  TarrVdata Samples;
};

}  // namespace kyp
