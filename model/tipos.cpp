#include "model/tipos.h"

#include <dirent.h>

#include <charconv>
#include <limits>

#include "files/errors.h"
#include "files/file_lookup.h"
#include "files/paths.h"
#include "files/structuradir.h"
#include "files/text.h"
#include "model/byte_reader.h"
#include "model/ini_file.h"

namespace kyp {
namespace {

// Reads an integer key into a field, stopping with a range error when it does not fit.
template <class T>
void ReadField(const IniFile& ini, std::string_view section, std::string_view key, T& field, std::int64_t def,
               std::int64_t lo = std::numeric_limits<T>::min(), std::int64_t hi = std::numeric_limits<T>::max()) {
  const std::int64_t v = ini.ReadInteger(section, key, static_cast<std::int32_t>(def));
  if (v < lo || v > hi) throw RangeError(ini.FileName(), section, key, ini.Value(section, key).value_or(""));
  field = static_cast<T>(v);
}

constexpr std::int64_t kPidMax = std::numeric_limits<std::int32_t>::max();

void ReadPids(const IniFile& ini, TPrograma& p) {
  ReadField(ini, "PIDs", "Video", p.VideoPid, 0, 0, kPidMax);
  ReadField(ini, "PIDs", "Audio", p.AudioPid, 0, 0, kPidMax);
  ReadField(ini, "PIDs", "PCR", p.PcrPid, 0, 0, kPidMax);
}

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

double TenthsValue(std::string_view text) {
  const auto db = text.find("dB");
  if (db != std::string_view::npos) text = text.substr(0, db);
  text = Trim(text);
  if (!IsDecimalNumber(text)) return 0.0;
  std::string s(text.front() == '+' ? text.substr(1) : text);
  for (char& c : s)
    if (c == ',') c = '.';
  double v = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v / 10.0;
}

void StepOf(const TGrupo* group) {
  if (group != nullptr) group->StepProgress();
}

FolderListing FilesOf(const TStructuradir& node) {
  FolderListing files;
  files.reserve(node.Entries.size());
  for (const auto& e : node.Entries)
    if (!e.Child) files.push_back(e.Path);
  return files;
}

}  // namespace

// ---- TCompoBase -------------------------------------------------------------------------------

void TCompoBase::SetName(std::string_view name) {
  if (!Renamable) return;
  Name = TruncateChars(name, kMaxGroupName);
}

// ---- TPrograma --------------------------------------------------------------------------------

TGrupo* TPrograma::GetGroup() const {
  const auto* list = dynamic_cast<const TListaProgramas*>(Owner);
  return list != nullptr ? list->Group : nullptr;
}

void TPrograma::LoadFromFile(const std::string& path) { LoadSettings(path, Lookup::Check); }

void TPrograma::LoadSettings(const std::string& path, Lookup lookup) {
  const auto ini = IniFile::Open(path, lookup);
  if (ini) LoadFromIni(&*ini);
}

void TPrograma::LoadFromIni(const IniFile* ini_ptr) {
  if (ini_ptr == nullptr) return;
  const IniFile& ini = *ini_ptr;
  Name = std::string(FileNameWithoutExtension(ini.FileName()));

  ReadField(ini, "Main", "MeterMode", MeterMode, MeterMode);
  ReadField(ini, "Main", "CarrierMode", CarrierMode, CarrierMode);
  ReadField(ini, "Main", "Band", Band, Band);
  ReadField(ini, "Main", "RefLevel", RefLevel, RefLevel);
  ReadField(ini, "Audio", "CarrierIndex", AudioCarrierIndex, AudioCarrierIndex);
  ReadField(ini, "Audio", "CarrierFreq", AudioCarrierFreq, AudioCarrierFreq);
  ReadField(ini, "Supply", "RfVoltage", RfVoltage, 0);
  ReadField(ini, "Supply", "22kHzTone", Tone22kHz, 0);
  ReadField(ini, "Supply", "Switches", Switches, 0);
  ReadField(ini, "Spectrum", "Span", Span, Span);
  ReadField(ini, "Spectrum", "Filter", Filter, Filter);

  switch (Band) {
    case 0:
      ReadField(ini, "Terrestrial", "Standard", StandardOrOscillator, 0);
      ReadField(ini, "Terrestrial", "Frequency", Frequency, 46000);
      if (IsDigital()) {
        ReadField(ini, "COFDM", "SpectrumInv", SpectrumInv, 0);
        ReadField(ini, "COFDM", "GuardInterval", GuardOrSymbolRate, 0);
        ReadField(ini, "COFDM", "Bandwidth", CofdmBandwidth, 0);
        ReadField(ini, "COFDM", "Priority", CofdmPriority, 0);
        ReadField(ini, "COFDM", "Offset", CofdmOffset, 0);
        ReadPids(ini, *this);
      }
      break;
    case 1:
      ReadField(ini, "Satellite", "LocalOsc", StandardOrOscillator, 0);
      ReadField(ini, "Satellite", "Frequency", Frequency, 900000);
      if (IsDigital()) {
        ReadField(ini, "QPSK", "Mode", ModeOrConstellation, 0);
        ReadField(ini, "QPSK", "SymbolRate", GuardOrSymbolRate, 1);
        ReadField(ini, "QPSK", "SpectrumInv", SpectrumInv, 0);
        ReadPids(ini, *this);
      }
      break;
    case 2:
      ReadField(ini, "Cable", "Standard", StandardOrOscillator, 0);
      ReadField(ini, "Cable", "Frequency", Frequency, 5000);
      if (IsDigital()) {
        ReadField(ini, "QAM", "SymbolRate", GuardOrSymbolRate, 1);
        ReadField(ini, "QAM", "SpectrumInv", SpectrumInv, 0);
        ReadField(ini, "QAM", "Constellation", ModeOrConstellation, 0);
        ReadPids(ini, *this);
      }
      break;
    default:
      break;
  }
}

void TPrograma::SaveToIni(IniWriter* ini_ptr) const {
  if (ini_ptr == nullptr) return;
  IniWriter& ini = *ini_ptr;
  for (const auto& section : ini.SectionNames()) ini.EraseSection(section);

  ini.WriteInteger("Main", "MeterMode", MeterMode);
  ini.WriteInteger("Main", "CarrierMode", CarrierMode);
  ini.WriteInteger("Main", "Band", Band);
  ini.WriteInteger("Main", "RefLevel", RefLevel);
  ini.WriteInteger("Audio", "CarrierIndex", AudioCarrierIndex);
  if (AudioCarrierIndex == 3) ini.WriteInteger("Audio", "CarrierFreq", AudioCarrierFreq);
  ini.WriteInteger("Supply", "RfVoltage", RfVoltage);
  if (RfVoltage != 0) {
    ini.WriteInteger("Supply", "22kHzTone", Tone22kHz);
    ini.WriteInteger("Supply", "Switches", Switches);
  }
  ini.WriteInteger("Spectrum", "Span", Span);
  ini.WriteInteger("Spectrum", "Filter", Filter);

  bool pids = false;
  switch (Band) {
    case 0:
      ini.WriteInteger("Terrestrial", "Standard", StandardOrOscillator);
      ini.WriteInteger("Terrestrial", "Frequency", Frequency);
      if (IsDigital()) {
        ini.WriteInteger("COFDM", "SpectrumInv", SpectrumInv);
        ini.WriteInteger("COFDM", "GuardInterval", GuardOrSymbolRate);
        ini.WriteInteger("COFDM", "Bandwidth", CofdmBandwidth);
        ini.WriteInteger("COFDM", "Priority", CofdmPriority);
        ini.WriteInteger("COFDM", "Offset", CofdmOffset);
        pids = true;
      }
      break;
    case 1:
      ini.WriteInteger("Satellite", "LocalOsc", StandardOrOscillator);
      ini.WriteInteger("Satellite", "Frequency", Frequency);
      if (IsDigital()) {
        ini.WriteInteger("QPSK", "Mode", ModeOrConstellation);
        ini.WriteInteger("QPSK", "SymbolRate", GuardOrSymbolRate);
        ini.WriteInteger("QPSK", "SpectrumInv", SpectrumInv);
        pids = true;
      }
      break;
    case 2:
      ini.WriteInteger("Cable", "Standard", StandardOrOscillator);
      ini.WriteInteger("Cable", "Frequency", Frequency);
      if (IsDigital()) {
        ini.WriteInteger("QAM", "SymbolRate", GuardOrSymbolRate);
        ini.WriteInteger("QAM", "SpectrumInv", SpectrumInv);
        ini.WriteInteger("QAM", "Constellation", ModeOrConstellation);
        pids = true;
      }
      break;
    default:
      break;
  }
  if (pids) {
    const std::pair<const char*, std::uint32_t> keys[] = {{"Video", VideoPid}, {"Audio", AudioPid}, {"PCR", PcrPid}};
    for (const auto& [key, value] : keys) {
      // The file holds 32-bit signed values: a PID past that range would read back negative.
      if (value > kPidMax) {
        ini.Flush();
        throw RangeError(ini.FileName(), "PIDs", key, std::to_string(value));
      }
      ini.WriteInteger("PIDs", key, value);
    }
  }
  ini.Flush();
}

// ---- Tmedidabase ------------------------------------------------------------------------------

void Tmedidabase::SetName(std::string_view name) { Name = std::string(name); }

TGrupo* Tmedidabase::GetGroup() const {
  const auto* point = dynamic_cast<const TPuntodemedida*>(Owner);
  if (point == nullptr) return nullptr;
  const auto* list = dynamic_cast<const TlistaPuntoMedidas*>(point->Owner);
  return list != nullptr ? list->Group : nullptr;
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
    if (Band == 0 || Band == 2) {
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
    if (Band == 0 || Band == 1) BerAfter = ini.ReadString(M, "BerAfter", "---");
  }
}

double Tmedidabase::LevelValue() const { return TenthsValue(Level); }
double Tmedidabase::AvValue() const { return TenthsValue(Av); }
double Tmedidabase::CnValue() const { return TenthsValue(Cn); }
double Tmedidabase::MerValue() const { return TenthsValue(Mer); }

std::uint32_t Tmedidabase::ErrorsValue() const {
  std::string_view t = Trim(ErrorsNumber);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  std::uint32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || v > kPidMax) return 0;
  return v;
}

