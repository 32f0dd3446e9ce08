#include "ui/version_info.h"

#include <gtest/gtest.h>

namespace kyp {
namespace {

// Serves one FileVersion for the path "prog", or no information at all.
class VersionInfoTest : public ::testing::Test {
 protected:
  void TearDown() override { SetVersionSource(nullptr); }
  void Use(std::optional<std::string> file_version) {
    SetVersionSource([file_version](const std::string& path) -> std::optional<VersionStrings> {
      if (path != "prog" || !file_version) return std::nullopt;
      return VersionStrings{{"FileVersion", *file_version}, {"OriginalFilename", "prog.exe"},
                            {"ProductName", "P"}, {"Filedescription", "D"}};
    });
  }
};

TEST_F(VersionInfoTest, VersionTextDropsZeroComponents) {
  const struct {
    std::optional<std::string> file_version;
    const char* text;
  } cases[] = {
      {"1.0.9.10", "1.0.9"}, {"1.0.0.5", "1.0"}, {"2.1.0.0", "2.1.0"},
      {"1.5", "1"},          {"1.x.3.4", "1.0"}, {std::nullopt, "0.0"},
  };
  for (const auto& c : cases) {
    Use(c.file_version);
    EXPECT_EQ(VersionText("prog"), c.text) << c.file_version.value_or("(none)");
  }
}

TEST_F(VersionInfoTest, SelectorsCutTheFileVersion) {
  Use("1.0.9.10");
  EXPECT_EQ(GetVersionInfo("prog", 0), "prog.exe");
  EXPECT_EQ(GetVersionInfo("prog", 1), "1.0.9");
  EXPECT_EQ(GetVersionInfo("prog", 2), "10");
  EXPECT_EQ(GetVersionInfo("prog", 5), "1");
  EXPECT_EQ(GetVersionInfo("prog", 6), "P");
  EXPECT_EQ(GetVersionInfo("prog", 7), "1.0.9.10");
  EXPECT_EQ(GetVersionInfo("prog", 8), "D");
  for (int other : {3, 4, 9, -1}) EXPECT_EQ(GetVersionInfo("prog", other), "") << other;
  EXPECT_EQ(GetVersionInfo("other", 7), "");

  Use("7");  // no dot
  EXPECT_EQ(GetVersionInfo("prog", 1), "");
  EXPECT_EQ(GetVersionInfo("prog", 2), "7");
  EXPECT_EQ(GetVersionInfo("prog", 5), "7");
}

TEST_F(VersionInfoTest, RunningProgramCarriesTheBuildVersion) {
  EXPECT_EQ(GetVersionInfo(RunningProgramPath(), 7), KYP_FILE_VERSION);
  EXPECT_EQ(GetVersionInfo("/nonexistent/prog", 7), "");
}

}  // namespace
}  // namespace kyp
