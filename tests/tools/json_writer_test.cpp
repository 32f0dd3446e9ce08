// The writer's numbers against the JSON library's own text, which the export printed before:
// the decimal shortcut and the cache of digits must never change a byte.
#include "tools/json_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kyp {
namespace {

std::string Library(double v) { return nlohmann::json(v).dump(); }

struct Point {
  double x;
  double y;
};

// Each value alone, and the values two by two as chart points (where the writer carries a hint
// from one point to the next), compared with the library's text.
void ExpectLibraryText(const std::vector<double>& values) {
  std::string text;
  int mismatches = 0;
  for (const double v : values) {
    text.clear();
    {
      JsonWriter w(text, 0);
      w.Double(v);
    }
    if (text != Library(v) && ++mismatches <= 10) ADD_FAILURE() << Library(v) << " printed as " << text;
  }
  constexpr std::size_t kChunk = 2000;
  for (std::size_t at = 0; at + 1 < values.size(); at += kChunk) {
    std::vector<Point> points;
    nlohmann::json expected = nlohmann::json::array();
    for (std::size_t i = at; i + 1 < std::min(values.size(), at + kChunk); i += 2) {
      points.push_back({values[i], values[i + 1]});
      expected.push_back({values[i], values[i + 1]});
    }
    text.clear();
    {
      JsonWriter w(text, 0);
      w.PointArray(points);
    }
    ASSERT_EQ(text, expected.dump()) << "points from value " << at;
  }
}

TEST(JsonWriterTest, DoublesPrintAsTheLibraryPrintsThem) {
  std::vector<double> values;
  // Levels in tenths and frequencies in kHz over 1000, as the charts hold them, and their negatives.
  for (int n = -70000; n <= 70000; ++n) values.push_back(n / 10.0);
  for (std::int64_t k = 0; k <= 500000; ++k) values.push_back(static_cast<double>(k) / 1000.0);
  std::mt19937_64 rng(25);
  std::uniform_int_distribution<std::int64_t> wide(-999999999999999, 999999999999999);
  for (int i = 0; i < 100000; ++i) {
    values.push_back(static_cast<double>(wide(rng)) / 1000.0);
    values.push_back(static_cast<double>(wide(rng) % 100000000) / 100.0);
  }
  // A sync line's instants (accumulated) and volts, whole numbers, the limits of the range.
  double t = 0;
  for (int i = 0; i < 4000; ++i, t += 64.0 / 4000) values.push_back(t);
  for (int d = -255; d <= 255; ++d) values.push_back(static_cast<double>(static_cast<long double>(d) * 2 / 255));
  for (const double v : {0.0, -0.0, 1e-3, 999999999999.999, 1e12, 1e15, 1e16, 123456789012345.0, 5e-324, 1e308,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 0.1, 0.2, 0.3})
    values.push_back(v);
  // Any bits at all.
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  ExpectLibraryText(values);
  // Again, in another order: now from the cache of digits, and series that change kind.
  std::shuffle(values.begin(), values.end(), rng);
  ExpectLibraryText(values);
}

TEST(JsonWriterTest, NonFiniteDoublesAndTextsAsTheLibraryPrintsThem) {
  std::string text;
  {
    JsonWriter w(text, 0);
    w.BeginArray();
    w.Double(std::nan(""));
    w.Double(HUGE_VAL);
    for (const char* s : {"plain", "Qualità", "quote \" and \\ back", "tab\there", "\x01", "not UTF-8 \xE9", ""}) w.String(s);
    w.EndArray();
  }
  const nlohmann::ordered_json expected = {nullptr, nullptr, "plain", "Qualità", "quote \" and \\ back", "tab\there",
                                           "\x01", "not UTF-8 \xE9", ""};
  EXPECT_EQ(text, expected.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace
}  // namespace kyp
