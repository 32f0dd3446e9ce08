#pragma once
// The data blocks of a measurement: companions found beside its file, spectrum and sync line read.
#include <string>
#include <string_view>

#include "model/tipos.h"

namespace kyp {

// The path in folder_files equal to wanted ignoring letter case (an exact match preferred);
// empty when there is none.
std::string FindCompanion(std::string_view wanted, const FolderListing& folder_files);

}  // namespace kyp
