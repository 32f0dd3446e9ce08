#pragma once
// The scanned datalogger folder: which sub-folders exist and which datalogger files lie in each.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

class TStructuradir;

struct TStructuradirEntry {
  std::string Path;                       // full path, name as the listing returned it
  std::unique_ptr<TStructuradir> Child;   // the folder's own node; none for a file
};

class TStructuradir {
 public:
  // Entries of each folder sorted by name (NameLess), folders and files mixed.
  std::vector<TStructuradirEntry> Entries;
  // Root: the datalogger folder itself. Other nodes: the folder that holds the one described.
  std::string ParentPath;
};

// Name of an entry: a folder's path less its node's ParentPath and one separator;
// a file's last path component.
std::string_view EntryName(const TStructuradirEntry& entry);

// Scans path when its own name is log (any letter case), else the log entry inside it (FindLogFolder).
// Never fails; may return an empty root.
std::unique_ptr<TStructuradir> ScanDatalogger(const std::string& path);
// Drops top-level folders that hold no "/meas" entry.
void PruneGroupFolders(TStructuradir& root);
// Entries of the node and of every node below it (the node itself does not count).
int CountEntries(const TStructuradir* node);
// Depth-first listing of dir into node, keeping folders and datalogger files. A folder reached
// a second time (through a link, same device and inode) is left out, so link cycles end; a link
// to a folder outside dir (links resolved) is not followed.
void ScanFolder(const std::string& dir, const std::string& mask, TStructuradir& node);
// mes, spc, vid, jpg, grp, prg or txt, letter case ignored.
bool IsDataloggerFile(std::string_view path);
// The first "log" entry by name (any letter case) directly inside path, as path + "/" + its stored name;
// empty when there is none.
std::string FindLogFolder(const std::string& path);

}  // namespace kyp
