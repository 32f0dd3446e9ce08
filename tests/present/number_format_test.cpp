#include "present/number_format.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kyp {
namespace {

TEST(NumberFormat, Fixed2KeepsTwoDecimalsAndTheSeparator) {
  EXPECT_EQ(Fixed2(474, "MHz"), "474.00 MHz");
  EXPECT_EQ(Fixed2(11778, "MHz"), "11778.00 MHz");
  EXPECT_EQ(Fixed2(45.2, "dBuV", ','), "45,20 dBuV");
  EXPECT_EQ(Fixed2(1234567.891, "MHz"), "1234567.89 MHz");  // no thousands separator
  EXPECT_EQ(Fixed2(-0.001, "MHz"), "-0.00 MHz");
}

// Ties of the digits a reader sees round away from zero, whatever the binary value lies on;
// anything off a tie rounds to the nearer.
TEST(NumberFormat, Fixed2RoundsTiesOfTheDecimalValueAwayFromZero) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {474.125, "474.13"},         // exact in binary: a true tie, which to-even gave as 474.12
      {474.625, "474.63"},         // likewise 474.62
      {474.375, "474.38"},
      {474125 / 1000.0, "474.13"}, // a frequency in kHz shown in MHz
      {474005 / 1000.0, "474.01"}, // a tie only in decimal
      {1.005, "1.01"},             // binary just below the tie
      {2.675, "2.68"},
      {0.125, "0.13"},
      {0.005, "0.01"},
      {-474.125, "-474.13"},       // away from zero
      {-0.005, "-0.01"},
      {9.995, "10.00"},            // carried into a new digit
      {99.995, "100.00"},
      {474.1249999, "474.12"},     // near ties: the nearer wins
      {474.12500001, "474.13"},
      {0.0049999, "0.00"},
      {474.124, "474.12"},
      {474.126, "474.13"},
      {65.3, "65.30"},
      {0, "0.00"},
      {12, "12.00"},
      {-0.001, "-0.00"},
      {1234567.891, "1234567.89"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed2(c.value, "MHz"), std::string(c.shown) + " MHz") << c.value;
  EXPECT_EQ(Fixed2(474.125, "MHz", ','), "474,13 MHz");
}

TEST(NumberFormat, DbTextKeepsDashesElseFormatsTheValue) {
  EXPECT_EQ(DbText("---", 0), "---");
  EXPECT_EQ(DbText("x--y", 3), "x--y");
  EXPECT_EQ(DbText("235dB", 23.5), "23.50 dB");
  EXPECT_EQ(DbText("235dB", 23.5, ','), "23,50 dB");
  EXPECT_EQ(DbText("-", 0), "0.00 dB");
}

TEST(NumberFormat, GeneralDecimalDropsTrailingZeros) {
  EXPECT_EQ(MhzText(46000), "46");
  EXPECT_EQ(MhzText(47250), "47.25");
  EXPECT_EQ(MhzText(47250, ','), "47,25");
  EXPECT_EQ(GeneralDecimal(-0.001), "-0.001");
  EXPECT_EQ(GeneralDecimal(0), "0");
  EXPECT_EQ(MhzText(2147483647), "2147483.647");
}

TEST(NumberFormat, SignedFixedSignsAllButZero) {
  EXPECT_EQ(SignedFixed(3.0, 2), "+3.00");
  EXPECT_EQ(SignedFixed(-0.4, 2, ','), "-0,40");
  EXPECT_EQ(SignedFixed(0.0, 1), "0.0");
  EXPECT_EQ(SignedFixed(-0.001, 2), "0.00");  // no "-0.00"
  EXPECT_EQ(SignedFixed(0.004, 2), "0.00");
  EXPECT_EQ(SignedFixed(1.25, 1), "+1.2");
}

TEST(NumberFormat, ScientificKeepsTheDigitsANumberNeeds) {
  const struct { double value; char decimal; const char* text; } cases[] = {
      {3.8e-05, '.', "3.8E-05"}, {3.8e-05, ',', "3,8E-05"}, {1e-08, '.', "1.0E-08"}, {1.25e-04, '.', "1.25E-04"},
      {2e-4, ',', "2,0E-04"},    {0, '.', "0.0E+00"},       {1.5e+100, '.', "1.5E+100"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScientificNumber(c.value, c.decimal), c.text) << c.text;
  EXPECT_EQ(Fixed2Number(52.3), "52.30");
  EXPECT_EQ(Fixed2Number(52.3, ','), "52,30");
}

// The viewer's toolkit sets the C library's locale from the environment; the separator must
// still be the one asked for.
TEST(NumberFormat, SeparatorIsTheOneAskedForUnderACommaLocale) {
  if (std::setlocale(LC_NUMERIC, "it_IT.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "it_IT.utf8") == nullptr)
    GTEST_SKIP() << "no Italian locale installed";
  const std::string fixed = Fixed2(45.2, "dBuV"), general = GeneralDecimal(47.25), comma = Fixed2(45.2, "dB", ',');
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(fixed, "45.20 dBuV");
  EXPECT_EQ(general, "47.25");
  EXPECT_EQ(comma, "45,20 dB");
}

}  // namespace
}  // namespace kyp
