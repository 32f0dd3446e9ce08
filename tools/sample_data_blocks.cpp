#include "tools/sample_data_blocks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace kyp::sample {
namespace {

// Only integer and basic floating-point operations below (no libm), so that the bytes do not
// depend on the compiler, the optimisation level or the maths library.

// sin(2 pi k / 32) x 1000.
constexpr std::array<int, 32> kSin32 = {0,    195,  383,  556,  707,  831,  924,  981,  1000,  981,  924,
                                        831,  707,  556,  383,  195,  0,    -195, -383, -556,  -707, -831,
                                        -924, -981, -1000, -981, -924, -831, -707, -556, -383, -195};

// sin(2 pi cycles) x 1000, cycles >= 0.
int Sine(double cycles) {
  const double frac = cycles - static_cast<double>(static_cast<long long>(cycles));
  return kSin32[static_cast<std::size_t>(frac * 32.0) & 31u];
}

long Round(double v) { return static_cast<long>(v < 0 ? v - 0.5 : v + 0.5); }

void PutLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::int32_t SpanWidth(const TPrograma& s) {
  static constexpr std::int32_t kSpans[] = {10000, 20000, 50000, 100000, 200000, 500000};
  if (s.Span < 6) return kSpans[s.Span];
  return s.Band == 1 ? 1250000 : 816000;  // "Tutto": the whole band
}

std::int32_t ResolutionBandwidth(const TPrograma& s, std::int32_t span) {
  switch (s.Filter) {
    case 0: return 200;
    case 1: return 1000;
    case 2: return 2000;
    default: return std::clamp<std::int32_t>(span / 100, 100, 4000);
  }
}

// ---- spectrum shapes (dBuV as a function of the frequency offset in kHz) ----------------------

double Peak(double df, double level, double width) { return level - 12.0 * (df / width) * (df / width); }

// Digitally modulated block: flat top to flat, skirt to edge, then a shoulder sloping away.
double Block(double df, double level, double flat, double edge, double skirt_db) {
  const double a = df < 0 ? -df : df;
  if (a <= flat) return level;
  if (a <= edge) {
    const double t = (a - flat) / (edge - flat);
    return level - skirt_db * t * t;
  }
  return level - skirt_db - 12.0 * (a - edge) / edge;
}

struct SpectrumModel {
  const TPrograma& s;
  double level;  // dBuV of the wanted carrier
  std::vector<std::pair<double, double>> neighbours;  // (offset kHz, level dBuV)

  double At(double df, Rng& rng) const {
    double v = Shape(df, level, rng);
    for (const auto& [off, lv] : neighbours) v = std::max(v, Shape(df - off, lv, rng));
    return v;
  }

  double Shape(double df, double lv, Rng& rng) const {
    const double rbw = static_cast<double>(ResolutionBandwidth(s, SpanWidth(s)));
    const double jitter = rng.Between(-10, 10) / 10.0;
    if (s.CarrierMode == 0 && s.AudioCarrierIndex == 0) return Peak(df, lv, std::max(rbw, 180.0));  // FM radio
    if (s.CarrierMode == 0 && s.Band == 1) {
      // FM television: energy spread over the transponder, the carrier in the middle.
      double v = std::max(Peak(df, lv, rbw), Block(df, lv - 9.0 + jitter, 2000.0, 14000.0, 22.0));
      return v;
    }
    if (s.CarrierMode == 0) {
      // Vestigial-sideband picture, chroma, FM sound and NICAM of a B/G channel.
      double v = Peak(df, lv, rbw);
      if (df > -750.0 && df < 5000.0) v = std::max(v, lv - 30.0 - 4.0 * df / 5000.0 + 2.0 * jitter);
      v = std::max(v, Peak(df - 4434.0, lv - 22.0, rbw));
      v = std::max(v, Peak(df - 5500.0, lv - 13.0, rbw));
      if (df > 5500.0 && df < 6200.0) v = std::max(v, lv - 27.0 + jitter);
      return v;
    }
    switch (s.Band) {
      case 0: return Block(df, lv - 8.0 + jitter, 3800.0, 4100.0, 36.0);  // COFDM 8 MHz
      case 1: {                                                          // QPSK, roll-off 0.35
        const double sr = static_cast<double>(s.GuardOrSymbolRate);
        return Block(df, lv - 4.0 + jitter, sr * 0.325, sr * 0.675, 30.0);
      }
      default: {  // QAM, roll-off 0.15
        const double sr = static_cast<double>(s.GuardOrSymbolRate);
        return Block(df, lv - 6.0 + jitter, sr * 0.425, sr * 0.575, 38.0);
      }
    }
  }
};

}  // namespace

