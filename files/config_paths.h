#pragma once
// Where the viewer and kyp-export keep the user's own files: one folder for both, so that the
// remembered folder and the user's limit sets sit side by side.
#include <string>
#include <string_view>

namespace kyp {

// The folder below the configuration base; the viewer's settings use it as organisation name.
inline constexpr std::string_view kConfigFolderName = "kyp";
// The user's limit sets in that folder, read in place of the shipped ones when present.
inline constexpr std::string_view kUserLimitsFileName = "limits.json";

// $XDG_CONFIG_HOME/kyp when XDG_CONFIG_HOME is an absolute path, else $HOME/.config/kyp;
// empty when neither is known.
std::string ConfigFolder();
// ConfigFolder() + "/limits.json"; empty when ConfigFolder() is.
std::string UserLimitsPath();

}  // namespace kyp
