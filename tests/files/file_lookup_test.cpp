#include "files/file_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace kyp {
namespace {

std::time_t LocalTime(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

void SetMtime(const std::string& path, std::time_t t) {
  const timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << std::strerror(errno);
}

TEST(DosDateTimeTest, PacksLocalDateAndTime) {
  const auto dos = DosDateTime(LocalTime(2009, 3, 5, 14, 30, 20));
  ASSERT_TRUE(dos.has_value());
  EXPECT_EQ(*dos >> 16, (2009u - 1980u) * 512u + 3u * 32u + 5u);
  EXPECT_EQ(*dos & 0xFFFFu, 14u * 2048u + 30u * 32u + 20u / 2u);
  EXPECT_EQ(DosDateTime(LocalTime(1980, 1, 1, 0, 0, 0)), (33u << 16));
  EXPECT_EQ(DosDateTime(LocalTime(2107, 12, 31, 23, 59, 59)), ((127u << 9 | 12u << 5 | 31u) << 16) | (23u << 11 | 59u << 5 | 29u));
  EXPECT_FALSE(DosDateTime(LocalTime(1979, 12, 31, 23, 59, 59)).has_value());
  EXPECT_FALSE(DosDateTime(LocalTime(2108, 1, 1, 0, 0, 0)).has_value());
}

TEST(FileDosTimeTest, IsTheCreationTimeNotTheLastWrite) {
  test::TempDir dir;
  const std::time_t before = std::time(nullptr);
  const std::string f = dir.write("a.mes", "x");
  const std::time_t after = std::time(nullptr);
  SetMtime(f, LocalTime(2009, 3, 5, 14, 30, 20));  // only the last-write time moves
  const std::int32_t dos = FileDosTime(f);
  if (dos == -1) GTEST_SKIP() << "the file system reports no creation time";
  // Two seconds either side: DOS times count in steps of two, and the file system's clock may
  // round the other way than time() does.
  EXPECT_GE(static_cast<std::uint32_t>(dos), *DosDateTime(before - 2));
  EXPECT_LE(static_cast<std::uint32_t>(dos), *DosDateTime(after + 2));
}

TEST(FileDosTimeTest, FoldersAndMissingPathsHaveNone) {
  test::TempDir dir;
  EXPECT_EQ(FileDosTime(dir.mkdir("sub")), -1);
  EXPECT_EQ(FileDosTime(dir / "missing.mes"), -1);
}

TEST(FileExistsOrFoundTest, OnlyRegularFilesCount) {
  test::TempDir dir;
  const std::string file = dir.write("a.mes", "x");
  ASSERT_EQ(::mkfifo((dir / "f.mes").c_str(), 0600), 0);
  ASSERT_EQ(::symlink(file.c_str(), (dir / "link.mes").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "gone").c_str(), (dir / "dangling.mes").c_str()), 0);
  EXPECT_TRUE(FileExistsOrFound(file));
  EXPECT_TRUE(FileExistsOrFound(dir / "link.mes"));
  EXPECT_FALSE(FileExistsOrFound(dir / "f.mes"));
  EXPECT_FALSE(FileExistsOrFound(dir / "dangling.mes"));
  EXPECT_FALSE(FileExistsOrFound(dir.mkdir("sub.mes")));
  EXPECT_FALSE(FileExistsOrFound(dir / "missing.mes"));
  EXPECT_FALSE(FileExistsOrFound(""));
}

TEST(FileExistsOrFoundTest, AnOldLastWriteTimeIsSavedByTheCreationTime) {
  test::TempDir dir;
  const std::string f = dir.write("old.mes", "x");
  SetMtime(f, LocalTime(1975, 6, 1, 12, 0, 0));
  // Created now: present when the file system reports the creation time, absent when not.
  EXPECT_EQ(FileExistsOrFound(f), FileDosTime(f) != -1);
  const std::string g = dir.write("new.mes", "x");
  SetMtime(g, LocalTime(2009, 3, 5, 14, 30, 20));
  EXPECT_TRUE(FileExistsOrFound(g));
}

TEST(ReadDataloggerFileTest, ReadsRegularFilesOnly) {
  test::TempDir dir;
  const std::string f = dir.write("a.spc", std::string("ab\0cd", 5));
  EXPECT_EQ(ReadDataloggerFile(f), std::string("ab\0cd", 5));
  EXPECT_EQ(ReadDataloggerFile(f, 3), std::string("ab\0", 3));
  EXPECT_EQ(ReadDataloggerFile(dir.write("empty.spc", "")), std::string());
  EXPECT_FALSE(ReadDataloggerFile(dir / "missing.spc").has_value());
  EXPECT_FALSE(ReadDataloggerFile(dir.mkdir("folder.spc")).has_value());
  // Nobody writes to the FIFO: a blocking open would hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo.spc").c_str(), 0600), 0);
  EXPECT_FALSE(ReadDataloggerFile(dir / "fifo.spc").has_value());
  ASSERT_EQ(::symlink("/dev/zero", (dir / "dev.spc").c_str()), 0);
  EXPECT_FALSE(ReadDataloggerFile(dir / "dev.spc").has_value());
}

// A writer blocked on a FIFO is released as soon as anyone opens it for reading.
class FifoWatch {
 public:
  explicit FifoWatch(std::string path) : path_(std::move(path)), writer_([this] {
    const int fd = ::open(path_.c_str(), O_WRONLY);
    if (!stopping_) opened_ = true;
    if (fd >= 0) ::close(fd);
  }) {}
  ~FifoWatch() {
    stopping_ = true;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);  // release the writer
    writer_.join();
    if (fd >= 0) ::close(fd);
  }
  bool OpenedForReading() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return opened_;
  }

 private:
  std::string path_;
  std::atomic<bool> opened_{false}, stopping_{false};
  std::thread writer_;
};

