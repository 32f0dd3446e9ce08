#include "present/progress_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace kyp {
namespace {

// Where the bar moves over a whole run of total steps, and a few steps more.
std::vector<int> Moves(int total) {
  ProgressSteps steps;
  steps.Begin(total);
  std::vector<int> moves;
  for (int i = 0; i < total + 3; ++i)
    if (steps.Step()) moves.push_back(steps.Done());
  return moves;
}

TEST(ProgressStepsTest, AtMostAHundredMovesEndingAtTheTotal) {
  for (const int total : {1, 2, 99, 100, 101, 199, 1000, 206081}) {
    const std::vector<int> moves = Moves(total);
    ASSERT_FALSE(moves.empty()) << total;
    EXPECT_LE(moves.size(), static_cast<std::size_t>(ProgressSteps::kMoves)) << total;
    EXPECT_EQ(moves.back(), total) << total;
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LT(moves[i - 1], moves[i]) << total;
    // A small run moves at every step; a large one at every hundredth.
    EXPECT_EQ(moves.size(), static_cast<std::size_t>(total < 100 ? total : 100)) << total;
  }
}

TEST(ProgressStepsTest, EmptyRunsAndHugeTotals) {
  EXPECT_TRUE(Moves(0).empty());
  EXPECT_TRUE(Moves(-5).empty());
  // The hundredths of a total near the int range do not overflow.
  ProgressSteps steps;
  steps.Begin(2'000'000'000);
  EXPECT_FALSE(steps.Step());
  EXPECT_EQ(steps.Done(), 1);
  // A new run starts from nothing.
  steps.Begin(2);
  EXPECT_TRUE(steps.Step());
  EXPECT_EQ(steps.Done(), 1);
  EXPECT_EQ(steps.Total(), 2);
}

}  // namespace
}  // namespace kyp
