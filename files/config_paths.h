#pragma once
// Where the viewer and kyp-export keep the user's own files: one folder for both, so that the
// remembered folder and the user's limit sets sit side by side. And where they find the data
// files that ship with them (the report's definition).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

// The folder below the configuration and the data bases; the viewer's settings use it as
// organisation name.
inline constexpr std::string_view kConfigFolderName = "kyp";
// The user's limit sets in that folder, read in place of the shipped ones when present.
inline constexpr std::string_view kUserLimitsFileName = "limits.json";
// The installed data folder, relative to the programs' folder (bin/ and share/ of one prefix).
inline constexpr std::string_view kInstalledDataFolder = "../share/kyp";

// $XDG_CONFIG_HOME/kyp when XDG_CONFIG_HOME is an absolute path, else $HOME/.config/kyp;
// empty when neither is known.
std::string ConfigFolder();
// ConfigFolder() + "/limits.json"; empty when ConfigFolder() is.
std::string UserLimitsPath();

// The places a shipped data file called name is looked for, first first, each once:
//   1. program_folder itself: a build tree, or a copy kept in one folder;
//   2. $XDG_DATA_HOME/kyp when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/kyp:
//      the user's own copy, so that it wins over the installed one;
//   3. program_folder/../share/kyp: the installed layout, whatever the prefix;
//   4. DIR/kyp for each absolute DIR of $XDG_DATA_DIRS, else /usr/local/share/kyp and
//      /usr/share/kyp.
// An empty program_folder leaves out 1 and 3. Paths are normalised ("/usr/bin/../share" is
// "/usr/share"), so that a place reached two ways is listed once.
std::vector<std::string> DataFilePlaces(std::string_view program_folder, std::string_view name);

// The first place where something is; none when nothing is anywhere. A folder or a FIFO there
// is found too: the reader refuses it with its reason rather than passing on to a file the user
// did not mean.
std::optional<std::string> FindDataFile(const std::vector<std::string>& places);

}  // namespace kyp
