#include "report/bookmarks.h"

#include <gtest/gtest.h>

namespace kyp::report {

void PrintTo(const Bookmark& b, std::ostream* out) {
  *out << b.title << "@" << b.page << ":" << b.top << testing::PrintToString(b.children);
}

namespace {

TEST(BookmarkTreeTest, AGroupAndItsPointsEachAtTheirFirstBand) {
  BookmarkTree tree;
  tree.Add({"G1", "P1"}, 2, 10);
  tree.Add({"G1", "P1"}, 2, 99);
  tree.Add({"G1", "P2"}, 3, 10);
  tree.Add({"G2", "P1"}, 3, 99);  // a point of the same name in another group is its own
  tree.Add({"G2", "P1"}, 4, 10);
  const std::vector<Bookmark> expected = {
      {"G1", 2, 10, {{"P1", 2, 10, {}}, {"P2", 3, 10, {}}}},
      {"G2", 3, 99, {{"P1", 3, 99, {}}}},
  };
  EXPECT_EQ(tree.Roots(), expected);
}

TEST(BookmarkTreeTest, AnEmptyValueEndsThePath) {
  BookmarkTree tree;
  tree.Add({"", "P1"}, 1, 10);    // no group: nothing
  tree.Add({"G1", ""}, 1, 20);    // a group without point
  tree.Add({"G1", "P1"}, 1, 30);  // its first point
  tree.Add({"G1", ""}, 1, 40);    // the same group again, without point
  tree.Add({"G1", "P1"}, 2, 10);  // the point differs from the row before: it opens again
  tree.Add({}, 2, 20);            // no values at all
  tree.Add({"G1", "P1"}, 2, 30);  // and the group too
  const std::vector<Bookmark> expected = {{"G1", 1, 20, {{"P1", 1, 30, {}}, {"P1", 2, 10, {}}}},
                                          {"G1", 2, 30, {{"P1", 2, 30, {}}}}};
  EXPECT_EQ(tree.Roots(), expected);
  EXPECT_TRUE(BookmarkTree().Empty());
}

}  // namespace
}  // namespace kyp::report
