#pragma once
// Limit sets: named rules an installer's measurements are judged against. A JSON file of sets,
// so that a user can write his own with a text editor (format: docs/limits.md). Plain C++.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/errors.h"

namespace kyp {

// A limits file that cannot be used. The message names the file, the set and the key.
class LimitsError : public KypError {
 public:
  using KypError::KypError;
};

// The kinds of measurement a set holds rules for: band by signal. An analogue satellite
// measurement is always Analogue (the value list never calls it FM).
enum class LimitBand { Terrestrial, Satellite, Cable };
enum class LimitSignal { Analogue, Fm, Digital };

// A window; an absent end is not judged.
struct LimitRange {
  std::optional<double> Min;
  std::optional<double> Max;
  bool operator==(const LimitRange&) const = default;
};

// The rules for one kind of measurement; an absent bound is not judged.
struct LimitRules {
  LimitRange Level;                     // dBuV: "Livello", "Potenza"
  std::optional<double> CnMin;          // dB: "C/N"
  std::optional<double> MerMin;         // dB: "MER"
  std::optional<double> BerBeforeMax;   // "BER (b)"
  std::optional<double> BerAfterMax;    // "BER (a)"
  std::optional<double> ErrorsMax;      // "Errori"
  LimitRange Va;                        // dB: "V-A"
  bool operator==(const LimitRules&) const = default;
};

struct LimitSet {
  std::string Name;
  std::string Comment;  // the set's optional "comment", for a chooser's hint
  std::array<LimitRules, 9> Rules{};  // band * 3 + signal

  const LimitRules& For(LimitBand band, LimitSignal signal) const {
    return Rules[static_cast<std::size_t>(band) * 3 + static_cast<std::size_t>(signal)];
  }
  LimitRules& For(LimitBand band, LimitSignal signal) {
    return Rules[static_cast<std::size_t>(band) * 3 + static_cast<std::size_t>(signal)];
  }
};

struct LimitFile {
  std::string Path;             // where it was read from (the shipped one: kShippedLimitsName)
  std::vector<LimitSet> Sets;   // in file order, at least one

  // The set of exactly that name, or none.
  const LimitSet* Find(std::string_view name) const;
  // The set of that name; throws LimitsError naming the file and the set when there is none.
  const LimitSet& Get(std::string_view name) const;
};

// The set the program judges by unless told otherwise; the shipped file holds it.
inline constexpr std::string_view kDefaultLimitSet = "Generale";

// Builds the sets from a JSON text; a damaged text throws LimitsError naming path.
LimitFile ParseLimitFile(std::string_view text, std::string_view path);
// Reads and parses the file; throws IoError when it cannot be read, LimitsError when damaged.
LimitFile ReadLimitFile(const std::string& path);
// The sets that ship with the program.
LimitFile ShippedLimitFile();
// The user's file (UserLimitsPath()) when it exists, else the shipped one. Throws as
// ReadLimitFile for a user's file that is damaged, unreadable or no regular file.
LimitFile DefaultLimitFile();
// kDefaultLimitSet when the file holds it, else the file's first set.
const LimitSet& DefaultLimitSet(const LimitFile& file);

// The message of a damaged file; set empty when the fault lies outside every set.
std::string DamagedLimitsMessage(std::string_view path, std::string_view set, std::string_view key,
                                 std::string_view what);

}  // namespace kyp
