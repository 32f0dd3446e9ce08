#pragma once
// The version information of a program file: the strings "OriginalFilename", "FileVersion",
// "ProductName" and "Filedescription".
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kyp {

using VersionStrings = std::map<std::string, std::string>;
// The strings of a file, or none when the file carries no version information.
using VersionSource = std::function<std::optional<VersionStrings>(const std::string& path)>;

// The strings compiled into this program.
VersionStrings CompiledVersionStrings();
// Path of the running program.
std::string RunningProgramPath();
// Replaces where the strings come from; an empty function restores the default, which knows
// only the running program (the compiled-in strings) and nothing of other files.
void SetVersionSource(VersionSource source);

// The selectors of GetVersionInfo, numbered as the program has always numbered them.
inline constexpr int kVersionOriginalFilename = 0;  // "OriginalFilename"
inline constexpr int kVersionLessLast = 1;          // "FileVersion" less its last component
inline constexpr int kVersionLast = 2;              // its last component
inline constexpr int kVersionFirst = 5;             // its first component
inline constexpr int kVersionProductName = 6;       // "ProductName"
inline constexpr int kVersionWhole = 7;             // the whole "FileVersion"
inline constexpr int kVersionDescription = 8;       // "Filedescription"

// The string the selector names; any other selector, a missing string or a file without
// information: empty.
std::string GetVersionInfo(const std::string& path, int selector);
// The short version of the about box: major.minor when the second and third components are 0,
// else "FileVersion" less its last component.
std::string VersionText(const std::string& path);

}  // namespace kyp