std::vector<std::uint8_t> SpectrumFile(const TPrograma& s, int level_tenths, std::uint32_t kind, std::uint16_t points, Rng& rng) {
  const std::int32_t span = SpanWidth(s);
  const std::int32_t centre = s.Span < 6 ? s.Frequency : (s.Band == 1 ? 1525000 : 454000);
  // The display shows LevelOffset/10 + 10 .. + 70 dBuV: keep the carrier some 6 dB below the top.
  const int offset = (level_tenths - 640) / 50 * 50;

  SpectrumModel model{s, level_tenths / 10.0, {}};
  if (s.CarrierMode == 0 && s.AudioCarrierIndex == 0) {
    for (double off : {-3100.0, -1200.0, 400.0, 2600.0}) model.neighbours.emplace_back(off, model.level - rng.Between(5, 25));
  } else if (s.Band == 1) {
    model.neighbours.emplace_back(-38360.0, model.level - rng.Between(-2, 4));
    model.neighbours.emplace_back(38360.0, model.level - rng.Between(-2, 4));
    model.neighbours.emplace_back(-19180.0, model.level - 20 - rng.Between(0, 4));  // cross-polar leak
    model.neighbours.emplace_back(19180.0, model.level - 20 - rng.Between(0, 4));
  } else if (s.Band == 2) {  // a cable network fills every channel at nearly the same level
    model.neighbours.emplace_back(-8000.0, model.level - rng.Between(-2, 6));
    model.neighbours.emplace_back(8000.0, model.level - rng.Between(-2, 6));
  } else if (s.CarrierMode != 0) {  // a weaker multiplex from another site next door
    model.neighbours.emplace_back(8000.0, model.level - rng.Between(18, 30));
  } else {
    model.neighbours.emplace_back(-8000.0, model.level - rng.Between(10, 22));
    model.neighbours.emplace_back(8000.0, model.level - rng.Between(8, 20));
  }

  const double floor_db = offset / 10.0 + 13.0;
  std::vector<std::int16_t> trace(points);
  for (int i = 0; i < points; ++i) {
    const long long k = (static_cast<long long>(i) - points / 2) * span / points;  // offset from the centre, kHz
    const double df = static_cast<double>(centre + k - s.Frequency);
    const double noise = floor_db + rng.Between(-15, 15) / 10.0;
    const double v = std::max(noise, model.At(df, rng));
    trace[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(Round(v * 10.0) - offset);
  }

  std::vector<std::uint8_t> out;
  PutLe(out, kind, 4);
  PutLe(out, static_cast<std::uint32_t>(centre), 4);
  PutLe(out, static_cast<std::uint32_t>(span), 4);
  PutLe(out, points, 2);
  PutLe(out, static_cast<std::uint16_t>(offset), 2);
  if (kind == 0 || kind == 2)
    for (std::int16_t v : trace) PutLe(out, static_cast<std::uint16_t>(v), 2);
  if (kind == 1 || kind == 2)  // the second trace holds the peaks of several sweeps
    for (std::int16_t v : trace) PutLe(out, static_cast<std::uint16_t>(v + rng.Between(0, 18)), 2);
  return out;
}

std::vector<std::uint8_t> SyncLineFile(std::uint32_t line_format, std::uint16_t samples, int pattern, Rng& rng) {
  // Sample levels: 2 V over 255 steps, sync tip at 40, blanking 0.3 V above it, white 1 V above it.
  constexpr int kTip = 40, kBlank = 78, kWhite = 168;
  const double line_us = line_format == 0 ? 64.0 : 63.492063492063492;
  const double fsc = line_format == 0 ? 4.43361875 : 3.579545;  // colour sub-carrier, MHz
  // 75 % colour bars: luminance above blanking and chroma amplitude, in steps.
  static constexpr int kBarLuma[] = {67, 59, 47, 39, 28, 20, 8, 0};
  static constexpr int kBarChroma[] = {0, 29, 41, 38, 38, 41, 29, 0};

  std::vector<std::uint8_t> out;
  PutLe(out, line_format, 4);
  PutLe(out, 0, 2);
  PutLe(out, samples, 2);
  const double active = line_us - 12.0;
  for (int i = 0; i < samples; ++i) {
    const double t = line_us * i / samples;  // microseconds from the start of the line
    int v = kBlank;
    if (t >= 1.5 && t < 6.2) {
      v = kTip;
    } else if (t >= 7.0 && t < 9.25) {
      v = kBlank + 19 * Sine(fsc * t) / 1000;  // ten cycles of burst, 0.3 V peak to peak
    } else if (t >= 12.0) {
      const double x = (t - 12.0) / active;  // 0..1 across the picture
      switch (pattern % 3) {
        case 0: v = kBlank + static_cast<int>(x * 6.0) * (kWhite - kBlank) / 5; break;  // staircase
        case 1: v = kBlank + static_cast<int>(x * (kWhite - kBlank)); break;          // ramp
        default: {
          const int bar = std::min(7, static_cast<int>(x * 8.0));
          v = kBlank + kBarLuma[bar] + kBarChroma[bar] * Sine(fsc * t) / 1000;
          break;
        }
      }
      v = std::min(v, kWhite + 30);
    }
    v += rng.Between(-1, 1);
    out.push_back(static_cast<std::uint8_t>(std::clamp(v, 0, 255)));
  }
  return out;
}

}  // namespace kyp::sample
