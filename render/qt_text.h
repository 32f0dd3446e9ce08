#pragma once
// Texts of the model and the text table are UTF-8; Qt takes QString.
#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

#include "present/measure_context.h"

namespace kyp {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline QString Q(const std::string& text) { return Q(std::string_view(text)); }
inline QString Q(const char* text) { return Q(std::string_view(text)); }

// The locale's decimal separator for the number texts, which take it as one byte; one that a
// byte cannot carry (the Arabic one, say) falls back to the point rather than to a NUL.
inline char LocaleDecimal() {
  const QString point = QLocale().decimalPoint();
  const char16_t c = point.isEmpty() ? u'.' : point.front().unicode();
  return c > 0 && c < 0x80 ? static_cast<char>(c) : '.';
}

// context with the locale's decimal separator as it is now: the views read it at each show,
// since the locale may change while the window lives.
inline MeasureContext LocaleContext(const MeasureContext& context) {
  return {context.Standards, context.Oscillators, context.Limits, LocaleDecimal()};
}

}  // namespace kyp