// ---- Tmedida ----------------------------------------------------------------------------------

Tmedida::~Tmedida() {
  ClearSpectrum();
  ClearVideo();
}

namespace {
// AsciiIEquals compared from the end: the paths of one folder share their start, so a mismatch
// shows within the file name and the folder part is seldom read.
bool SamePathIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return false;
  return true;
}
}  // namespace

std::string FindCompanion(std::string_view wanted, const FolderListing& folder_files) {
  std::string_view found;
  for (std::string_view f : folder_files) {
    if (!SamePathIgnoringCase(f, wanted)) continue;
    if (f == wanted) return std::string(f);
    if (found.empty()) found = f;
  }
  return std::string(found);
}

namespace {
// M1.mes gives M1. (only the file name's extension goes, the dot stays).
std::string CompanionBase(const std::string& path) {
  const std::string_view ext = ExtensionOf(path);
  return path.substr(0, path.size() - ext.size()) + ".";
}
}  // namespace

void Tmedida::LoadFromFile(const std::string& path) {
  // One read of the folder, so that M1.SPC is found beside M1.mes on a case-sensitive disk.
  std::vector<std::string> names;
  const std::string dir = ParentFolder(path);
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) names.push_back(JoinPath(dir, e->d_name));
    ::closedir(d);
  } else {
    // A folder that cannot be listed may still let its files be read: try the exact names.
    const std::string base = CompanionBase(path);
    names = {base + "spc", base + "vid", base + "jpg"};
  }
  Load(path, FolderListing(names.begin(), names.end()), Lookup::Check);
}

