#include "files/config_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "files/paths.h"

namespace kyp {
namespace {

// The base directory rule: a relative path in these variables is to be ignored.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == kPathSeparator; }

// The user's base folder: $XDG_name when absolute, else $HOME/home_default; empty when neither
// is known.
std::string UserBase(const char* xdg_name, std::string_view home_default) {
  const char* xdg = std::getenv(xdg_name);
  if (IsAbsolute(xdg)) return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return JoinPath(home, home_default);
}

// The absolute folders of a colon-separated list, in its order.
std::vector<std::string> AbsoluteFolders(std::string_view list) {
  std::vector<std::string> folders;
  while (!list.empty()) {
    const std::size_t colon = std::min(list.find(':'), list.size());
    const std::string_view folder = list.substr(0, colon);
    if (!folder.empty() && folder.front() == kPathSeparator) folders.emplace_back(folder);
    list.remove_prefix(std::min(colon + 1, list.size()));
  }
  return folders;
}

}  // namespace

std::string ConfigFolder() {
  const std::string base = UserBase("XDG_CONFIG_HOME", ".config");
  return base.empty() ? std::string() : JoinPath(base, kConfigFolderName);
}

std::string UserLimitsPath() {
  const std::string folder = ConfigFolder();
  return folder.empty() ? std::string() : JoinPath(folder, kUserLimitsFileName);
}

std::vector<std::string> DataFilePlaces(std::string_view program_folder, std::string_view name) {
  std::vector<std::string> folders;
  if (!program_folder.empty()) folders.emplace_back(program_folder);
  if (const std::string home = UserBase("XDG_DATA_HOME", ".local/share"); !home.empty())
    folders.push_back(JoinPath(home, kConfigFolderName));
  if (!program_folder.empty()) folders.push_back(JoinPath(program_folder, kInstalledDataFolder));
  // Unset or empty: the default list.
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  const std::string_view list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share";
  for (const std::string& dir : AbsoluteFolders(list)) folders.push_back(JoinPath(dir, kConfigFolderName));

  std::vector<std::string> places;
  for (const std::string& folder : folders) {
    const std::string place = std::filesystem::path(JoinPath(folder, name)).lexically_normal().string();
    if (std::ranges::find(places, place) == places.end()) places.push_back(place);
  }
  return places;
}

std::optional<std::string> FindDataFile(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    struct stat st {};
    if (::stat(place.c_str(), &st) == 0) return place;
  }
  return std::nullopt;
}

}  // namespace kyp
