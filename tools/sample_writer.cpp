#include "tools/sample_writer.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kyp::sample {
namespace {

constexpr const char* kCrLf = "\r\n";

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

std::string Int(long long v) { return std::to_string(v); }

void WriteFile(const fs::path& path, std::string_view bytes, Stats& stats) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  ++stats.files;
  stats.bytes += bytes.size();
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, Stats& stats) {
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), stats);
}

void MakeFolder(const fs::path& path, Stats& stats) {
  fs::create_directory(path);
  ++stats.folders;
}

std::string Numbered(const char* prefix, int n, int digits, const char* ext) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%0*d%s", prefix, digits, n, ext);
  return buf;
}

// ---- channel lists ------------------------------------------------------------------------------

struct TerrestrialChannel {
  std::int32_t frequency;  // kHz: vision carrier (analogue) or centre (digital)
};
// BG plan: E5 175250, E7 189250, E10 210250, C21 471250 + 8000 per channel; digital = vision + 2750.
constexpr std::int32_t kTvAnalogue[] = {175250, 471250, 527250, 189250, 567250, 210250, 599250, 495250};
constexpr std::int32_t kTvDigital[] = {626000, 666000, 698000, 754000, 522000, 578000};
// Cable: S21 303250, S25 335250, S30 375250 (+ 8000 per channel), E6 182250; digital S26, S31, C25, C33.
constexpr std::int32_t kCableAnalogue[] = {303250, 335250, 182250, 375250};
constexpr std::int32_t kCableDigital[] = {346000, 386000, 506000, 570000};
constexpr std::int32_t kFm[] = {98300, 88800, 101700, 94500, 105200};

struct Transponder {
  std::int32_t downlink;   // kHz
  std::uint8_t voltage;    // 2: 13 V vertical, 3: 18 V horizontal
  std::int32_t symbol_rate;
};
constexpr Transponder kSatDigital[] = {{11778000, 2, 27500}, {12187000, 3, 27500}, {11494000, 3, 22000},
                                       {12551000, 2, 22000}, {10832000, 3, 27500}, {11954000, 3, 27500}};
constexpr Transponder kSatAnalogue[] = {{11288000, 3, 0}, {10906000, 2, 0}, {11053000, 3, 0}};

// Universal Ku LNB (oscillator index 2): low band 9750 MHz with the tone off, high band 10600 MHz with it on.
void TuneKu(ProgramSetup& s, std::int32_t downlink) {
  s.StandardOrOscillator = 2;
  if (downlink < 11700000) {
    s.Frequency = downlink - 9750000;
    s.Tone22kHz = 0;
  } else {
    s.Frequency = downlink - 10600000;
    s.Tone22kHz = 129;
  }
}

template <class T, std::size_t N>
const T& Pick(const T (&list)[N], int variant) {
  return list[static_cast<std::size_t>(variant < 0 ? -variant : variant) % N];
}

std::int32_t SpanWidth(const ProgramSetup& s) {
  static constexpr std::int32_t kSpans[] = {10000, 20000, 50000, 100000, 200000, 500000};
  if (s.Span < 6) return kSpans[s.Span];
  return s.Band == 1 ? 1250000 : 816000;  // "Tutto": the whole band
}

std::int32_t ResolutionBandwidth(const ProgramSetup& s, std::int32_t span) {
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
  const ProgramSetup& s;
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

// ---- random numbers ---------------------------------------------------------------------------

std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t v : {a, b, c, d}) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
  }
  return h;
}

Rng::Rng(std::uint64_t seed) : state_(MixSeed(seed, 0x5A17) | 1u) {}

std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return static_cast<std::uint32_t>(state_ >> 32);
}

int Rng::Between(int lo, int hi) {
  const std::uint32_t range = static_cast<std::uint32_t>(hi - lo) + 1u;
  return lo + static_cast<int>(Next() % range);
}

// ---- settings ---------------------------------------------------------------------------------

