#pragma once
// Texts of the model and the text table are UTF-8; the widgets take QString.
#include <QString>

#include <string>
#include <string_view>

namespace kyp {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline QString Q(const std::string& text) { return Q(std::string_view(text)); }
inline QString Q(const char* text) { return Q(std::string_view(text)); }

}  // namespace kyp
