#include "present/contrast.h"

#include <gtest/gtest.h>

namespace kyp {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  struct Row {
    Rgb a, b;
    double ratio;
  } const rows[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{255, 255, 255}, {0, 0, 0}, 21.0},  // either way round
      {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
      {{0xBE, 0xBE, 0xBE}, {0xEC, 0xEC, 0xEC}, 1.57},  // the disabled look the panels had
      {{40, 90, 200}, {40, 90, 200}, 1.0},
  };
  for (const Row& r : rows) EXPECT_NEAR(ContrastRatio(r.a, r.b), r.ratio, 0.01) << int(r.a.R) << " on " << int(r.b.R);
}

}  // namespace
}  // namespace kyp
