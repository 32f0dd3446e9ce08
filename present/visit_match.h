#pragma once
// Which measurements of two visits of a site measured the same thing: the pairs a comparison
// shows, and what only one visit holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

class TGrupo;
class TListaOscLocalFI;
class TPuntodemedida;
class Tdatalogger;
class Tmedida;

// Two tuned frequencies closer than this, in kHz, are the same channel.
inline constexpr std::int32_t kSameFrequencyKhz = 100;

// A measurement's "DateTime" as a number that sorts in time (yyyymmddhhmmss); none for a text
// that is not the meter's date and time (MeterDateTime).
std::optional<std::int64_t> MeasureTime(std::string_view text);
// "dd/mm/yyyy" of the newest measurement of d whose date can be read; empty when none can.
std::string NewestMeasureDate(const Tdatalogger& d);

// True when a and b measured the same thing: same band and carrier type, tuned frequency
// within kSameFrequencyKhz, and on satellite also the same polarisation and LNB band.
bool SameMeasured(const Tmedida& a, const Tmedida& b, const TListaOscLocalFI& oscillators);

struct VisitPair {
  const Tmedida* Before = nullptr;
  const Tmedida* Today = nullptr;
};

// A measurement without a partner on the other visit.
struct LoneMeasurement {
  const Tmedida* Measurement = nullptr;
  // A newer measurement of the same thing at the same point was paired: this one is a repeat.
  bool Older = false;
  // The group and point of the other visit that match this one's, when there are.
  const TGrupo* OtherGroup = nullptr;
  const TPuntodemedida* OtherPoint = nullptr;
};

struct VisitMatch {
  std::vector<VisitPair> Pairs;               // in today's model order
  std::vector<LoneMeasurement> OnlyToday;     // in today's model order
  std::vector<LoneMeasurement> OnlyBefore;    // in the earlier visit's model order
};

// Groups match by name ignoring letter case, points by name within their group (the exact
// name first, else one equal ignoring case), measurements by SameMeasured. Of the measurements
// of one point that measured the same thing, the newest of each visit pair up (by MeasureTime;
// undated ones count as oldest, a later one in the point's list as newer).
VisitMatch MatchVisits(const Tdatalogger& before, const Tdatalogger& today, const TListaOscLocalFI& oscillators);

}  // namespace kyp