void Tmedida::LoadFromFile(const std::string& path, const FolderListing& folder_files) {
  Load(path, folder_files, Lookup::Listed);
}

void Tmedida::Load(const std::string& path, const FolderListing& folder_files, Lookup lookup) {
  LoadSettings(path, lookup);
  const std::string base = CompanionBase(path);
  if (const std::string spc = FindCompanion(base + "spc", folder_files); !spc.empty()) LoadSpectrum(spc, lookup);
  if (const std::string vid = FindCompanion(base + "vid", folder_files); !vid.empty()) LoadVideo(vid, lookup);
  if (std::string jpg = FindCompanion(base + "jpg", folder_files); !jpg.empty() && FileExistsOrFound(jpg))
    PicturePath = std::move(jpg);
}

void Tmedida::ClearSpectrum() {
  SpectrumHeader = {};
  SpectrumData.Trace1.clear();
  SpectrumData.Trace1.shrink_to_fit();
  SpectrumData.Trace2.clear();
  SpectrumData.Trace2.shrink_to_fit();
}

void Tmedida::ClearVideo() {
  VideoHeader = {};
  VideoData.Samples.clear();
  VideoData.Samples.shrink_to_fit();
}

void Tmedida::LoadSpectrum(const std::string& path, Lookup lookup) {
  ClearSpectrum();
  constexpr std::size_t kMaxBytes = kSpectrumHeaderBytes + 2 * 2 * 65535;
  const auto bytes = ReadDataloggerFile(path, kMaxBytes, lookup);
  if (!bytes) return;
  ByteReader r(*bytes);
  r.Overlay(SpectrumHeader.Kind);
  r.Overlay(SpectrumHeader.CentreFrequency);
  r.Overlay(SpectrumHeader.SpanWidth);
  r.Overlay(SpectrumHeader.Points);
  r.Overlay(SpectrumHeader.LevelOffset);
  const std::uint32_t kind = SpectrumHeader.Kind;
  if (kind == 0 || kind == 2) SpectrumData.Trace1.assign(SpectrumHeader.Points, 0);
  if (kind == 1 || kind == 2) SpectrumData.Trace2.assign(SpectrumHeader.Points, 0);
  r.OverlayArray(SpectrumData.Trace1);
  r.OverlayArray(SpectrumData.Trace2);
}