ProgramSetup MakeSetup(Carrier carrier, int variant) {
  ProgramSetup s;
  switch (carrier) {
    case Carrier::TerrestrialAnalogue:
      s.Band = 0;
      s.StandardOrOscillator = 0;  // BG
      s.AudioCarrierIndex = 1;     // 5.5 MHz
      s.Frequency = Pick(kTvAnalogue, variant);
      s.RfVoltage = variant % 4 == 3 ? 1 : 0;  // a masthead amplifier fed at 5 V now and then
      break;
    case Carrier::TerrestrialDigital:
      s.Band = 0;
      s.CarrierMode = 1;
      s.Frequency = Pick(kTvDigital, variant);
      s.GuardOrSymbolRate = variant % 2 == 0 ? 1 : 4;  // 1/4 or 1/32
      s.CofdmBandwidth = 1;                             // 8 MHz
      s.VideoPid = 256 + 32 * static_cast<std::uint32_t>(variant % 16);
      s.AudioPid = s.VideoPid + 1;
      s.PcrPid = s.VideoPid;
      break;
    case Carrier::SatelliteAnalogue: {
      const Transponder& t = Pick(kSatAnalogue, variant);
      s.Band = 1;
      s.Span = 3;  // 100 MHz
      TuneKu(s, t.downlink);
      s.RfVoltage = t.voltage;
      if (variant % 2 == 0) {
        s.AudioCarrierIndex = 2;  // 6.5 MHz
      } else {
        s.AudioCarrierIndex = 3;  // a variable sub-carrier
        s.AudioCarrierFreq = 7020;
      }
      break;
    }
    case Carrier::SatelliteDigital: {
      const Transponder& t = Pick(kSatDigital, variant);
      s.Band = 1;
      s.CarrierMode = 1;
      s.Span = 3;
      TuneKu(s, t.downlink);
      s.RfVoltage = t.voltage;
      s.Switches = variant % 3 == 2 ? 1 : 0;  // DiSEqC A
      s.ModeOrConstellation = 0;              // DVB
      s.GuardOrSymbolRate = t.symbol_rate;
      s.VideoPid = 160 + 8 * static_cast<std::uint32_t>(variant % 32);
      s.AudioPid = s.VideoPid + 4;
      s.PcrPid = s.VideoPid;
      break;
    }
    case Carrier::CableAnalogue:
      s.Band = 2;
      s.StandardOrOscillator = 0;
      s.AudioCarrierIndex = 1;
      s.Frequency = Pick(kCableAnalogue, variant);
      break;
    case Carrier::CableDigital:
      s.Band = 2;
      s.CarrierMode = 1;
      s.Frequency = Pick(kCableDigital, variant);
      s.GuardOrSymbolRate = 6875;
      s.ModeOrConstellation = 2;  // 64-QAM
      s.VideoPid = 1001 + 100 * static_cast<std::uint32_t>(variant % 8);
      s.AudioPid = s.VideoPid + 1;
      s.PcrPid = s.VideoPid + 10;
      break;
    case Carrier::FmRadio:
      s.Band = 0;
      s.AudioCarrierIndex = 0;  // FM
      s.Frequency = Pick(kFm, variant);
      s.Span = 0;  // 10 MHz
      s.Filter = 0;
      break;
  }
  return s;
}

std::string SectionText(std::string_view name, const KeyValues& keys) {
  std::string t = "[" + std::string(name) + "]" + kCrLf;
  for (const auto& [k, v] : keys) t += k + "=" + v + kCrLf;
  t += kCrLf;
  return t;
}

std::string ProgramText(const ProgramSetup& s) {
  std::string t;
  t += SectionText("Main", {{"MeterMode", Int(s.MeterMode)},
                            {"CarrierMode", Int(s.CarrierMode)},
                            {"Band", Int(s.Band)},
                            {"RefLevel", Int(s.RefLevel)}});
  KeyValues audio = {{"CarrierIndex", Int(s.AudioCarrierIndex)}};
  if (s.AudioCarrierIndex == 3) audio.emplace_back("CarrierFreq", Int(s.AudioCarrierFreq));
  t += SectionText("Audio", audio);
  KeyValues supply = {{"RfVoltage", Int(s.RfVoltage)}};
  if (s.RfVoltage != 0) {
    supply.emplace_back("22kHzTone", Int(s.Tone22kHz));
    supply.emplace_back("Switches", Int(s.Switches));
  }
  t += SectionText("Supply", supply);
  t += SectionText("Spectrum", {{"Span", Int(s.Span)}, {"Filter", Int(s.Filter)}});
  const bool digital = s.CarrierMode != 0;
  switch (s.Band) {
    case 0:
      t += SectionText("Terrestrial", {{"Standard", Int(s.StandardOrOscillator)}, {"Frequency", Int(s.Frequency)}});
      if (digital)
        t += SectionText("COFDM", {{"SpectrumInv", Int(s.SpectrumInv)},
                                   {"GuardInterval", Int(s.GuardOrSymbolRate)},
                                   {"Bandwidth", Int(s.CofdmBandwidth)},
                                   {"Priority", Int(s.CofdmPriority)},
                                   {"Offset", Int(s.CofdmOffset)}});
      break;
    case 1:
      t += SectionText("Satellite", {{"LocalOsc", Int(s.StandardOrOscillator)}, {"Frequency", Int(s.Frequency)}});
      if (digital)
        t += SectionText("QPSK", {{"Mode", Int(s.ModeOrConstellation)},
                                  {"SymbolRate", Int(s.GuardOrSymbolRate)},
                                  {"SpectrumInv", Int(s.SpectrumInv)}});
      break;
    case 2:
      t += SectionText("Cable", {{"Standard", Int(s.StandardOrOscillator)}, {"Frequency", Int(s.Frequency)}});
      if (digital)
        t += SectionText("QAM", {{"SymbolRate", Int(s.GuardOrSymbolRate)},
                                 {"SpectrumInv", Int(s.SpectrumInv)},
                                 {"Constellation", Int(s.ModeOrConstellation)}});
      break;
    default:
      return t;
  }
  if (digital)
    t += SectionText("PIDs", {{"Video", Int(s.VideoPid)}, {"Audio", Int(s.AudioPid)}, {"PCR", Int(s.PcrPid)}});
  return t;
}

