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
