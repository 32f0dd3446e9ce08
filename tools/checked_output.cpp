#include "tools/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "files/errors.h"

namespace kyp {

bool CheckedOutput::Drain() {
  const char* p = pbase();
  while (p < pptr()) {
    const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (error_ == 0) error_ = n < 0 ? errno : EIO;
      break;
    }
    p += n;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int CheckedOutput::sync() { return Drain() ? 0 : -1; }

CheckedStdout::CheckedStdout() : output_(STDOUT_FILENO), previous_(std::cout.rdbuf(&output_)) {}

CheckedStdout::~CheckedStdout() {
  std::cout.flush();
  std::cout.rdbuf(previous_);
}

int CheckedStdout::Finish(int status) {
  std::cout.flush();
  if (output_.Error() == 0 && std::cout) return status;
  std::cerr << UnableToWrite("standard output", output_.Error() != 0 ? output_.Error() : EIO).what() << "\n";
  return 1;
}

}  // namespace kyp