std::string OptionsText(const GroupOptions& o) {
  return SectionText("Options", {{"FmPause", Int(o.FmPause)},
                                 {"BandPause", Int(o.BandPause)},
                                 {"MeasureType", Int(o.MeasureType)},
                                 {"Repetition", Int(o.Repetition)},
                                 {"Period", Int(o.Period)}});
}

std::string SystemText(std::string_view serial, std::string_view model) {
  return SectionText("System", {{"SN", std::string(serial)}, {"Model", std::string(model)}});
}

// ---- measured values --------------------------------------------------------------------------

namespace {

// Tenths of a dB as the meter writes them: bare, or followed by "dB".
std::string Tenths(int v, bool with_unit) { return Int(v) + (with_unit ? "dB" : ""); }

// A bit error ratio such as 2.3E-05.
std::string Ber(Rng& rng, int exp_lo, int exp_hi) {
  const int m = rng.Between(10, 99);
  const int e = rng.Between(exp_lo, exp_hi);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%dE-%02d", m / 10, m % 10, e);
  return buf;
}

std::string DateTimeText(int day, int index) {
  // A survey of one day per group, from 9:00, a measurement every 97 s.
  const int seconds = (9 * 3600 + index * 97) % 86400;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/05/2007 %02d:%02d:%02d", 1 + day % 28, seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return buf;
}

}  // namespace

KeyValues MeasuresFor(const ProgramSetup& s, int day, int index, Rng& rng) {
  const bool unit = index % 2 == 1;
  const std::string when = DateTimeText(day, index);
  const std::string temperature = Int(rng.Between(18, 31));
  if (s.CarrierMode == 0) {
    if (s.AudioCarrierIndex == 0)
      return {{"DateTime", when}, {"Temperature", temperature}, {"Level", Tenths(rng.Between(450, 650), unit)},
              {"Av", "0"},        {"Cn", Tenths(rng.Between(250, 400), unit)}};
    if (s.Band == 1)  // no video-to-audio ratio on a satellite line
      return {{"DateTime", when},
              {"Temperature", temperature},
              {"Level", Tenths(rng.Between(550, 780), unit)},
              {"Cn", Tenths(rng.Between(120, 190), unit)}};
    return {{"DateTime", when},
            {"Temperature", temperature},
            {"Level", Tenths(rng.Between(560, 760), unit)},
            {"Av", Tenths(rng.Between(110, 170), unit)},
            {"Cn", Tenths(rng.Between(420, 540), unit)}};
  }
  int power, mer, cn;
  switch (s.Band) {
    case 0: power = rng.Between(450, 640); mer = rng.Between(240, 330); cn = rng.Between(250, 340); break;
    case 1: power = rng.Between(480, 700); mer = rng.Between(90, 140); cn = rng.Between(100, 150); break;
    default: power = rng.Between(550, 700); mer = rng.Between(320, 380); cn = rng.Between(330, 390); break;
  }
  const int errors = rng.Between(0, 9) == 0 ? rng.Between(5, 40) : rng.Between(0, 2);
  KeyValues m = {{"Power", Tenths(power, unit)},
                 {"Temperature", temperature},
                 {"SignalQuality", Int(rng.Between(70, 99))},
                 {"BerBefore", Ber(rng, 3, 6)},
                 {"Mer", Tenths(mer, unit)},
                 {"Cn", Tenths(cn, unit)},
                 {"ErrorsNumber", Int(errors)},
                 {"DateTime", when}};
  if (s.Band != 2) m.emplace_back("BerAfter", Ber(rng, 7, 8));  // the cable demodulator reports none
  return m;
}

