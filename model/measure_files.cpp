// The measure files (measured values of a .mes file), the group file and the system file.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "files/file_lookup.h"
#include "files/text.h"
#include "model/ini_file.h"
#include "model/program_settings.h"
#include "model/tipos.h"

namespace kyp {
namespace {

// Optional sign, digits, optional decimal separator ("." or ",") and fraction, optional exponent.
bool IsDecimalNumber(std::string_view t) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - start;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

}  // namespace

std::optional<double> DecimalNumber(std::string_view text) {
  text = Trim(text);
  if (!IsDecimalNumber(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  // from_chars reads only "." as the separator: a copy with "," replaced, on the stack when it
  // fits (the judgement and the value list read every measured value).
  char local[64];
  std::string long_text;
  char* s = local;
  if (text.size() > sizeof local) {
    long_text.resize(text.size());
    s = long_text.data();
  }
  std::replace_copy(text.begin(), text.end(), s, ',', '.');
  double v = 0.0;
  std::from_chars(s, s + text.size(), v);
  return v;
}

std::optional<double> TenthsNumber(std::string_view text) {
  const auto db = text.find("dB");
  if (db != std::string_view::npos) text = text.substr(0, db);
  const auto v = DecimalNumber(text);
  if (!v) return std::nullopt;
  return *v / 10.0;
}

std::optional<std::uint32_t> ErrorCount(std::string_view text) {
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  std::uint32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || v > kPidMax) return std::nullopt;
  return v;
}

void Tmedidabase::LoadFromIni(const IniFile* ini_ptr) {
  if (ini_ptr == nullptr) return;
  TPrograma::LoadFromIni(ini_ptr);
  const IniFile& ini = *ini_ptr;
  constexpr std::string_view M = "Measures";
  if (!IsDigital()) {
    DateTime = ini.ReadString(M, "DateTime", "");
    Temperature = ini.ReadString(M, "Temperature", "");
    Level = ini.ReadString(M, "Level", "0");
    if (Band == kBandTerrestrial || Band == kBandCable) {
      Av = ini.ReadString(M, "Av", "0");
    } else {
      Av = "0";  // a satellite line has no video-to-audio ratio
    }
    Cn = ini.ReadString(M, "Cn", "0");
  } else {
    Level = ini.ReadString(M, "Power", "0");
    Temperature = ini.ReadString(M, "Temperature", "");
    SignalQuality = ini.ReadString(M, "SignalQuality", "0");
    BerBefore = ini.ReadString(M, "BerBefore", "---");
    Mer = ini.ReadString(M, "Mer", "0");
    Cn = ini.ReadString(M, "Cn", "0");
    ErrorsNumber = ini.ReadString(M, "ErrorsNumber", "0");
    DateTime = ini.ReadString(M, "DateTime", "");
    if (Band == kBandTerrestrial || Band == kBandSatellite) BerAfter = ini.ReadString(M, "BerAfter", "---");
  }
}

double Tmedidabase::LevelValue() const { return TenthsNumber(Level).value_or(0.0); }
double Tmedidabase::AvValue() const { return TenthsNumber(Av).value_or(0.0); }
double Tmedidabase::CnValue() const { return TenthsNumber(Cn).value_or(0.0); }
double Tmedidabase::MerValue() const { return TenthsNumber(Mer).value_or(0.0); }
std::uint32_t Tmedidabase::ErrorsValue() const { return ErrorCount(ErrorsNumber).value_or(0); }

void TGrupo::LoadOptions(const std::string& path) {
  // A file that is not there reads as one without sections: the defaults apply.
  auto read = ReadSettingsFile(path);
  const IniFile ini(path, std::move(read).value_or(std::string()));
  // All read before any is set: a damaged file leaves the options as they were.
  std::uint8_t fm_pause = 0, band_pause = 0, measure_type = 1, repetition = 0;
  std::uint16_t period = 1;
  ReadField(ini, "Options", "FmPause", fm_pause, 0);
  ReadField(ini, "Options", "BandPause", band_pause, 0);
  ReadField(ini, "Options", "MeasureType", measure_type, 1);
  ReadField(ini, "Options", "Repetition", repetition, 0);
  ReadField(ini, "Options", "Period", period, 1);
  FmPause = fm_pause;
  BandPause = band_pause;
  MeasureType = measure_type;
  Repetition = repetition;
  Period = period;
}

void Tdatalogger::LoadSystemFile(const std::string& path) {
  const auto ini = IniFile::Open(path);
  if (!ini) return;
  SerialNumber = ini->ReadString("System", "SN", "");
  Model = ini->ReadString("System", "Model", "FELDATOR KYP");
}

}  // namespace kyp
