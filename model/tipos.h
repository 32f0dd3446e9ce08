#pragma once
// The object model of one imported datalogger: a strict ownership tree.
//   Tdatalogger -> TGrupo -> TListaProgramas -> TPrograma
//                         -> TlistaPuntoMedidas -> TPuntodemedida -> Tmedida
// Every object is created with its owner and destroyed by it. The readers live by concern:
// program_settings.cpp, measure_files.cpp, data_blocks.cpp; the folder walk in import.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "files/file_lookup.h"
#include "model/tiposdedatos.h"

namespace kyp {

class CompanionIndex;
class IniFile;
class IniWriter;
class TGrupo;
class TLoadRun;
struct TImportProblem;
class TProgressSink;
class TStructuradir;
class Tdatalogger;

// Longest group name, in characters.
inline constexpr std::size_t kMaxGroupName = 23;

class TCompoBase {
 public:
  explicit TCompoBase(TCompoBase* owner) : Owner(owner) {}
  virtual ~TCompoBase() = default;
  TCompoBase(const TCompoBase&) = delete;
  TCompoBase& operator=(const TCompoBase&) = delete;

  // Changes Name only while Renamable; longer names keep their first 23 characters.
  virtual void SetName(std::string_view name);

  TCompoBase* const Owner;
  std::string Name;
  bool Renamable = true;
};

// The values of TPrograma::Band (BandSet in program_settings.h holds them as bits).
inline constexpr std::uint8_t kBandTerrestrial = 0;
inline constexpr std::uint8_t kBandSatellite = 1;
inline constexpr std::uint8_t kBandCable = 2;
// The bands the value lists know; the meter may write others.
inline constexpr int kBandCount = 3;
// TPrograma::CarrierMode: analogue, and the digital carrier the demodulator settings describe;
// every value but kCarrierAnalogue is digital.
inline constexpr std::uint8_t kCarrierAnalogue = 0;
inline constexpr std::uint8_t kCarrierDigital = 1;
// TPrograma::AudioCarrierIndex: an analogue carrier without sound carrier (FM radio), and the
// variable sound carrier whose frequency is AudioCarrierFreq.
inline constexpr std::uint8_t kAudioCarrierFm = 0;
inline constexpr std::uint8_t kAudioCarrierVariable = 3;
// TPrograma::RfVoltage: the LNB supplies that select a polarisation (13 V and 18 V).
inline constexpr std::uint8_t kSupplyVertical = 2;
inline constexpr std::uint8_t kSupplyHorizontal = 3;

// One program: the meter settings of a tuning set-up.
class TPrograma : public TCompoBase {
 public:
  explicit TPrograma(TCompoBase* owner) : TCompoBase(owner) {}

  // The group of the owning program list; none when not owned by one.
  virtual TGrupo* GetGroup() const;
  // Rewrites the file with this program's sections; throws RangeError or IoError.
  virtual void SaveToIni(IniWriter* ini) const;
  // Fills the fields from a settings file; throws RangeError on a value too wide for its field.
  virtual void LoadFromIni(const IniFile* ini);
  // Reads path when it is present (FileExistsOrFound); else leaves every field as it is.
  virtual void LoadFromFile(const std::string& path);
  // LoadFromFile for a file of the scan's listing.
  void LoadFromListedFile(const std::string& path) { LoadSettings(path, Lookup::Listed); }

  std::uint8_t MeterMode = 0;
  std::uint8_t CarrierMode = kCarrierAnalogue;  // any other value: digital
  std::uint8_t Band = kBandTerrestrial;  // a kBand value; the meter may write others
  std::int32_t RefLevel = 0;
  std::uint8_t AudioCarrierIndex = 2;
  std::int32_t AudioCarrierFreq = 4500;  // kHz
  std::uint8_t RfVoltage = 0;
  std::uint8_t Tone22kHz = 0;
  std::uint8_t Switches = 0;
  std::uint8_t Span = 3;
  std::uint8_t Filter = 3;
  std::int16_t StandardOrOscillator = 0;
  std::int32_t Frequency = 46000;  // kHz; intermediate frequency for satellite
  std::uint8_t SpectrumInv = 0;
  std::int32_t GuardOrSymbolRate = 0;
  std::uint8_t ModeOrConstellation = 0;
  std::uint8_t CofdmOffset = 0;
  std::uint8_t CofdmPriority = 0;
  std::uint8_t CofdmBandwidth = 0;
  std::uint32_t VideoPid = 0;
  std::uint32_t AudioPid = 0;
  std::uint32_t PcrPid = 0;

