#pragma once
// kyp-export's limit options: which set to judge by, and whether a failure sets the status.
#include <optional>
#include <string>

#include "model/limit_sets.h"

namespace kyp {

struct LimitOptions {
  std::optional<std::string> File;     // --limits FILE
  std::optional<std::string> SetName;  // --limit-set NAME
  bool None = false;                   // --no-limits
  bool FailOnLimits = false;           // --fail-on-limits
};

// The status of a folder with a failing measurement under --fail-on-limits.
inline constexpr int kLimitsFailedStatus = 3;

// Takes the limit options out of argv[1..argc), wherever they stand, and moves the other
// arguments down in their order; returns the new argc. A wrong call (an option without its
// value, --no-limits with --limits or --limit-set) throws std::invalid_argument with the reason.
int TakeLimitOptions(int argc, char** argv, LimitOptions& options);

// The set the options name: FILE or else the user's file or else the shipped one, and NAME or
// else the default set of that file; none with --no-limits. Throws IoError or LimitsError.
std::optional<LimitSet> ChosenLimitSet(const LimitOptions& options);

}  // namespace kyp
