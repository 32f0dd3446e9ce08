#include "files/folder_listing.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "files/errors.h"
#include "files/text.h"

namespace kyp {

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({std::string(name), e->d_type});
  }
  ::closedir(d);
  // The file system's own order is a hash order on Linux: the same card copied twice would list
  // differently.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return NameLess(a.Name, b.Name); });
  return entries;
}

void RequireReadableFolder(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) throw CannotRead(dir, errno);
  ::closedir(d);
}

}  // namespace kyp