  bool IsDigital() const { return CarrierMode != kCarrierAnalogue; }
  // An analogue carrier without sound carrier, off satellite: FM radio, for the type text and
  // the limits alike. On satellite the same stays an analogue satellite measurement.
  bool IsFmRadio() const { return !IsDigital() && AudioCarrierIndex == kAudioCarrierFm && Band != kBandSatellite; }

 protected:
  void LoadSettings(const std::string& path, Lookup lookup);
};

// The numbers the measured texts hold, or none when the text is not one ("---", empty), so that
// a judgement can leave such a value out where the accessors below read it as 0.
// A decimal number: optional sign, digits, "." or "," and fraction, exponent; blanks around.
std::optional<double> DecimalNumber(std::string_view text);
// The number before the first "dB", divided by 10 (the meter writes tenths).
std::optional<double> TenthsNumber(std::string_view text);
// A non-negative decimal integer.
std::optional<std::uint32_t> ErrorCount(std::string_view text);

// A program plus the measured values, kept as the texts the meter wrote.
class Tmedidabase : public TPrograma {
 public:
  explicit Tmedidabase(TCompoBase* owner) : TPrograma(owner) {}

  void SetName(std::string_view name) override;  // whole name, no limit
  TGrupo* GetGroup() const override;
  void LoadFromIni(const IniFile* ini) override;

  // In dB: the text before the first "dB", as a decimal number, divided by 10; 0 if not a number.
  double LevelValue() const;
  double AvValue() const;
  double CnValue() const;
  double MerValue() const;
  // The error count; 0 when the text is not a non-negative integer.
  std::uint32_t ErrorsValue() const;

  std::string ErrorsNumber;
  std::string BerAfter;
  std::string Av;
  std::string SignalQuality;
  std::string Level;
  std::string Cn;
  std::string Mer;
  std::string BerBefore;
  std::string DateTime;
  std::string Temperature;
};

// The texts of one measurement folder's files, to find companions whatever their letter case.
using FolderListing = std::vector<std::string_view>;

// A measurement with its spectrum, sync line and picture path.
class Tmedida : public Tmedidabase {
 public:
  explicit Tmedida(TCompoBase* owner) : Tmedidabase(owner) {}
  ~Tmedida() override;

  // Reads the measurement file and finds its companions with one read of its folder.
  void LoadFromFile(const std::string& path) override;
  // The same for a file of the scan's listing, finding the companions among the listed files;
  // a companion that is not listed is not there.
  void LoadFromFile(const std::string& path, const FolderListing& folder_files);
  // The same with the folder's listing indexed once for all its measurements.
  void LoadFromFile(const std::string& path, const CompanionIndex& folder_files);

  void LoadSpectrum(const std::string& path, Lookup lookup = Lookup::Check);
  void LoadVideo(const std::string& path, Lookup lookup = Lookup::Check);
  void ClearSpectrum();
  void ClearVideo();
  bool HasSpectrum() const { return SpectrumHeader.Points != 0; }
  bool HasSyncLine() const {
    return !IsDigital() && AudioCarrierIndex != kAudioCarrierFm && VideoHeader.Samples != 0;
  }

  TSpectrumHeader SpectrumHeader;
  RECORD_SPECTRUM_DATA_t SpectrumData;
  TVideoHeader VideoHeader;
  RECORD_VIDE_DATA_t VideoData;
  std::string PicturePath;  // empty when the measurement has no picture

 private:
  void Load(const std::string& path, const CompanionIndex& folder_files, Lookup lookup);
};

class TPuntodemedida : public TCompoBase {
 public:
  explicit TPuntodemedida(TCompoBase* owner) : TCompoBase(owner) {}