TEST(ReadDataloggerFileTest, NeverOpensAFifo) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "M1.spc").c_str(), 0600), 0);
  FifoWatch watch(dir / "M1.spc");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writer is waiting
  EXPECT_FALSE(ReadDataloggerFile(dir / "M1.spc").has_value());
  EXPECT_FALSE(FileExistsOrFound(dir / "M1.spc"));
  EXPECT_FALSE(watch.OpenedForReading());
}

void ExpectIoError(const std::string& path, int err) {
  try {
    ReadDataloggerFile(path);
    ADD_FAILURE() << "no error for " << path;
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read " + path + ": " + std::strerror(err));
  }
}

TEST(ReadDataloggerFileTest, AnUnreadableFileIsAnErrorNamingFileAndReason) {
  test::TempDir dir;
  const auto f = test::MakeUnreadable(dir, "a.spc");
  if (!f) GTEST_SKIP() << "no way to make a file unreadable for this user";
  EXPECT_TRUE(FileExistsOrFound(f->path));
  ExpectIoError(f->path, f->error);
}

TEST(ReadConfigFileTest, ReadsAFileOfAnyDate) {
  test::TempDir dir;
  const std::string f = dir.write("limits.json", "{}");
  SetMtime(f, LocalTime(1970, 1, 2, 0, 0, 0));  // as an unpacked copy may carry
  EXPECT_EQ(ReadConfigFile(f), "{}");
  EXPECT_EQ(ReadConfigFile(dir / "missing.json"), std::nullopt);
  EXPECT_EQ(ReadConfigFile(f + "/below.json"), std::nullopt);
  EXPECT_EQ(ReadConfigFile(""), std::nullopt);
}

std::string ConfigError(const std::string& path) {
  try {
    ReadConfigFile(path);
    return "no error";
  } catch (const IoError& e) {
    return e.what();
  }
}

TEST(ReadConfigFileTest, ThereButNotARegularFileIsAnErrorAndNeverOpened) {
  test::TempDir dir;
  const std::string folder = dir.mkdir("limits.json");
  EXPECT_EQ(ConfigError(folder), "Cannot read " + folder + ": " + std::strerror(EISDIR));
  ASSERT_EQ(::symlink("/dev/zero", (dir / "dev.json").c_str()), 0);
  EXPECT_EQ(ConfigError(dir / "dev.json"), "Cannot read " + (dir / "dev.json") + ": not a regular file");
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  FifoWatch watch(dir / "fifo.json");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writer is waiting
  EXPECT_EQ(ConfigError(dir / "fifo.json"), "Cannot read " + (dir / "fifo.json") + ": not a regular file");
  EXPECT_FALSE(watch.OpenedForReading());
}

TEST(ReadConfigFileTest, ALargeOrUnreadableFileIsAnErrorNamingFileAndReason) {
  test::TempDir dir;
  const std::string big = dir.write("big.json", std::string(kMaxConfigFileBytes + 1, ' '));
  EXPECT_EQ(ConfigError(big), "Cannot read " + big + ": file too large for a configuration file");
  EXPECT_EQ(ReadConfigFile(dir.write("full.json", std::string(kMaxConfigFileBytes, ' ')))->size(),
            kMaxConfigFileBytes);
  const auto f = test::MakeUnreadable(dir, "a.json");
  if (!f) GTEST_SKIP() << "no way to make a file unreadable for this user";
  EXPECT_EQ(ConfigError(f->path), "Cannot read " + f->path + ": " + std::strerror(f->error));
}

}  // namespace
}  // namespace kyp
