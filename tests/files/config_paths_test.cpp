#include "files/config_paths.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

using test::ScopedEnv;
using Places = std::vector<std::string>;

TEST(DataFilePlaces, BesideTheProgramThenTheUsersThenTheInstalledThenTheSystems) {
  const struct {
    std::string program;
    std::optional<std::string> data_home, home, data_dirs;
    Places places;
  } cases[] = {
      // An installed program: the user's copy comes before /usr/share, listed once although
      // it is both ../share/kyp and in the default XDG_DATA_DIRS.
      {"/usr/bin", std::nullopt, "/home/u", std::nullopt,
       {"/usr/bin/KYP.rav", "/home/u/.local/share/kyp/KYP.rav", "/usr/share/kyp/KYP.rav",
        "/usr/local/share/kyp/KYP.rav"}},
      // A prefix of the user's own: its share/kyp is the data home itself.
      {"/home/u/.local/bin", "", "/home/u/", "",
       {"/home/u/.local/bin/KYP.rav", "/home/u/.local/share/kyp/KYP.rav", "/usr/local/share/kyp/KYP.rav",
        "/usr/share/kyp/KYP.rav"}},
      // A build tree; the variables' absolute folders in their order, relative ones and
      // empty entries ignored.
      {"/src/build/tools", "/x/data", "/home/u", "rel/share::/opt/share/:/usr/share",
       {"/src/build/tools/KYP.rav", "/x/data/kyp/KYP.rav", "/src/build/share/kyp/KYP.rav",
        "/opt/share/kyp/KYP.rav", "/usr/share/kyp/KYP.rav"}},
      {"/opt/kyp/bin", "relative", std::nullopt, "relative",
       {"/opt/kyp/bin/KYP.rav", "/opt/kyp/share/kyp/KYP.rav"}},
      {"", std::nullopt, "/home/u", "/usr/share",
       {"/home/u/.local/share/kyp/KYP.rav", "/usr/share/kyp/KYP.rav"}},
  };
  for (const auto& c : cases) {
    const ScopedEnv data_home("XDG_DATA_HOME", c.data_home), home("HOME", c.home), dirs("XDG_DATA_DIRS", c.data_dirs);
    EXPECT_EQ(DataFilePlaces(c.program, "KYP.rav"), c.places) << c.program;
  }
}

TEST(FindDataFile, TheFirstPlaceWhereSomethingIs) {
  test::TempDir dir;
  const Places places = {dir / "bin/KYP.rav", dir / "home/kyp/KYP.rav", dir / "share/kyp/KYP.rav"};
  EXPECT_EQ(FindDataFile(places), std::nullopt);
  dir.write("share/kyp/KYP.rav", "{}");
  EXPECT_EQ(FindDataFile(places), places[2]);
  // The user's own wins over the installed one; a folder in its place is found, to be refused
  // by the reader, not passed over.
  dir.mkdir("home/kyp/KYP.rav");
  EXPECT_EQ(FindDataFile(places), places[1]);
  dir.write("bin/KYP.rav", "{}");
  EXPECT_EQ(FindDataFile(places), places[0]);
  EXPECT_EQ(FindDataFile({}), std::nullopt);
}

}  // namespace
}  // namespace kyp