void Tmedida::LoadVideo(const std::string& path, Lookup lookup) {
  constexpr std::size_t kMaxBytes = kVideoHeaderBytes + 65535;
  const auto bytes = ReadDataloggerFile(path, kMaxBytes, lookup);
  if (!bytes) return;
  ByteReader r(*bytes);
  r.Overlay(VideoHeader.LineFormat);
  r.Overlay(VideoHeader.Reserved);
  r.Overlay(VideoHeader.Samples);
  VideoData.Samples.assign(VideoHeader.Samples, 0);
  r.OverlayArray(VideoData.Samples);
}

// ---- TPuntodemedida ---------------------------------------------------------------------------

void TPuntodemedida::Add(std::unique_ptr<Tmedida> item) {
  if (item) Measurements.push_back(std::move(item));
}

Tmedida* TPuntodemedida::AddFromFile(const std::string& path) {
  auto m = std::make_unique<Tmedida>(this);
  m->LoadFromFile(path);
  Tmedida* raw = m.get();
  Add(std::move(m));
  return raw;
}

Tmedida* TPuntodemedida::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Measurements[static_cast<std::size_t>(index)].get();
}

TGrupo* TPuntodemedida::GetGroup() const {
  const auto* list = dynamic_cast<const TlistaPuntoMedidas*>(Owner);
  return list != nullptr ? list->Group : nullptr;
}

void TPuntodemedida::LoadFromDir(const TStructuradir& node) {
  const FolderListing files = FilesOf(node);
  const TGrupo* group = GetGroup();
  for (const auto& e : node.Entries) {
    if (!e.Child) {
      if (AsciiIContains(ExtensionOf(e.Path), "mes")) {
        auto m = std::make_unique<Tmedida>(this);
        m->LoadFromFile(e.Path, files);
        Add(std::move(m));
      }
    }
    StepOf(group);
  }
}

// ---- TListaProgramas --------------------------------------------------------------------------

TListaProgramas::TListaProgramas(TCompoBase* owner) : TCompoBase(owner), Group(dynamic_cast<TGrupo*>(owner)) {
  Name = "prog";
  Renamable = false;
}

void TListaProgramas::Add(std::unique_ptr<TPrograma> program) {
  if (program) Programs.push_back(std::move(program));
}

TPrograma* TListaProgramas::AddFromFile(const std::string& path) {
  auto p = std::make_unique<TPrograma>(this);
  p->LoadFromFile(path);
  TPrograma* raw = p.get();
  Add(std::move(p));
  return raw;
}

TPrograma* TListaProgramas::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Programs[static_cast<std::size_t>(index)].get();
}

void TListaProgramas::LoadFromDir(const TStructuradir& node) {
  for (const auto& e : node.Entries) {
    if (e.Child) continue;
    auto p = std::make_unique<TPrograma>(this);
    p->LoadFromListedFile(e.Path);
    Add(std::move(p));
    StepOf(Group);
  }
}

// ---- TlistaPuntoMedidas -----------------------------------------------------------------------

TlistaPuntoMedidas::TlistaPuntoMedidas(TCompoBase* owner)
    : TCompoBase(owner), Group(dynamic_cast<TGrupo*>(owner)) {
  SetName("meas");
  Renamable = false;
}

void TlistaPuntoMedidas::Add(std::unique_ptr<TPuntodemedida> point) {
  if (point) Points.push_back(std::move(point));
}

TPuntodemedida* TlistaPuntoMedidas::AddPoint(std::string_view name) {
  auto p = std::make_unique<TPuntodemedida>(this);
  p->Name = std::string(name);
  TPuntodemedida* raw = p.get();
  Add(std::move(p));
  return raw;
}

TPuntodemedida* TlistaPuntoMedidas::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Points[static_cast<std::size_t>(index)].get();
}

