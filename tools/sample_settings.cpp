#include "tools/sample_settings.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

#include "model/ini_file.h"
#include "model/program_settings.h"

namespace kyp::sample {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string Int(long long v) { return std::to_string(v); }

// ---- channel lists ------------------------------------------------------------------------------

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

}  // namespace

ProgramSetup::ProgramSetup() : TPrograma(nullptr) {
  MeterMode = 1;
  RefLevel = 70;
  AudioCarrierIndex = 1;
  Span = 1;
}

ProgramSetup::ProgramSetup(const ProgramSetup& other) : TPrograma(nullptr) { *this = other; }

ProgramSetup& ProgramSetup::operator=(const ProgramSetup& other) {
  Name = other.Name;
  for (const ProgramField& f : kProgramFields) std::visit([&](auto m) { this->*m = other.*m; }, f.Member);
  return *this;
}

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

std::string ProgramText(const TPrograma& p) {
  IniWriter ini = IniWriter::Unbound(p.Name);
  p.SaveToIni(&ini);
  return ini.Text();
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

std::string DateTimeText(const SurveyDate& date, int day, int index) {
  // A survey of one day per group, from 9:00, a measurement every 97 s.
  const int seconds = (9 * 3600 + index * 97) % 86400;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", (date.first_day - 1 + day) % 28 + 1, date.month,
                date.year, seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

}  // namespace

KeyValues MeasuresFor(const TPrograma& s, int day, int index, Rng& rng, const SurveyDate& date) {
  const bool unit = index % 2 == 1;
  const std::string when = DateTimeText(date, day, index);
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

void SetLevelTenths(KeyValues& measures, int tenths) {
  for (auto& [key, value] : measures)
    if (key == "Level" || key == "Power") value = Tenths(tenths, value.ends_with("dB"));
}

int LevelTenths(const KeyValues& measures) {
  for (const auto& [k, v] : measures)
    if (k == "Level" || k == "Power") return std::atoi(v.c_str());
  return 0;
}

}  // namespace kyp::sample
