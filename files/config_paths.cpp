#include "files/config_paths.h"

#include <cstdlib>

#include "files/paths.h"

namespace kyp {

std::string ConfigFolder() {
  // The base directory rule: a relative XDG_CONFIG_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == kPathSeparator) return JoinPath(xdg, kConfigFolderName);
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return JoinPath(JoinPath(home, ".config"), kConfigFolderName);
}

std::string UserLimitsPath() {
  const std::string folder = ConfigFolder();
  return folder.empty() ? std::string() : JoinPath(folder, kUserLimitsFileName);
}

}  // namespace kyp
