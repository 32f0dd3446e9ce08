#include "model/ini_file.h"

#include <gtest/gtest.h>

namespace kyp {
namespace {

TEST(IniFileTest, ParsesIntegersInTheFileSyntax) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"42", 42},       {"-7", -7},           {"+9", 9},          {"$1F4", 500},     {"0x1F4", 500},
      {"0X1f4", 500},   {"$FFFFFFFF", -1},    {"2147483647", 2147483647},          {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},           {"12ab", std::nullopt},              {"", std::nullopt},
      {"0x", std::nullopt},                   {"$", std::nullopt},                 {"1 2", std::nullopt},
      {"$100000000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IniFile::ParseInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kyp
