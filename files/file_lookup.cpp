#include "files/file_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "files/errors.h"

namespace kyp {
namespace {

// Moments this far inside 1980..2107 in UTC are inside in every time zone as well.
constexpr std::time_t kSurelyAfter1980 = 315532800 + 2 * 86400;   // 1980-01-03 UTC
constexpr std::time_t kSurelyBefore2108 = 4354819200 - 2 * 86400;  // 2107-12-30 UTC

bool InDosRange(std::time_t t) {
  if (t >= kSurelyAfter1980 && t < kSurelyBefore2108) return true;
  return DosDateTime(t).has_value();
}

struct Times {
  bool regular = false;
  bool directory = false;
  std::time_t mtime = 0;
  bool has_birth = false;
  std::time_t btime = 0;
  std::uint64_t size = 0;
};

Times FromStatx(const struct statx& sx) {
  Times t;
  t.regular = S_ISREG(sx.stx_mode);
  t.directory = S_ISDIR(sx.stx_mode);
  t.mtime = static_cast<std::time_t>(sx.stx_mtime.tv_sec);
  t.has_birth = (sx.stx_mask & STATX_BTIME) != 0;
  t.btime = static_cast<std::time_t>(sx.stx_btime.tv_sec);
  t.size = sx.stx_size;
  return t;
}

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MTIME | STATX_BTIME | STATX_SIZE;

std::optional<Times> StatPath(const std::string& path) {
  struct statx sx{};
  if (::statx(AT_FDCWD, path.c_str(), 0, kStatxMask, &sx) != 0) return std::nullopt;
  return FromStatx(sx);
}

bool Present(const Times& t) {
  return t.regular && (InDosRange(t.mtime) || (t.has_birth && InDosRange(t.btime)));
}

[[noreturn]] void ThrowIo(const std::string& path, int err) {
  throw CannotRead(path, err);
}

// fstat() first, the cheaper call: a file whose last write lies in the DOS range needs no
// creation time, and only the others (rare on a card) cost a statx() as well.
Times StatOpenFile(int fd, const std::string& path) {
  struct stat st;
  if (::fstat(fd, &st) != 0) ThrowIo(path, errno);
  if (!S_ISREG(st.st_mode) || !InDosRange(st.st_mtime)) {
    struct statx sx{};
    if (::statx(fd, "", AT_EMPTY_PATH, kStatxMask, &sx) != 0) ThrowIo(path, errno);
    return FromStatx(sx);
  }
  Times t;
  t.regular = true;
  t.mtime = st.st_mtime;
  t.size = static_cast<std::uint64_t>(st.st_size);
  return t;
}

}  // namespace

std::optional<std::uint32_t> DosDateTime(std::time_t t) {
  std::tm tm{};
  if (::localtime_r(&t, &tm) == nullptr) return std::nullopt;
  const int year = tm.tm_year + 1900;
  if (year < 1980 || year > 2107) return std::nullopt;
  const std::uint32_t date = (static_cast<std::uint32_t>(year - 1980) << 9) |
                             (static_cast<std::uint32_t>(tm.tm_mon + 1) << 5) |
                             static_cast<std::uint32_t>(tm.tm_mday);
  const std::uint32_t time = (static_cast<std::uint32_t>(tm.tm_hour) << 11) |
                             (static_cast<std::uint32_t>(tm.tm_min) << 5) |
                             static_cast<std::uint32_t>(tm.tm_sec / 2);
  return (date << 16) | time;
}

std::int32_t FileDosTime(const std::string& path) {
  const auto t = StatPath(path);
  if (!t || t->directory || !t->has_birth) return -1;
  const auto dos = DosDateTime(t->btime);
  return dos ? static_cast<std::int32_t>(*dos) : -1;
}

bool FileExistsOrFound(const std::string& path) {
  const auto t = StatPath(path);
  return t && Present(*t);
}

namespace {

// Closes the file however the reading ends.
struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

// A datalogger file counts as missing unless it is a regular file of a DOS date. A
// configuration file may carry any date (an unpacked or restored copy often does), and one
// that is there but no regular file is an error: the user named it or put it in place.
enum class Kind { Datalogger, Config };

bool Accept(const std::string& path, const Times& t, Kind kind) {
  if (kind == Kind::Datalogger) return Present(t);
  if (t.directory) ThrowIo(path, EISDIR);
  if (!t.regular) throw CannotRead(path, "not a regular file");
  return true;
}

// Fills data with up to max_bytes of the file; false when it counts as missing. too_large: the
// reason a file larger than refuse_above is refused with, before it is read.
bool ReadFile(std::string& data, const std::string& path, std::size_t max_bytes, Lookup lookup, Kind kind,
              std::uint64_t refuse_above, std::string_view too_large) {
  data.clear();
  // Look before opening: opening a FIFO for reading releases its writer, opening a device may
  // act on it. A listed file was seen to be regular by the scan; O_NONBLOCK and the check
  // after opening still reject one swapped in since.
  if (lookup == Lookup::Check) {
    const auto seen = StatPath(path);
    if (!seen) {
      const int err = errno;
      if (kind == Kind::Datalogger || err == ENOENT || err == ENOTDIR) return false;
      ThrowIo(path, err);
    }
    if (!Accept(path, *seen, kind)) return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return false;  // gone since the look
    ThrowIo(path, err);
  }
  const FdCloser closer{fd};
  // The open file's type, dates and size: no second walk of the path.
  const Times t = StatOpenFile(fd, path);
  if (!Accept(path, t, kind)) return false;
  if (t.size > refuse_above) throw CannotRead(path, too_large);
  data.resize(static_cast<std::size_t>(std::min<std::uint64_t>(t.size, max_bytes)));
  std::size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo(path, errno);
    }
    if (n == 0) break;  // the file shrank since it was measured
    got += static_cast<std::size_t>(n);
  }
  data.resize(got);
  return true;
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t max_bytes, Lookup lookup, Kind kind,
                                    std::uint64_t refuse_above, std::string_view too_large) {
  std::string data;
  if (!ReadFile(data, path, max_bytes, lookup, kind, refuse_above, too_large)) return std::nullopt;
  return data;
}

}  // namespace

std::optional<std::string> ReadDataloggerFile(const std::string& path, std::size_t max_bytes, Lookup lookup) {
  return ReadFile(path, max_bytes, lookup, Kind::Datalogger, std::numeric_limits<std::uint64_t>::max(), {});
}

bool ReadDataloggerFileInto(std::string& bytes, const std::string& path, std::size_t max_bytes, Lookup lookup) {
  return ReadFile(bytes, path, max_bytes, lookup, Kind::Datalogger, std::numeric_limits<std::uint64_t>::max(), {});
}

std::optional<std::string> ReadSettingsFile(const std::string& path, Lookup lookup) {
  return ReadFile(path, kMaxSettingsFileBytes, lookup, Kind::Datalogger, kMaxSettingsFileBytes,
                  "file too large for a settings file");
}

std::optional<std::string> ReadConfigFile(const std::string& path) {
  return ReadFile(path, kMaxConfigFileBytes, Lookup::Check, Kind::Config, kMaxConfigFileBytes,
                  "file too large for a configuration file");
}

}  // namespace kyp
