#pragma once
// Writes synthetic datalogger trees: the embedded sample, test fixtures and benchmark data.
// Everything is deterministic: fixed seeds, integer-only noise, no clock in any file content,
// so the same options always give the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kyp::sample {

// The program sections of a .prg or .mes file, with the fields the meter stores.
struct ProgramSetup {
  std::uint8_t MeterMode = 1;
  std::uint8_t CarrierMode = 0;
  std::uint8_t Band = 0;
  std::int32_t RefLevel = 70;
  std::uint8_t AudioCarrierIndex = 1;
  std::int32_t AudioCarrierFreq = 4500;
  std::uint8_t RfVoltage = 0;
  std::uint8_t Tone22kHz = 0;
  std::uint8_t Switches = 0;
  std::uint8_t Span = 1;
  std::uint8_t Filter = 3;
  std::int16_t StandardOrOscillator = 0;
  std::int32_t Frequency = 46000;
  std::uint8_t SpectrumInv = 0;
  std::int32_t GuardOrSymbolRate = 0;
  std::uint8_t ModeOrConstellation = 0;
  std::uint8_t CofdmBandwidth = 0;
  std::uint8_t CofdmPriority = 0;
  std::uint8_t CofdmOffset = 0;
  std::uint32_t VideoPid = 0;
  std::uint32_t AudioPid = 0;
  std::uint32_t PcrPid = 0;
};

// The kinds of carrier the generator can tune. FmRadio is a terrestrial analogue carrier with
// sound carrier index 0 ("FM"): it has no video line.
enum class Carrier { TerrestrialAnalogue, TerrestrialDigital, SatelliteAnalogue, SatelliteDigital, CableAnalogue, CableDigital, FmRadio };
inline constexpr Carrier kAllCarriers[] = {Carrier::TerrestrialAnalogue, Carrier::TerrestrialDigital, Carrier::SatelliteAnalogue,
                                           Carrier::SatelliteDigital,    Carrier::CableAnalogue,      Carrier::CableDigital,
                                           Carrier::FmRadio};

// A realistic set-up of that kind; variant picks the channel or transponder from a fixed list.
ProgramSetup MakeSetup(Carrier carrier, int variant);

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// "[name]" and its keys, CR LF lines, followed by one empty line.
std::string SectionText(std::string_view name, const KeyValues& keys);
// The program sections in the order the meter writes them.
std::string ProgramText(const ProgramSetup& s);

struct GroupOptions {
  int FmPause = 0;
  int BandPause = 0;
  int MeasureType = 1;
  int Repetition = 0;
  int Period = 1;
};
std::string OptionsText(const GroupOptions& o);
std::string SystemText(std::string_view serial, std::string_view model);

// Small deterministic generator (xorshift), seeded through a mix of several numbers.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint32_t Next();
  // Uniform in lo..hi, both included.
  int Between(int lo, int hi);

 private:
  std::uint64_t state_;
};
std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0, std::uint64_t d = 0);

// The [Measures] keys of a measurement of setup s, in the meter's order. index numbers the
// measurement inside its group and sets the date and time text.
KeyValues MeasuresFor(const ProgramSetup& s, int day, int index, Rng& rng);
// Tenths of dB of the measured level (or channel power) in those keys.
int LevelTenths(const KeyValues& measures);

// Spectrum file: 16-byte header, then the traces (kind 0: first only, 1: second only, 2: both).
// The carrier peaks at level_tenths; LevelOffset keeps it inside the displayed 60 dB.
std::vector<std::uint8_t> SpectrumFile(const ProgramSetup& s, int level_tenths, std::uint32_t kind, std::uint16_t points, Rng& rng);
// Sync-line file: one video line of samples bytes (sync pulse, colour burst, a luminance pattern).
// pattern 0: staircase, 1: ramp, 2: colour-bar luminance.
std::vector<std::uint8_t> SyncLineFile(std::uint32_t line_format, std::uint16_t samples, int pattern, Rng& rng);
// TestPattern: colour bars, grey steps, a circle and a box placed by variant; flat areas that
// compress and decode unusually well. Scene: gradients, soft shapes and fine grain, which
// compress like the meter's pictures of a screen (about 40-100 KB at 640 x 480, quality 85-90).
enum class PictureStyle { TestPattern, Scene };
// The picture as JPEG. Throws std::runtime_error when the encoder fails.
std::vector<std::uint8_t> PictureJpeg(int width, int height, int quality, int variant,
                                      PictureStyle style = PictureStyle::TestPattern);

// A measurement added after the regular ones of a point, at a chosen level: the sample uses it
// for a signal too weak for the shipped limits. It gets a spectrum, no sync line, no picture.
struct ExtraMeasurement {
  int group = 0;
  int point = 0;
  Carrier carrier = Carrier::TerrestrialDigital;
  int variant = 0;       // as for MakeSetup
  int level_tenths = 0;  // the Level or Power written, in tenths of dBuV
};

struct Options {
  int groups = 3;
  int points_per_group = 2;
  int measurements_per_point = 3;
  int programs_per_group = 7;
  bool spectra = true;
  bool sync_lines = true;  // analogue TV measurements only, unless vary is false
  bool pictures = true;
  // true: leave some companions out and mix one- and two-trace spectra, as a meter in the
  // field does. false: every measurement gets every companion enabled above, with spectrum_kind.
  bool vary = true;
  std::uint32_t spectrum_kind = 2;
  std::uint16_t spectrum_points = 401;
  std::uint16_t video_samples = 400;
  int picture_width = 160;
  int picture_height = 120;
  int picture_quality = 70;
  PictureStyle picture_style = PictureStyle::TestPattern;
  std::uint64_t seed = 1;
  std::string serial = "KYP0412073";
  std::string model = "FELDATOR KYP";
  std::vector<std::string> group_names;       // missing names: GROUP01, GROUP02, ...
  std::vector<GroupOptions> group_options;    // missing ones: the meter's defaults
  std::vector<Carrier> carriers;              // programs cycle through these; empty: all kinds
  std::vector<ExtraMeasurement> extra_measurements;
};

struct Stats {
  std::size_t files = 0;
  std::size_t folders = 0;
  std::uint64_t bytes = 0;
  std::size_t measurements = 0;
  std::size_t programs = 0;
  std::size_t spectra = 0;
  std::size_t sync_lines = 0;
  std::size_t pictures = 0;
  std::uint64_t spectrum_bytes = 0;
  std::uint64_t sync_line_bytes = 0;
};

// Writes folder/log and everything below it (folder is created when missing). Refuses, with
// std::runtime_error, when folder/log already exists, so that nothing is ever overwritten.
Stats WriteDatalogger(const std::string& folder, const Options& options);

// The options of the sample shipped in examples/log.
Options EmbeddedSampleOptions();

}  // namespace kyp::sample
