#include "present/chart_zoom.h"

#include <gtest/gtest.h>

#include <limits>

namespace kyp {
namespace {

constexpr AxisRange kFull{470, 478};
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct ZoomRow {
  const char* name;
  AxisRange got;
  AxisRange expected;
};

void Check(const ZoomRow& r) {
  EXPECT_DOUBLE_EQ(r.got.Min, r.expected.Min) << r.name;
  EXPECT_DOUBLE_EQ(r.got.Max, r.expected.Max) << r.name;
}

TEST(ChartZoom, NeverBeyondTheFullRange) {
  const ZoomRow rows[] = {
      {"inside stays", ClampRange({472, 474}, kFull), {472, 474}},
      {"as wide as full", ClampRange({470, 478}, kFull), kFull},
      {"wider than full", ClampRange({-125, 190}, kFull), kFull},
      {"shifted in from the left", ClampRange({468, 472}, kFull), {470, 474}},
      {"shifted in from the right", ClampRange({477, 481}, kFull), {474, 478}},
      {"reversed", ClampRange({475, 473}, kFull), {474 - 4e-5, 474 + 4e-5}},
      {"too narrow", ClampRange({474, 474}, kFull), {474 - 4e-5, 474 + 4e-5}},
      {"not a number", ClampRange({kNan, 474}, kFull), kFull},
      {"full without width", ClampRange({1, 2}, {5, 5}), {5, 5}},
      // The right button's step out, from a zoom near an edge.
      {"zoom out at the edge", ZoomAround({470, 472}, kZoomStepFactor, kFull), {470, 474}},
      {"zoom out twice from the middle", ZoomAround({472, 476}, 4, kFull), kFull},
      {"zoom in around the centre", ZoomAround(kFull, 1 / kZoomStepFactor, kFull), {472, 476}},
      {"pan right", Pan({472, 474}, kPanStepFraction, kFull), {472.2, 474.2}},
      {"pan left", Pan({472, 474}, -1, kFull), {470, 472}},
      {"pan stops at the edge", Pan({476, 478}, kPanStepFraction, kFull), {476, 478}},
      {"pan of the full view", Pan(kFull, -kPanStepFraction, kFull), kFull},
  };
  for (const ZoomRow& r : rows) Check(r);
}

}  // namespace
}  // namespace kyp
