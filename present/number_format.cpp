#include "present/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kyp {
namespace {

// to_chars ignores the C library's locale, which the toolkit sets from the environment.
std::string Format(double value, std::chars_format format, int precision, char decimal) {
  char buffer[400];  // room for the widest fixed form of a double
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
  std::string text(buffer, end);
  if (decimal != '.')
    for (char& c : text)
      if (c == '.') c = decimal;
  return text;
}

// Two decimals, rounded half away from zero on the shortest decimal text that reads back as
// value: 474.125 gives 474.13 and 1.005 gives 1.01, as a reader of the digits expects, where
// rounding the binary value gives 474.12 (a tie, to even) and 1.00 (just below the tie).
std::string TwoDecimals(double value, char decimal) {
  if (!std::isfinite(value)) return Format(value, std::chars_format::fixed, 2, decimal);
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t dot = text.find('.');
  std::string fraction(dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1));
  fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
  // Every digit kept, as a whole number of hundredths.
  std::string digits(text.substr(0, dot));
  digits.append(fraction, 0, 2);
  if (fraction[2] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  std::string out = negative ? "-" : "";
  out.append(digits, 0, digits.size() - 2).append(1, decimal).append(digits, digits.size() - 2, 2);
  return out;
}

}  // namespace

std::string Fixed2Number(double value, char decimal) { return TwoDecimals(value, decimal); }

std::string ScientificNumber(double value, char decimal) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string text(buffer, end);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;  // inf, nan
  text[e] = 'E';
  if (text.find('.') == std::string::npos) text.insert(e, ".0");
  if (decimal != '.')
    for (char& c : text)
      if (c == '.') c = decimal;
  return text;
}

std::string Fixed2(double value, std::string_view unit, char decimal) {
  std::string text = Fixed2Number(value, decimal);
  text += ' ';
  text += unit;
  return text;
}

std::string FixedText(double value, int decimals, char decimal) {
  return Format(value, std::chars_format::fixed, decimals, decimal);
}

std::string Scientific(double value, int decimals, char decimal) {
  std::string text = Format(value, std::chars_format::scientific, decimals, decimal);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string DbText(std::string_view stored, double value, char decimal) {
  if (stored.find("--") != std::string_view::npos) return std::string(stored);
  return Fixed2(value, "dB", decimal);
}

std::string SignedFixed(double value, int decimals, char decimal) {
  std::string text = Format(value, std::chars_format::fixed, decimals, decimal);
  if (text.find_first_not_of("-0.,") == std::string::npos) return text.front() == '-' ? text.substr(1) : text;
  return value > 0 ? '+' + text : text;
}

std::string GeneralDecimal(double value, char decimal) {
  return Format(value, std::chars_format::general, 15, decimal);
}

}  // namespace kyp
