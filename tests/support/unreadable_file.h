#pragma once
// A regular file that exists (and passes the presence test) but that open() refuses to read.
// chmod 000 does that for an ordinary user only; root reads anything, except the write-only
// attributes of sysfs, which refuse every reader (opening one for reading has no effect).
#include <fcntl.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace kyp::test {

struct UnreadableFile {
  std::string path;
  int error;  // what open() says
};

// Creates rel in dir as such a file; none when this system offers no way (the test then skips).
inline std::optional<UnreadableFile> MakeUnreadable(const TempDir& dir, std::string_view rel) {
  auto refused = [](const std::string& p) -> std::optional<int> {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
      ::close(fd);
      return std::nullopt;
    }
    return errno;
  };
  const std::string path = dir.write(rel, "[Main]\r\nBand=1\r\n");
  ::chmod(path.c_str(), 0);
  if (auto err = refused(path)) return UnreadableFile{path, *err};
  ::unlink(path.c_str());
  glob_t g{};
  std::optional<UnreadableFile> found;
  if (::glob("/sys/bus/*/uevent", 0, nullptr, &g) == 0) {
    for (std::size_t i = 0; i < g.gl_pathc && !found; ++i) {
      struct stat st{};
      if (::stat(g.gl_pathv[i], &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0444) != 0) continue;
      if (::symlink(g.gl_pathv[i], path.c_str()) != 0) break;
      if (auto err = refused(path)) found = UnreadableFile{path, *err};
      else ::unlink(path.c_str());
    }
  }
  ::globfree(&g);
  return found;
}

}  // namespace kyp::test
