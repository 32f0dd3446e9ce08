#include "model/limit_sets.h"

#include <cerrno>
#include <nlohmann/json.hpp>

#include "files/config_paths.h"
#include "files/file_lookup.h"
#include "tables/shipped_limits.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

using json = nlohmann::ordered_json;
namespace t = ui_text;

constexpr std::array<std::string_view, 3> kBandKeys = {"terrestrial", "satellite", "cable"};
constexpr std::array<std::string_view, 3> kSignalKeys = {"analogue", "fm", "digital"};

// One bound of the rules: its key and where it is kept.
struct BoundKey {
  std::string_view Key;
  std::optional<double> LimitRules::*Plain = nullptr;
  LimitRange LimitRules::*Range = nullptr;
  bool Max = false;
};
constexpr std::array<BoundKey, 9> kBoundKeys = {{
    {"level_min", nullptr, &LimitRules::Level, false},
    {"level_max", nullptr, &LimitRules::Level, true},
    {"cn_min", &LimitRules::CnMin},
    {"mer_min", &LimitRules::MerMin},
    {"ber_before_max", &LimitRules::BerBeforeMax},
    {"ber_after_max", &LimitRules::BerAfterMax},
    {"errors_max", &LimitRules::ErrorsMax},
    {"va_min", nullptr, &LimitRules::Va, false},
    {"va_max", nullptr, &LimitRules::Va, true},
}};

// Ratios and counts below zero mean nothing; dB and dBuV may be negative.
bool NonNegativeOnly(std::string_view key) { return key.starts_with("ber_") || key == "errors_max"; }

// Walks the JSON text of one file and throws with the set and key path of the first fault.
class Reader {
 public:
  explicit Reader(std::string_view path) : path_(path) {}

  [[noreturn]] void Fail(std::string_view set, std::string_view key, std::string_view what) const {
    throw LimitsError(DamagedLimitsMessage(path_, set, key, what));
  }

  LimitSet ReadSet(const std::string& name, const json& j) const {
    if (!j.is_object()) Fail(name, "", t::kLimitsNeedsObject);
    LimitSet set;
    set.Name = name;
    for (const auto& [key, value] : j.items()) {
      if (key == "comment") {
        if (!value.is_string()) Fail(name, key, t::kLimitsNeedsText);
        set.Comment = value.get<std::string>();
        continue;
      }
      const std::size_t band = IndexOf(kBandKeys, key);
      if (band == kBandKeys.size()) Fail(name, key, t::kLimitsUnknownKey);
      if (!value.is_object()) Fail(name, key, t::kLimitsNeedsObject);
      for (const auto& [signal_key, rules] : value.items()) {
        const std::size_t signal = IndexOf(kSignalKeys, signal_key);
        const std::string where = key + "." + signal_key;
        // The value list shows no satellite measurement as FM, so such rules would never apply.
        if (signal == kSignalKeys.size() || (band == 1 && signal == 1)) Fail(name, where, t::kLimitsUnknownKey);
        set.Rules[band * 3 + signal] = ReadRules(name, where, rules);
      }
    }
    return set;
  }

 private:
  template <std::size_t N>
  static std::size_t IndexOf(const std::array<std::string_view, N>& keys, std::string_view key) {
    std::size_t i = 0;
    while (i < N && keys[i] != key) ++i;
    return i;
  }

  LimitRules ReadRules(const std::string& set, const std::string& where, const json& j) const {
    if (!j.is_object()) Fail(set, where, t::kLimitsNeedsObject);
    LimitRules rules;
    for (const auto& [key, value] : j.items()) {
      const std::string at = where + "." + key;
      const BoundKey* bound = nullptr;
      for (const BoundKey& b : kBoundKeys) bound = b.Key == key ? &b : bound;
      if (bound == nullptr) Fail(set, at, t::kLimitsUnknownKey);
      if (!value.is_number()) Fail(set, at, t::kLimitsNeedsNumber);
      const double v = value.get<double>();
      if (NonNegativeOnly(key) && v < 0) Fail(set, at, t::kLimitsNeedsNonNegative);
      if (bound->Plain != nullptr) {
        rules.*(bound->Plain) = v;
      } else {
        LimitRange& range = rules.*(bound->Range);
        (bound->Max ? range.Max : range.Min) = v;
      }
    }
    for (const auto& [range, key] : {std::pair{&rules.Level, "level_min"}, std::pair{&rules.Va, "va_min"}})
      if (range->Min && range->Max && *range->Min > *range->Max) Fail(set, where + "." + key, t::kLimitsMinAboveMax);
    return rules;
  }

  std::string path_;
};

}  // namespace

std::string DamagedLimitsMessage(std::string_view path, std::string_view set, std::string_view key,
                                 std::string_view what) {
  std::string message = std::string(t::kLimitsDamaged) + "\n\"" + PathForMessage(path) + "\"\n";
  if (!set.empty()) message += std::string(t::kLimitsSetLabel) + " \"" + std::string(set) + "\"" + (key.empty() ? ": " : ", ");
  if (!key.empty()) message += std::string(key) + ": ";
  return message + std::string(what);
}

const LimitSet* LimitFile::Find(std::string_view name) const {
  for (const LimitSet& set : Sets)
    if (set.Name == name) return &set;
  return nullptr;
}

const LimitSet& LimitFile::Get(std::string_view name) const {
  const LimitSet* set = Find(name);
  if (set != nullptr) return *set;
  // Name the sets that are there, so that the user can pick one.
  std::string held;
  for (const LimitSet& s : Sets) held += (held.empty() ? " \"" : ", \"") + s.Name + "\"";
  throw LimitsError(std::string(t::kLimitsNoSuchSet) + " \"" + std::string(name) + "\" (\"" + PathForMessage(Path) +
                    "\")" + std::string(t::kLimitsSetsHeld) + held);
}

LimitFile ParseLimitFile(std::string_view text, std::string_view path) {
  const Reader r(path);
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // The parser's own text carries the byte position of the fault; a number too large for a
    // double is its out_of_range, not a parse_error.
    r.Fail("", t::kLimitsNotJson, e.what());
  }
  if (!root.is_object()) r.Fail("", "", t::kLimitsNeedsObject);
  LimitFile file;
  file.Path = std::string(path);
  for (const auto& [name, value] : root.items()) file.Sets.push_back(r.ReadSet(name, value));
  if (file.Sets.empty()) r.Fail("", "", t::kLimitsNoSets);
  return file;
}

LimitFile ReadLimitFile(const std::string& path) {
  const auto text = ReadConfigFile(path);
  if (!text) throw CannotRead(path, ENOENT);
  return ParseLimitFile(*text, path);
}

LimitFile ShippedLimitFile() { return ParseLimitFile(ShippedLimitsText(), kShippedLimitsName); }

LimitFile DefaultLimitFile() {
  const std::string user = UserLimitsPath();
  const auto text = user.empty() ? std::nullopt : ReadConfigFile(user);
  return text ? ParseLimitFile(*text, user) : ShippedLimitFile();
}

const LimitSet& DefaultLimitSet(const LimitFile& file) {
  const LimitSet* set = file.Find(kDefaultLimitSet);
  return set != nullptr ? *set : file.Sets.front();
}

}  // namespace kyp
