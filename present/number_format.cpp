#include "present/number_format.h"

#include <cstdio>

namespace kyp {
namespace {

std::string WithSeparator(std::string text, char decimal) {
  if (decimal != '.')
    for (char& c : text)
      if (c == '.') c = decimal;
  return text;
}

}  // namespace

std::string Fixed2(double value, std::string_view unit, char decimal) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = WithSeparator(buffer, decimal);
  text += ' ';
  text += unit;
  return text;
}

std::string DbText(std::string_view stored, double value, char decimal) {
  if (stored.find("--") != std::string_view::npos) return std::string(stored);
  return Fixed2(value, "dB", decimal);
}

std::string GeneralDecimal(double value, char decimal) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return WithSeparator(buffer, decimal);
}

}  // namespace kyp