  void Add(std::unique_ptr<Tmedida> item);
  Tmedida* AddFromFile(const std::string& path);
  int Count() const { return static_cast<int>(Measurements.size()); }
  Tmedida* Get(int index) const;
  bool HasMeasurements() const { return Count() > 0; }
  void Clear() { Measurements.clear(); }
  TGrupo* GetGroup() const;
  void LoadFromDir(const TStructuradir& node, TLoadRun& run);

  std::vector<std::unique_ptr<Tmedida>> Measurements;
};

class TListaProgramas : public TCompoBase {
 public:
  explicit TListaProgramas(TCompoBase* owner);

  void Add(std::unique_ptr<TPrograma> program);
  TPrograma* AddFromFile(const std::string& path);
  int Count() const { return static_cast<int>(Programs.size()); }
  TPrograma* Get(int index) const;
  void Clear() { Programs.clear(); }
  void LoadFromDir(const TStructuradir& node, TLoadRun& run);

  std::vector<std::unique_ptr<TPrograma>> Programs;
  TGrupo* Group = nullptr;
};

class TlistaPuntoMedidas : public TCompoBase {
 public:
  explicit TlistaPuntoMedidas(TCompoBase* owner);

  void Add(std::unique_ptr<TPuntodemedida> point);
  // A new point named name (whole, no length limit).
  TPuntodemedida* AddPoint(std::string_view name);
  int Count() const { return static_cast<int>(Points.size()); }
  TPuntodemedida* Get(int index) const;
  void Clear() { Points.clear(); }
  void LoadFromDir(const TStructuradir& node, TLoadRun& run);

  bool HasAnyMeasurement() const;
  int TotalMeasurementCount() const;
  // Appends (measurement name, measurement) for every measurement, point by point.
  void CollectMeasurements(std::vector<std::pair<std::string, Tmedida*>>& list) const;

  std::vector<std::unique_ptr<TPuntodemedida>> Points;
  TGrupo* Group = nullptr;
};

class TGrupo : public TCompoBase {
 public:
  explicit TGrupo(TCompoBase* owner);

  // Reads [Options]; a missing file or section leaves the defaults.
  void LoadOptions(const std::string& path);
  void LoadFromDir(const TStructuradir& node, TLoadRun& run);

  // Declared in this order so that the points are destroyed before the programs.
  std::unique_ptr<TListaProgramas> Programs;
  std::unique_ptr<TlistaPuntoMedidas> Points;
  Tdatalogger* Datalogger = nullptr;
  std::uint8_t FmPause = 0;
  std::uint8_t BandPause = 0;
  std::uint8_t MeasureType = 1;  // lowest bit: 0 full, 1 basic
  std::uint8_t Repetition = 0;
  std::uint16_t Period = 1;
};

class Tdatalogger : public TCompoBase {
 public:
  explicit Tdatalogger(TCompoBase* owner = nullptr);
  ~Tdatalogger() override;

  // Destroys every group; SerialNumber and Model stay.
  void Clear();
  int GroupCount() const { return static_cast<int>(Groups.size()); }
  // index must lie in 0..GroupCount()-1.
  TGrupo* GetGroup(int index) const { return Groups[static_cast<std::size_t>(index)].get(); }
  bool CanAddGroup(std::string_view name) const;
  TGrupo* AddGroup(std::string_view name);
  void LoadSystemFile(const std::string& path);
  // Replaces the content with the scanned tree (not owned), one progress step per entry. A
  // damaged file's object and a refused group folder are left out and named in the result.
  std::vector<TImportProblem> LoadFromStructure(const TStructuradir* root, TProgressSink* progress = nullptr);

  std::vector<std::unique_ptr<TGrupo>> Groups;  // keyed by Name, letter case ignored
  std::string SerialNumber;
  std::string Model;

 private:
  // IgnoreCaseKey of every name AddGroup gave: each new group is checked against a set, not
  // against every earlier group (a card may hold thousands).
  std::unordered_set<std::string> group_keys_;
};

}  // namespace kyp
