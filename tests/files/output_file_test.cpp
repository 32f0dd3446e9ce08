#include "files/output_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "files/errors.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int Entries(const std::string& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WriteThroughTemporary, TheNameShowsOnlyTheFinishedFile) {
  test::TempDir dir;
  const std::string out = dir / "out.csv";
  std::string seen_at_write;
  WriteThroughTemporary(out, [&](const std::string& temporary) {
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(dir.path()));
    EXPECT_EQ(fs::file_size(temporary), 0u);
    seen_at_write = fs::exists(out) ? "there" : "not yet";
    Put(temporary, "new");
  });
  EXPECT_EQ(seen_at_write, "not yet");
  EXPECT_EQ(Read(out), "new");
  EXPECT_EQ(Entries(dir.path()), 1);
}

TEST(WriteThroughTemporary, AFailureLeavesTheOldFileAndNoTemporary) {
  test::TempDir dir;
  const std::string out = dir / "out.csv";
  Put(out, "old");
  ::chmod(out.c_str(), 0640);
  EXPECT_THROW(WriteThroughTemporary(out,
                                     [](const std::string& temporary) {
                                       Put(temporary, "half");
                                       throw std::runtime_error("disk full");
                                     }),
               std::runtime_error);
  EXPECT_EQ(Read(out), "old");
  EXPECT_EQ(Entries(dir.path()), 1);

  // A rewrite keeps the file's permissions.
  WriteThroughTemporary(out, [](const std::string& temporary) { Put(temporary, "new"); });
  EXPECT_EQ(Read(out), "new");
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteThroughTemporary, RefusesWhatIsNoRegularFileOrCannotBeMade) {
  test::TempDir dir;
  const std::string folder = dir.mkdir("folder");
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int writes = 0;
  const auto write = [&](const std::string&) { ++writes; };
  const struct { std::string path; const char* reason; } cases[] = {
      {folder, "not a regular file"},
      {fifo, "not a regular file"},
      {dir / "missing/out.xlsx", "No such file or directory"},
  };
  for (const auto& c : cases) {
    try {
      WriteThroughTemporary(c.path, write);
      ADD_FAILURE() << c.path << " was written";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + c.path + ": " + c.reason);
    }
  }
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(Entries(dir.path()), 2);
}

}  // namespace
}  // namespace kyp
