#pragma once
// The one read of a folder's entries that the scan and the readers share.
#include <optional>
#include <string>
#include <vector>

namespace kyp {

struct FolderEntry {
  std::string Name;
  unsigned char Type;  // dirent d_type: DT_REG, DT_DIR, DT_LNK, DT_UNKNOWN ...
};

// The entries of dir less "." and "..", sorted with NameLess; none when dir cannot be opened
// (errno then tells why).
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& dir);

// Throws IoError "Cannot read DIR: REASON" unless dir is a folder that can be listed.
void RequireReadableFolder(const std::string& dir);

}  // namespace kyp
