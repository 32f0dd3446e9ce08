#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "files/errors.h"
#include "files/paths.h"

namespace kyp {
namespace {

// A hidden name beside path, made with O_EXCL so that no other file is ever taken over.
std::string CreateTemporary(const std::string& path) {
  const std::string folder = ParentFolder(path);
  std::string base(".");
  base.append(LastComponent(path)).append(".");
  std::random_device seed;
  std::minstd_rand next(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = JoinPath(folder, base + std::to_string(next() % 1000000) + ".tmp");
    // 0666 less the umask, as any new file gets.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) throw UnableToWrite(path, errno);
  }
  throw UnableToWrite(path, EEXIST);
}

}  // namespace

void WriteThroughTemporary(const std::string& path, const std::function<void(const std::string& temporary)>& write) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) throw UnableToWrite(path, ui_text::kNotARegularFile);
  const std::string temporary = CreateTemporary(path);
  try {
    write(temporary);
    if (exists) ::chmod(temporary.c_str(), st.st_mode & 07777);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw UnableToWrite(path, errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}

}  // namespace kyp
