#pragma once
// The settings files of a synthetic datalogger: programs, measured values, group options and
// the system file, as CR LF text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/tipos.h"
#include "tools/sample_random.h"

namespace kyp::sample {

// A program as the generator tunes it: owned by nothing and copyable, so that a measurement can
// start from the program it measures. Its defaults are the meter's usual set-up.
class ProgramSetup : public TPrograma {
 public:
  ProgramSetup();
  ProgramSetup(const ProgramSetup& other);
  ProgramSetup& operator=(const ProgramSetup& other);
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
// The program sections as the viewer's own writer puts them in a file.
std::string ProgramText(const TPrograma& p);

struct GroupOptions {
  int FmPause = 0;
  int BandPause = 0;
  int MeasureType = 1;
  int Repetition = 0;
  int Period = 1;
};
std::string OptionsText(const GroupOptions& o);
std::string SystemText(std::string_view serial, std::string_view model);

// The month of a survey: group g is measured on day first_day + g (from 1 again after the 28th).
struct SurveyDate {
  int first_day = 1;
  int month = 5;
  int year = 2007;
};

// The [Measures] keys of a measurement of setup s, in the meter's order. index numbers the
// measurement inside its group and sets the date and time text.
KeyValues MeasuresFor(const TPrograma& s, int day, int index, Rng& rng, const SurveyDate& date = {});
// Sets the Level or Power of measures to that many tenths of a dB, keeping whether the meter
// wrote "dB" after it.
void SetLevelTenths(KeyValues& measures, int tenths);
// Tenths of dB of the measured level (or channel power) in those keys.
int LevelTenths(const KeyValues& measures);

}  // namespace kyp::sample
