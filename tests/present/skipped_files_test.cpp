#include "present/skipped_files.h"

#include <gtest/gtest.h>

#include <string>

namespace kyp {
namespace {

TImportProblems Problems(int n) {
  TImportProblems problems;
  for (int i = 1; i <= n; ++i)
    problems.push_back({TImportProblem::Kind::DamagedFile, "/c/log/G/prog/P" + std::to_string(i) + ".prg",
                        "Range check error: /c/log/G/prog/P" + std::to_string(i) + ".prg [Main] Band=300"});
  return problems;
}

std::string Lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i)
    text += "\nRange check error: /c/log/G/prog/P" + std::to_string(i) + ".prg [Main] Band=300";
  return text;
}

TEST(SkippedFilesTest, ListsTheFirstTwentyThenCountsTheRest) {
  const std::string heading = "Alcuni file non sono stati caricati:";
  const struct {
    int problems;
    std::string text, status;
  } cases[] = {
      {0, "", ""},
      {1, heading + Lines(1, 1), "1 file non caricati"},
      {20, heading + Lines(1, 20), "20 file non caricati"},
      {21, heading + Lines(1, 20) + "\ne altri 1", "21 file non caricati"},
      {250, heading + Lines(1, 20) + "\ne altri 230", "250 file non caricati"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SkippedFilesText(Problems(c.problems)), c.text) << c.problems;
    EXPECT_EQ(SkippedFilesStatus(Problems(c.problems)), c.status) << c.problems;
  }
  // A refused group folder is listed like a damaged file, in load order.
  TImportProblems mixed = Problems(1);
  mixed.insert(mixed.begin(), {TImportProblem::Kind::SkippedGroup, "/c/log/g",
                               "Cartella di gruppo ignorata: /c/log/g (stesso nome di G)"});
  EXPECT_EQ(SkippedFilesText(mixed), heading + "\nCartella di gruppo ignorata: /c/log/g (stesso nome di G)" + Lines(1, 1));
  EXPECT_EQ(SkippedFilesStatus(mixed), "2 file non caricati");
}

}  // namespace
}  // namespace kyp