int LevelTenths(const KeyValues& measures) {
  for (const auto& [k, v] : measures)
    if (k == "Level" || k == "Power") return std::atoi(v.c_str());
  return 0;
}

// ---- companions -------------------------------------------------------------------------------

std::vector<std::uint8_t> SpectrumFile(const ProgramSetup& s, int level_tenths, std::uint32_t kind, std::uint16_t points, Rng& rng) {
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

namespace {

std::vector<std::uint8_t> EncodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality) {
  tjhandle tj = tjInitCompress();
  if (tj == nullptr) throw std::runtime_error("cannot start the JPEG encoder");
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // The accurate integer DCT gives the same bytes with or without the SIMD code paths.
  const int rc = tjCompress2(tj, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, quality,
                             TJFLAG_ACCURATEDCT);
  if (rc != 0) {
    const std::string why = tjGetErrorStr2(tj);
    tjFree(jpeg);
    tjDestroy(tj);
    throw std::runtime_error("JPEG encoding failed: " + why);
  }
  std::vector<std::uint8_t> out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  return out;
}

// A camera-like frame: a sky-to-ground gradient, soft round shapes lit from one side, and
// fine grain on every pixel. Integer arithmetic only, so the bytes never vary.
std::vector<std::uint8_t> SceneRgb(int width, int height, int variant) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  Rng rng(MixSeed(0x5CE7E, static_cast<std::uint64_t>(variant)));
  struct Blob {
    int cx, cy, r, red, green, blue;
  };
  std::vector<Blob> blobs;
  for (int i = 0; i < 7; ++i)
    blobs.push_back({rng.Between(0, width - 1), rng.Between(0, height - 1),
                     std::max(2, rng.Between(height / 10, height / 3)), rng.Between(40, 230), rng.Between(40, 230),
                     rng.Between(40, 230)});
  const int horizon = height * 11 / 20;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int r = 0, g = 0, b = 0;
      if (y < horizon) {  // deep blue above, pale at the horizon
        const int t = y * 256 / std::max(1, horizon);
        r = 60 + t * 140 / 256;
        g = 90 + t * 120 / 256;
        b = 180 + t * 60 / 256;
      } else {  // green-brown ground, darker towards the bottom, with a slow ripple
        const int t = (y - horizon) * 256 / std::max(1, height - horizon);
        const int ripple = ((x * 7 + y * 3) % 97) - 48;
        r = 110 - t * 50 / 256 + ripple / 6;
        g = 120 - t * 40 / 256 + ripple / 5;
        b = 60 - t * 20 / 256;
      }
      for (const Blob& o : blobs) {
        const int dx = x - o.cx, dy = y - o.cy;
        const int d2 = dx * dx + dy * dy, r2 = o.r * o.r;
        if (d2 >= r2) continue;
        const int shade = 160 + (-dx - dy) * 64 / o.r;  // lit from the upper left
        const int a = std::min(256, (r2 - d2) * 1024 / r2);  // soft rim
        r = (r * (256 - a) + o.red * shade / 192 * a) / 256;
        g = (g * (256 - a) + o.green * shade / 192 * a) / 256;
        b = (b * (256 - a) + o.blue * shade / 192 * a) / 256;
      }
      const int grain = rng.Between(-7, 7);
      std::uint8_t* p =
          &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
      p[0] = static_cast<std::uint8_t>(std::clamp(r + grain, 0, 255));
      p[1] = static_cast<std::uint8_t>(std::clamp(g + grain + rng.Between(-2, 2), 0, 255));
      p[2] = static_cast<std::uint8_t>(std::clamp(b + grain, 0, 255));
    }
  }
  return rgb;
}

}  // namespace

