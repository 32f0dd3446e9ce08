#pragma once
// The binary data blocks of a synthetic measurement: its spectrum and its video sync line.
#include <cstdint>
#include <vector>

#include "model/tipos.h"
#include "tools/sample_random.h"

namespace kyp::sample {

// Spectrum file: 16-byte header, then the traces (kind 0: first only, 1: second only, 2: both).
// The carrier peaks at level_tenths; LevelOffset keeps it inside the displayed 60 dB.
std::vector<std::uint8_t> SpectrumFile(const TPrograma& s, int level_tenths, std::uint32_t kind, std::uint16_t points, Rng& rng);
// Sync-line file: one video line of samples bytes (sync pulse, colour burst, a luminance pattern).
// pattern 0: staircase, 1: ramp, 2: colour-bar luminance.
std::vector<std::uint8_t> SyncLineFile(std::uint32_t line_format, std::uint16_t samples, int pattern, Rng& rng);

}  // namespace kyp::sample
