#include "present/number_format.h"

#include <charconv>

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

}  // namespace

std::string Fixed2(double value, std::string_view unit, char decimal) {
  std::string text = Format(value, std::chars_format::fixed, 2, decimal);
  text += ' ';
  text += unit;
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
