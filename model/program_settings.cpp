#include "model/program_settings.h"

#include <string>

#include "files/errors.h"
#include "files/paths.h"
#include "files/text.h"
#include "model/ini_file.h"

namespace kyp {
namespace {

using P = TPrograma;

constexpr auto kFields = std::to_array<ProgramField>({
    {"MeterMode", &P::MeterMode},
    {"CarrierMode", &P::CarrierMode},
    {"Band", &P::Band},
    {"RefLevel", &P::RefLevel},
    {"AudioCarrierIndex", &P::AudioCarrierIndex},
    {"AudioCarrierFreq", &P::AudioCarrierFreq},
    {"RfVoltage", &P::RfVoltage},
    {"Tone22kHz", &P::Tone22kHz},
    {"Switches", &P::Switches},
    {"Span", &P::Span},
    {"Filter", &P::Filter},
    {"StandardOrOscillator", &P::StandardOrOscillator},
    {"Frequency", &P::Frequency},
    {"SpectrumInv", &P::SpectrumInv},
    {"GuardOrSymbolRate", &P::GuardOrSymbolRate},
    {"ModeOrConstellation", &P::ModeOrConstellation},
    {"CofdmOffset", &P::CofdmOffset},
    {"CofdmPriority", &P::CofdmPriority},
    {"CofdmBandwidth", &P::CofdmBandwidth},
    {"VideoPid", &P::VideoPid},
    {"AudioPid", &P::AudioPid},
    {"PcrPid", &P::PcrPid},
});

constexpr bool CustomAudioCarrier(const P& p) { return p.AudioCarrierIndex == kAudioCarrierVariable; }
constexpr bool RfVoltageOn(const P& p) { return p.RfVoltage != 0; }

constexpr std::uint8_t kAll = kEveryBand, kTer = kTerrestrial, kSat = kSatellite, kCab = kCable;
constexpr std::uint8_t kTuned = kTerrestrial | kSatellite | kCable;
constexpr std::int64_t K = kKeepValue, M = kTypeMax;

constexpr auto kKeys = std::to_array<ProgramKey>({
    {kAll, false, "Main", "MeterMode", &P::MeterMode, K},
    {kAll, false, "Main", "CarrierMode", &P::CarrierMode, K},
    {kAll, false, "Main", "Band", &P::Band, K},
    {kAll, false, "Main", "RefLevel", &P::RefLevel, K},
    {kAll, false, "Audio", "CarrierIndex", &P::AudioCarrierIndex, K},
    {kAll, false, "Audio", "CarrierFreq", &P::AudioCarrierFreq, K, M, CustomAudioCarrier},
    {kAll, false, "Supply", "RfVoltage", &P::RfVoltage, 0},
    {kAll, false, "Supply", "22kHzTone", &P::Tone22kHz, 0, M, RfVoltageOn},
    {kAll, false, "Supply", "Switches", &P::Switches, 0, M, RfVoltageOn},
    {kAll, false, "Spectrum", "Span", &P::Span, K},
    {kAll, false, "Spectrum", "Filter", &P::Filter, K},
    {kTer, false, "Terrestrial", "Standard", &P::StandardOrOscillator, 0},
    {kTer, false, "Terrestrial", "Frequency", &P::Frequency, 46000},
    {kTer, true, "COFDM", "SpectrumInv", &P::SpectrumInv, 0},
    {kTer, true, "COFDM", "GuardInterval", &P::GuardOrSymbolRate, 0},
    {kTer, true, "COFDM", "Bandwidth", &P::CofdmBandwidth, 0},
    {kTer, true, "COFDM", "Priority", &P::CofdmPriority, 0},
    {kTer, true, "COFDM", "Offset", &P::CofdmOffset, 0},
    {kSat, false, "Satellite", "LocalOsc", &P::StandardOrOscillator, 0},
    {kSat, false, "Satellite", "Frequency", &P::Frequency, 900000},
    {kSat, true, "QPSK", "Mode", &P::ModeOrConstellation, 0},
    {kSat, true, "QPSK", "SymbolRate", &P::GuardOrSymbolRate, 1},
    {kSat, true, "QPSK", "SpectrumInv", &P::SpectrumInv, 0},
    {kCab, false, "Cable", "Standard", &P::StandardOrOscillator, 0},
    {kCab, false, "Cable", "Frequency", &P::Frequency, 5000},
    {kCab, true, "QAM", "SymbolRate", &P::GuardOrSymbolRate, 1},
    {kCab, true, "QAM", "SpectrumInv", &P::SpectrumInv, 0},
    {kCab, true, "QAM", "Constellation", &P::ModeOrConstellation, 0},
    // A PID past the 32-bit signed range would read back negative.
    {kTuned, true, "PIDs", "Video", &P::VideoPid, 0, kPidMax},
    {kTuned, true, "PIDs", "Audio", &P::AudioPid, 0, kPidMax},
    {kTuned, true, "PIDs", "PCR", &P::PcrPid, 0, kPidMax},
});

// The range of a key: its field type's, narrowed by the key's Max.
template <class T>
std::int64_t Lowest(T P::*) {
  return std::numeric_limits<T>::min();
}
template <class T>
std::int64_t Highest(T P::*, std::int64_t max) {
  return std::min<std::int64_t>(std::numeric_limits<T>::max(), max);
}

}  // namespace

const std::array<ProgramField, 22> kProgramFields = kFields;
const std::array<ProgramKey, 31> kProgramKeys = kKeys;

std::int64_t MemberValue(const TPrograma& p, ProgramMember member) {
  return std::visit([&p](auto m) { return static_cast<std::int64_t>(p.*m); }, member);
}

bool HasKey(const TPrograma& p, const ProgramKey& key) {
  if (key.DigitalOnly && !p.IsDigital()) return false;
  if (key.Bands == kEveryBand) return true;
  return p.Band < 8 && (key.Bands & (1u << p.Band)) != 0;
}

void TPrograma::LoadFromFile(const std::string& path) { LoadSettings(path, Lookup::Check); }

void TPrograma::LoadSettings(const std::string& path, Lookup lookup) {
  const auto ini = IniFile::Open(path, lookup);
  if (ini) LoadFromIni(&*ini);
}

void TPrograma::LoadFromIni(const IniFile* ini_ptr) {
  if (ini_ptr == nullptr) return;
  const IniFile& ini = *ini_ptr;
  // Shown and exported as the texts are; the file keeps the bytes it was opened by.
  Name = DecodeText(FileNameWithoutExtension(ini.FileName()));
  // Row by row: Band and CarrierMode are read before the rows that depend on them.
  for (const ProgramKey& k : kProgramKeys) {
    if (!HasKey(*this, k)) continue;
    std::visit(
        [&](auto m) {
          const std::int64_t def = k.Default == kKeepValue ? static_cast<std::int64_t>(this->*m) : k.Default;
          ReadField(ini, k.Section, k.Key, this->*m, def, Lowest(m), Highest(m, k.Max));
        },
        k.Member);
  }
}

void TPrograma::SaveToIni(IniWriter* ini_ptr) const {
  if (ini_ptr == nullptr) return;
  IniWriter& ini = *ini_ptr;
  for (const auto& section : ini.SectionNames()) ini.EraseSection(section);
  for (const ProgramKey& k : kProgramKeys) {
    if (!HasKey(*this, k) || (k.WrittenIf != nullptr && !k.WrittenIf(*this))) continue;
    const std::int64_t value = MemberValue(*this, k.Member);
    const std::int64_t hi = std::visit([&k](auto m) { return Highest(m, k.Max); }, k.Member);
    if (value > hi) {
      ini.Flush();  // the keys before it stay written
      throw RangeError(ini.FileName(), k.Section, k.Key, std::to_string(value));
    }
    ini.WriteInteger(k.Section, k.Key, value);
  }
  ini.Flush();
}

}  // namespace kyp
