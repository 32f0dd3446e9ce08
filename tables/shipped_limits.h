#pragma once
// The limit sets that ship with the program (tables/limits_generale.json, compiled in so that
// no installed file can go missing).
#include <string_view>

namespace kyp {

// The name the messages give the compiled-in file.
inline constexpr std::string_view kShippedLimitsName = "limits_generale.json";
// Its JSON text, as in the source tree.
std::string_view ShippedLimitsText();

}  // namespace kyp
