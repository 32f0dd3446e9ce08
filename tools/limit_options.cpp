#include "tools/limit_options.h"

#include <stdexcept>
#include <string_view>

namespace kyp {

int TakeLimitOptions(int argc, char** argv, LimitOptions& options) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " takes a value");
      return argv[++i];
    };
    if (arg == "--limits") {
      options.File = value();
    } else if (arg == "--limit-set") {
      options.SetName = value();
    } else if (arg == "--no-limits") {
      options.None = true;
    } else if (arg == "--fail-on-limits") {
      options.FailOnLimits = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  if (options.None && (options.File || options.SetName))
    throw std::invalid_argument("--no-limits goes with neither --limits nor --limit-set");
  return kept;
}

std::optional<LimitSet> ChosenLimitSet(const LimitOptions& options) {
  if (options.None) return std::nullopt;
  const LimitFile file = options.File ? ReadLimitFile(*options.File) : DefaultLimitFile();
  return options.SetName ? file.Get(*options.SetName) : DefaultLimitSet(file);
}

}  // namespace kyp
