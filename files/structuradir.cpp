#include "files/structuradir.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "files/folder_listing.h"
#include "files/paths.h"
#include "files/text.h"

namespace kyp {
namespace {

using FolderId = std::pair<dev_t, ino_t>;

enum class Kind { Skip, File, Folder };

struct Scan {
  std::string mask;
  std::string root;  // the scanned folder with every link resolved
  std::set<FolderId> seen;
};

// True when the link's target lies inside the scanned folder. A card copied on Linux can hold
// a link to "/" or to a network mount: following it would walk the whole machine.
bool TargetInside(const std::string& link, const std::string& root) {
  char* resolved = ::realpath(link.c_str(), nullptr);
  if (resolved == nullptr) return false;
  const std::string_view target = resolved;
  const bool inside = target.starts_with(root) &&
                      (target.size() == root.size() || target[root.size()] == kPathSeparator || root == "/");
  std::free(resolved);
  return inside;
}

// Regular files and folders only (links followed): a FIFO or a device is never kept. A link to
// a folder is followed only into the scanned folder.
Kind KindOf(const std::string& full, unsigned char d_type, const Scan& scan, FolderId& id) {
  struct stat st{};
  if (d_type == DT_REG) return Kind::File;
  if (d_type != DT_DIR && d_type != DT_LNK && d_type != DT_UNKNOWN) return Kind::Skip;
  if (::stat(full.c_str(), &st) != 0) return Kind::Skip;  // dangling link
  if (S_ISREG(st.st_mode)) return Kind::File;
  if (!S_ISDIR(st.st_mode)) return Kind::Skip;
  if (d_type != DT_DIR) {
    struct stat link{};
    if (::lstat(full.c_str(), &link) != 0) return Kind::Skip;
    if (S_ISLNK(link.st_mode) && !TargetInside(full, scan.root)) return Kind::Skip;
  }
  id = {st.st_dev, st.st_ino};
  return Kind::Folder;
}

bool MatchesMask(const std::string& mask, const char* name) {
  if (mask == "*" || mask == "*.*") return true;  // "*.*" matches every name, dot or not
  return ::fnmatch(mask.c_str(), name, 0) == 0;
}

void ScanInto(const std::string& dir, TStructuradir& node, Scan& scan) {
  const auto listing = ListFolder(dir);
  if (!listing) return;  // unreadable: no entries
  node.Entries.reserve(listing->size());
  for (const FolderEntry& e : *listing) {
    const char* name = e.Name.c_str();
    if (!MatchesMask(scan.mask, name)) continue;
    std::string full = JoinPath(dir, e.Name);
    FolderId id{};
    switch (KindOf(full, e.Type, scan, id)) {
      case Kind::Folder: {
        if (!scan.seen.insert(id).second) break;  // already listed elsewhere in this scan
        auto child = std::make_unique<TStructuradir>();
        child->ParentPath = dir;
        TStructuradir& child_ref = *child;
        node.Entries.push_back({full, std::move(child)});
        ScanInto(full, child_ref, scan);
        break;
      }
      case Kind::File:
        if (IsDataloggerFile(full)) node.Entries.push_back({std::move(full), nullptr});
        break;
      case Kind::Skip:
        break;
    }
  }
}

std::string_view StripPrefix(std::string_view path, std::string_view prefix) {
  if (path.substr(0, prefix.size()) != prefix) return LastComponent(path);
  path.remove_prefix(prefix.size());
  if (!path.empty() && path.front() == kPathSeparator) path.remove_prefix(1);
  return path;
}

}  // namespace

std::string_view EntryName(const TStructuradirEntry& entry) {
  if (!entry.Child) return LastComponent(entry.Path);
  return StripPrefix(entry.Path, entry.Child->ParentPath);
}

bool IsDataloggerFile(std::string_view path) {
  std::string_view ext = ExtensionOf(path);
  if (ext.empty()) return false;
  ext.remove_prefix(1);
  for (const char* kind : {"mes", "spc", "vid", "jpg", "grp", "prg", "txt"})
    if (AsciiIEquals(ext, kind)) return true;
  return false;
}

std::string FindLogFolder(const std::string& path) {
  // An empty path is the current folder: its log is ./log, not /log.
  const std::string dir = path.empty() ? "." : TrimTrailingBackslashes(path);
  const auto listing = ListFolder(dir);
  if (!listing) return {};
  std::string found;
  for (const FolderEntry& e : *listing) {
    if (AsciiIEquals(e.Name, "log")) {
      found = JoinPath(dir, e.Name);
      break;
    }
  }
  return found;
}

void ScanFolder(const std::string& dir, const std::string& mask, TStructuradir& node) {
  Scan scan{mask, {}, {}};
  // Resolved first: a chosen folder that is itself a link, or lies below one, still holds its
  // own links' targets.
  if (char* resolved = ::realpath(dir.c_str(), nullptr)) {
    scan.root = resolved;
    std::free(resolved);
  } else {
    return;  // gone or unreadable: no entries
  }
  struct stat st{};
  if (::stat(dir.c_str(), &st) == 0) scan.seen.insert({st.st_dev, st.st_ino});
  ScanInto(dir, node, scan);
}

std::unique_ptr<TStructuradir> ScanDatalogger(const std::string& path) {
  auto root = std::make_unique<TStructuradir>();
  // Only a folder itself named log (any case: a FAT card shows LOG) is the datalogger: a path
  // that merely holds the letters (/home/logan, /media/blog) is searched for its log entry.
  std::string chosen = TrimTrailingBackslashes(path);
  std::string folder = AsciiIEquals(LastComponent(chosen), "log") ? std::move(chosen) : FindLogFolder(path);
  if (folder.empty()) return root;
  root->ParentPath = folder;
  ScanFolder(folder, "*.*", *root);
  return root;
}

void PruneGroupFolders(TStructuradir& root) {
  auto& entries = root.Entries;
  for (std::size_t i = entries.size(); i-- > 0;) {
    const TStructuradir* child = entries[i].Child.get();
    if (child == nullptr) continue;
    bool has_meas = false;
    // Only the part below the group folder counts: "/meas" higher up in the path
    // (a folder such as /home/u/measurements) must not keep every group.
    const std::size_t below = entries[i].Path.size();
    for (const auto& e : child->Entries) {
      // Any letter case, as the walk accepts: a FAT card can list "MEAS".
      if (AsciiIContains(std::string_view(e.Path).substr(below), "/meas")) {
        has_meas = true;
        break;
      }
    }
    if (!has_meas) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

int CountEntries(const TStructuradir* node) {
  if (node == nullptr) return 0;
  int n = static_cast<int>(node->Entries.size());
  for (const auto& e : node->Entries) n += CountEntries(e.Child.get());
  return n;
}

}  // namespace kyp