std::vector<std::uint8_t> PictureJpeg(int width, int height, int quality, int variant, PictureStyle style) {
  if (width <= 0 || height <= 0) throw std::runtime_error("picture size must be positive");
  if (style == PictureStyle::Scene) return EncodeJpeg(SceneRgb(width, height, variant), width, height, quality);
  static constexpr std::uint8_t kBars[8][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                               {191, 0, 191},   {191, 0, 0},   {0, 0, 191},   {0, 0, 0}};
  const int v = variant < 0 ? -variant : variant;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  auto put = [&](int x, int y, int r, int g, int b) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(g);
    p[2] = static_cast<std::uint8_t>(b);
  };
  const int bars_end = height * 2 / 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (y < bars_end) {
        const auto& c = kBars[static_cast<std::size_t>((x * 8 / width + v) % 8)];
        put(x, y, c[0], c[1], c[2]);
      } else {
        const int grey = (x * 6 / width) * 255 / 5;  // six grey steps, black to white
        put(x, y, grey, grey, grey);
      }
    }
  }
  // A filled circle with a black ring, moved and recoloured by variant.
  const int r = std::max(2, height / 6 + v % 5);
  const int cx = (width / 4 + v * 37) % width;
  const int cy = height / 6 + (v * 23) % std::max(1, height / 2);
  const auto& fill = kBars[static_cast<std::size_t>((v * 3 + 1) % 7)];
  for (int y = cy - r - 2; y <= cy + r + 2; ++y) {
    for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 <= r * r) put(x, y, fill[0], fill[1], fill[2]);
      else if (d2 <= (r + 2) * (r + 2)) put(x, y, 16, 16, 16);
    }
  }
  // A white box with a dark frame elsewhere.
  const int bw = std::max(3, width / 8), bh = std::max(3, height / 8);
  const int bx = (width * 3 / 4 - v * 19 % std::max(1, width / 2) + width) % width;
  const int by = (height / 2 + v * 11) % std::max(1, height - bh);
  for (int y = by; y < by + bh; ++y)
    for (int x = bx; x < bx + bw; ++x) {
      const bool frame = y == by || y == by + bh - 1 || x == bx || x == bx + bw - 1;
      put(x, y, frame ? 32 : 235, frame ? 32 : 235, frame ? 32 : 235);
    }
  // The variant's number in binary along the bottom edge, one square per bit.
  const int cell = std::max(1, width / 20);
  for (int bit = 0; bit < 8; ++bit) {
    const bool on = ((v >> bit) & 1) != 0;
    for (int y = height - cell - 1; y < height - 1; ++y)
      for (int x = 1 + bit * (cell + 1); x < 1 + bit * (cell + 1) + cell; ++x)
        put(x, y, on ? 255 : 0, on ? 64 : 0, on ? 0 : 0);
  }

  return EncodeJpeg(rgb, width, height, quality);
}

// ---- the tree ---------------------------------------------------------------------------------

namespace {

// base.mes and, when spectrum, base.spc (drawn from rng), counted in st: the steps a regular
// and an extra measurement share.
void WriteMeasurementFiles(const fs::path& pdir, const std::string& base, const ProgramSetup& s,
                           const KeyValues& measures, bool spectrum, int level_tenths, std::uint32_t kind,
                           std::uint16_t points, Rng& rng, Stats& st) {
  WriteFile(pdir / (base + ".mes"), ProgramText(s) + SectionText("Measures", measures), st);
  ++st.measurements;
  if (!spectrum) return;
  const auto bytes = SpectrumFile(s, level_tenths, kind, points, rng);
  WriteFile(pdir / (base + ".spc"), bytes, st);
  ++st.spectra;
  st.spectrum_bytes += bytes.size();
}

}  // namespace

