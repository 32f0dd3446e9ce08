#pragma once
// The data blocks of a measurement: companions found beside its file, spectrum and sync line read.
#include <string>
#include <string_view>
#include <vector>

#include "model/tipos.h"

namespace kyp {

// The path in folder_files equal to wanted ignoring letter case (an exact match preferred);
// empty when there is none.
std::string FindCompanion(std::string_view wanted, const FolderListing& folder_files);

// A folder's files ordered by their paths without letter case, built once per folder so that
// each measurement's companions cost a lookup, not a pass over the whole listing (a point
// folder may hold 100,000 measurements). Keeps views into the listing's texts.
class CompanionIndex {
 public:
  explicit CompanionIndex(const FolderListing& folder_files);
  // As FindCompanion: an exact match first, else the first in the listing's order; empty when none.
  std::string_view Find(std::string_view wanted) const;

 private:
  std::vector<std::string_view> sorted_;
  std::size_t prefix_ = 0;  // bytes at the start that every listed path shares
};

}  // namespace kyp
