#pragma once
// Path operations on "/"-separated paths, as the scan and the readers see them.
#include <string>
#include <string_view>

namespace kyp {

inline constexpr char kPathSeparator = '/';

// Trailing separators removed; "/" alone stays "/".
std::string TrimTrailingBackslashes(std::string_view path);
// dir + "/" + name, without doubling a separator that dir already ends with.
std::string JoinPath(std::string_view dir, std::string_view name);
// Text after the last separator; the whole path when that text is empty.
std::string_view LastComponent(std::string_view path);
// Text from the last dot of the last component (dot included); empty when it has no dot.
std::string_view ExtensionOf(std::string_view path);
// The last component without its extension.
std::string_view FileNameWithoutExtension(std::string_view path);
// Folder part of a path ("/" for a file in the root, "." for a bare name).
std::string ParentFolder(std::string_view path);

}  // namespace kyp
