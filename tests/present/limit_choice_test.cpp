#include "present/limit_choice.h"

#include <gtest/gtest.h>

namespace kyp {
namespace {

LimitFile TwoSets() {
  LimitFile file;
  file.Path = "mine.json";
  file.Sets.resize(2);
  file.Sets[0].Name = "Stretto";
  file.Sets[1].Name = "Generale";
  return file;
}

TEST(ChosenLimitSet, TheNamedSetTheDefaultOrNone) {
  const LimitFile file = TwoSets();
  const struct {
    const char* name;
    LimitChoice choice;
    const LimitSet* want;
  } cases[] = {
      {"nothing chosen yet: the default set", {}, &file.Sets[1]},
      {"a set by name", {true, "Stretto"}, &file.Sets[0]},
      {"a name the file lost: the default set", {true, "Vecchio"}, &file.Sets[1]},
      {"names are exact", {true, "stretto"}, &file.Sets[1]},
      {"judge nothing", {false, "Stretto"}, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(ChosenLimitSet(file, c.choice), c.want) << c.name;
}

TEST(LimitChoiceItems, NoneFirstThenTheSetsRoundTrip) {
  const LimitFile file = TwoSets();
  EXPECT_EQ(LimitChoiceItems(&file), (std::vector<std::string>{"Nessuno", "Stretto", "Generale"}));
  EXPECT_EQ(LimitChoiceItems(nullptr), std::vector<std::string>{"Nessuno"});
  for (int i = 0; i < 3; ++i) {
    const LimitChoice c = LimitChoiceAt(&file, i);
    EXPECT_EQ(LimitChoiceIndex(&file, ChosenLimitSet(file, c)), i) << i;
  }
  EXPECT_EQ(LimitChoiceAt(&file, 0), (LimitChoice{false, {}}));
  EXPECT_EQ(LimitChoiceAt(&file, 3), (LimitChoice{false, {}}));
  EXPECT_EQ(LimitChoiceAt(nullptr, 1), (LimitChoice{false, {}}));
  EXPECT_EQ(LimitChoiceIndex(nullptr, &file.Sets[0]), 0);
}

}  // namespace
}  // namespace kyp