Stats WriteDatalogger(const std::string& folder, const Options& o) {
  const fs::path log = fs::path(folder) / "log";
  if (fs::exists(log)) throw std::runtime_error(log.string() + " already exists");
  fs::create_directories(folder);
  Stats st;
  MakeFolder(log, st);
  WriteFile(log / "info.txt", SystemText(o.serial, o.model), st);

  const std::vector<Carrier> carriers = o.carriers.empty() ? std::vector<Carrier>(std::begin(kAllCarriers), std::end(kAllCarriers)) : o.carriers;
  const int nc = static_cast<int>(carriers.size());
  for (int g = 0; g < o.groups; ++g) {
    const std::string name = g < static_cast<int>(o.group_names.size()) ? o.group_names[static_cast<std::size_t>(g)]
                                                                           : Numbered("GROUP", g + 1, 2, "");
    const fs::path gdir = log / name;
    MakeFolder(gdir, st);
    const GroupOptions opts = g < static_cast<int>(o.group_options.size()) ? o.group_options[static_cast<std::size_t>(g)] : GroupOptions{};
    WriteFile(gdir / (name + ".grp"), OptionsText(opts), st);

    // Program k of group g tunes carrier k + g of the cycle, so that groups differ.
    std::vector<ProgramSetup> programs;
    for (int k = 0; k < o.programs_per_group; ++k)
      programs.push_back(MakeSetup(carriers[static_cast<std::size_t>((k + g) % nc)], g * o.programs_per_group + k));
    MakeFolder(gdir / "prog", st);
    for (int k = 0; k < o.programs_per_group; ++k) {
      WriteFile(gdir / "prog" / Numbered("P", k + 1, 2, ".prg"), ProgramText(programs[static_cast<std::size_t>(k)]), st);
      ++st.programs;
    }

    MakeFolder(gdir / "meas", st);
    for (int p = 0; p < o.points_per_group; ++p) {
      const fs::path pdir = gdir / "meas" / Numbered("P", p + 1, 3, "");
      MakeFolder(pdir, st);
      for (int m = 0; m < o.measurements_per_point; ++m) {
        const int n = p * o.measurements_per_point + m;  // measurement number within the group
        ProgramSetup s = programs.empty() ? MakeSetup(carriers[static_cast<std::size_t>((n + g) % nc)], n)
                                   : programs[static_cast<std::size_t>(n % o.programs_per_group)];
        const bool analogue = s.CarrierMode == 0;
        const bool spectrum = o.spectra && (!o.vary || n % 5 != 4);
        const std::uint32_t kind = o.vary ? (n % 3 == 1 ? 0u : 2u) : o.spectrum_kind;
        // An FM measurement keeps the video buffer too; its sound index 0 keeps it off screen.
        const bool sync = o.sync_lines && (!o.vary || (analogue && n % 6 != 5));
        const bool picture = o.pictures && (!o.vary || n % 4 != 3);
        s.MeterMode = picture ? (spectrum ? 5 : 4) : (spectrum ? 1 : 0);

        Rng rng(MixSeed(o.seed, static_cast<std::uint64_t>(g), static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(m)));
        const KeyValues measures = MeasuresFor(s, g, n, rng);
        const std::string base = Numbered("M", m + 1, 4, "");
        WriteMeasurementFiles(pdir, base, s, measures, spectrum, LevelTenths(measures), kind, o.spectrum_points, rng, st);
        if (sync) {
          const auto bytes = SyncLineFile(0, o.video_samples, n, rng);
          WriteFile(pdir / (base + ".vid"), bytes, st);
          ++st.sync_lines;
          st.sync_line_bytes += bytes.size();
        }
        if (picture) {
          WriteFile(pdir / (base + ".jpg"), PictureJpeg(o.picture_width, o.picture_height, o.picture_quality, g * 100 + n, o.picture_style), st);
          ++st.pictures;
        }
      }
      int extra_number = o.measurements_per_point;
      for (const ExtraMeasurement& x : o.extra_measurements) {
        if (x.group != g || x.point != p) continue;
        ProgramSetup s = MakeSetup(x.carrier, x.variant);
        s.MeterMode = 1;  // spectrum, no picture
        const int n = ++extra_number;
        Rng rng(MixSeed(o.seed, static_cast<std::uint64_t>(g), static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(n + 1000)));
        KeyValues measures = MeasuresFor(s, g, p * o.measurements_per_point + n - 1, rng);
        for (auto& [key, value] : measures)
          if (key == "Level" || key == "Power") value = Int(x.level_tenths) + "dB";
        WriteMeasurementFiles(pdir, Numbered("M", n, 4, ""), s, measures, o.spectra, x.level_tenths, o.spectrum_kind,
                              o.spectrum_points, rng, st);
      }
    }
  }
  return st;
}

Options EmbeddedSampleOptions() {
  Options o;
  o.groups = 3;
  o.points_per_group = 2;
  o.measurements_per_point = 4;
  o.programs_per_group = 7;
  o.group_names = {"TORRE_NORD", "CONDOMINIO_VIA_ROMA", "HOTEL_LAGO"};
  o.group_options = {GroupOptions{}, GroupOptions{1, 1, 0, 3, 15}, GroupOptions{0, 0, 1, 1, 60}};
  // A DVB-T multiplex far too weak for the shipped limits, so that the sample shows a failure.
  o.extra_measurements = {ExtraMeasurement{0, 0, Carrier::TerrestrialDigital, 3, 280}};
  return o;
}

}  // namespace kyp::sample
