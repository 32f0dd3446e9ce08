#pragma once
// The number texts of the screens, the report and the export. The decimal separator is a
// parameter: the viewer passes the locale's, kyp-export passes '.'.
#include <string>
#include <string_view>

namespace kyp {

// Fixed point with exactly two decimals, no thousands separator, a blank and the unit:
// "474.00 MHz", "45.20 dBuV". Rounded half away from zero on the decimal digits of value
// (474.125 gives "474.13").
std::string Fixed2(double value, std::string_view unit, char decimal = '.');
// The same number without a unit: "474.00".
std::string Fixed2Number(double value, char decimal = '.');
// Scientific, the fewest mantissa digits that read back to the same double but at least one
// decimal, a capital E and a two-digit exponent at least: "3.8E-05", "1.0E-08", "1.25E-04".
std::string ScientificNumber(double value, char decimal = '.');
// Fixed point with that many decimals, no unit: "52.3".
std::string FixedText(double value, int decimals, char decimal = '.');

// Scientific with decimals digits after the first and an upper-case exponent of at least two
// digits ("1.0E-04").
std::string Scientific(double value, int decimals, char decimal = '.');

// A measured text: the stored text itself when it holds "--" anywhere, else Fixed2 of the
// accessor's value in "dB".
std::string DbText(std::string_view stored, double value, char decimal = '.');

// A difference with its sign and that many decimals: "+3.20", "-0.40", "0.00" (no sign for
// what rounds to zero).
std::string SignedFixed(double value, int decimals, char decimal = '.');

// General decimal form: up to 15 significant digits, no trailing zeros (46, 47.25, -0.001).
std::string GeneralDecimal(double value, char decimal = '.');

// kHz as MHz in general decimal form (46000 gives "46").
inline std::string MhzText(double khz, char decimal = '.') { return GeneralDecimal(khz / 1000.0, decimal); }

}  // namespace kyp
