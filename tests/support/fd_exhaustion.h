#pragma once
// Makes every open() of the process fail with EMFILE while it lives. A file the process cannot
// open even as root: chmod 000 does not stop root, but an exhausted descriptor table stops anyone.
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace kyp::test {

class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit low = saved_;
    if (low.rlim_cur > 256) low.rlim_cur = 256;  // few descriptors to fill
    ::setrlimit(RLIMIT_NOFILE, &low);
    for (int fd; (fd = ::dup(0)) >= 0;) fds_.push_back(fd);
  }
  ~NoFreeDescriptors() {
    for (int fd : fds_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  rlimit saved_{};
  std::vector<int> fds_;
};

}  // namespace kyp::test
