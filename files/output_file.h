#pragma once
// Output that is never half-written: a file is written beside its name and takes the name only
// when it is complete.
#include <functional>
#include <string>

namespace kyp {

// Calls write with the name of a new, empty temporary file beside path, then renames that file
// over path. When write throws, or the rename fails, the temporary file is removed and path is
// left as it was. A path that stands for something other than a regular file (a device, a
// pipe, a folder) is refused before anything is written. An existing file's permissions are
// kept. Throws IoError naming path, or what write throws.
void WriteThroughTemporary(const std::string& path, const std::function<void(const std::string& temporary)>& write);

}  // namespace kyp