bool TlistaPuntoMedidas::HasAnyMeasurement() const {
  for (const auto& p : Points)
    if (p->Count() > 0) return true;
  return false;
}

int TlistaPuntoMedidas::TotalMeasurementCount() const {
  int n = 0;
  for (const auto& p : Points) n += p->Count();
  return n;
}

void TlistaPuntoMedidas::CollectMeasurements(std::vector<std::pair<std::string, Tmedida*>>& list) const {
  for (const auto& p : Points)
    for (const auto& m : p->Measurements) list.emplace_back(m->Name, m.get());
}

void TlistaPuntoMedidas::LoadFromDir(const TStructuradir& node) {
  for (const auto& e : node.Entries) {
    if (!e.Child) continue;
    TPuntodemedida* point = AddPoint(EntryName(e));
    StepOf(Group);
    point->LoadFromDir(*e.Child);
  }
}

// ---- TGrupo -----------------------------------------------------------------------------------

TGrupo::TGrupo(TCompoBase* owner)
    : TCompoBase(owner),
      Programs(std::make_unique<TListaProgramas>(this)),
      Points(std::make_unique<TlistaPuntoMedidas>(this)),
      Datalogger(dynamic_cast<Tdatalogger*>(owner)) {}

void TGrupo::StepProgress() const {
  if (Datalogger != nullptr) Datalogger->StepProgress(1);
}

void TGrupo::LoadOptions(const std::string& path) {
  // A file that is not there reads as one without sections: the defaults apply.
  auto read = ReadDataloggerFile(path);
  const IniFile ini(path, std::move(read).value_or(std::string()));
  ReadField(ini, "Options", "FmPause", FmPause, 0);
  ReadField(ini, "Options", "BandPause", BandPause, 0);
  ReadField(ini, "Options", "MeasureType", MeasureType, 1);
  ReadField(ini, "Options", "Repetition", Repetition, 0);
  ReadField(ini, "Options", "Period", Period, 1);
}

void TGrupo::LoadFromDir(const TStructuradir& node) {
  for (const auto& e : node.Entries) {
    if (!e.Child) {
      if (AsciiIEquals(ExtensionOf(e.Path), ".grp")) {
        LoadOptions(e.Path);
        StepProgress();
      }
      continue;
    }
    const std::string_view name = LastComponent(e.Path);
    if (AsciiIContains(name, "meas")) {
      Points->LoadFromDir(*e.Child);
      StepProgress();
    } else if (AsciiIContains(name, "prog")) {
      Programs->LoadFromDir(*e.Child);
      StepProgress();
    }
  }
}

// ---- Tdatalogger ------------------------------------------------------------------------------

Tdatalogger::Tdatalogger(TCompoBase* owner) : TCompoBase(owner) {
  Name = "log";
  Renamable = false;
}

Tdatalogger::~Tdatalogger() {
  Clear();
  ProgressSink = nullptr;  // forgotten, never touched
}

void Tdatalogger::Clear() { Groups.clear(); }

bool Tdatalogger::CanAddGroup(std::string_view name) const {
  if (CharCount(name) > kMaxGroupName) return false;
  for (const auto& g : Groups)
    if (EqualsIgnoreCase(g->Name, name)) return false;
  return true;
}

TGrupo* Tdatalogger::AddGroup(std::string_view name) {
  if (!CanAddGroup(name)) return nullptr;
  auto g = std::make_unique<TGrupo>(this);
  g->SetName(name);
  Groups.push_back(std::move(g));
  return Groups.back().get();
}

void Tdatalogger::StepProgress(int n) const {
  if (ProgressSink == nullptr) return;
  ProgressSink->Step(n);
  ProgressSink->Repaint();
}

void Tdatalogger::LoadSystemFile(const std::string& path) {
  const auto ini = IniFile::Open(path);
  if (!ini) return;
  SerialNumber = ini->ReadString("System", "SN", "");
  Model = ini->ReadString("System", "Model", "FELDATOR KYP");
}

void Tdatalogger::LoadFromStructure(const TStructuradir* root) {
  if (root == nullptr) return;
  Clear();
  for (const auto& e : root->Entries) {
    if (e.Child) {
      TGrupo* group = AddGroup(EntryName(e));
      StepProgress(1);
      if (group != nullptr) group->LoadFromDir(*e.Child);
    } else if (AsciiIEquals(ExtensionOf(e.Path), ".txt")) {
      LoadSystemFile(e.Path);
      StepProgress(1);
    }
  }
}

}  // namespace kyp
