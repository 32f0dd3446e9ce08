#pragma once
// The program settings file: one table of its keys drives the reading, the writing and the export.
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

#include "model/tipos.h"

namespace kyp {

// Largest PID (and error count): the files hold 32-bit signed values.
inline constexpr std::int64_t kPidMax = std::numeric_limits<std::int32_t>::max();

// A numeric field of a program.
using ProgramMember = std::variant<std::uint8_t TPrograma::*, std::int16_t TPrograma::*, std::int32_t TPrograma::*,
                                   std::uint32_t TPrograma::*>;

std::int64_t MemberValue(const TPrograma& p, ProgramMember member);

// The numeric fields in declaration order, with the names the export gives them.
struct ProgramField {
  std::string_view Name;
  ProgramMember Member;
};
extern const std::array<ProgramField, 22> kProgramFields;

// Bands whose programs carry a key (bit 1 << Band); kEveryBand: all, whatever the band.
enum BandSet : std::uint8_t { kEveryBand = 0, kTerrestrial = 1, kSatellite = 2, kCable = 4 };
// Default of a key: the field keeps the value it has.
inline constexpr std::int64_t kKeepValue = std::numeric_limits<std::int64_t>::min();
// Largest value of a key: the field type's largest.
inline constexpr std::int64_t kTypeMax = std::numeric_limits<std::int64_t>::max();

struct ProgramKey {
  std::uint8_t Bands;
  bool DigitalOnly;
  std::string_view Section;
  std::string_view Key;
  ProgramMember Member;
  std::int64_t Default;
  std::int64_t Max = kTypeMax;
  // Written only when this holds (the key is always read); none: always written.
  bool (*WrittenIf)(const TPrograma&) = nullptr;
};
// In file order: the keys of [Main] come first, since Band and CarrierMode decide the rest.
extern const std::array<ProgramKey, 31> kProgramKeys;

// Whether a program of p's band and carrier has the key.
bool HasKey(const TPrograma& p, const ProgramKey& key);

}  // namespace kyp
