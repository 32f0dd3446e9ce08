#include "tools/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "files/errors.h"

namespace kyp {

bool CheckedOutput::WriteAll(const char* p, std::size_t n) {
  const char* const end = p + n;
  while (error_ == 0 && p < end) {
    const ssize_t w = ::write(fd_, p, static_cast<std::size_t>(end - p));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error_ = w < 0 ? errno : EIO;
      break;
    }
    p += w;
  }
  return error_ == 0;
}

bool CheckedOutput::Drain() {
  WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

// A block larger than the buffer goes out in one write, not copied through it piece by piece:
// the JSON export hands over hundreds of megabytes.
std::streamsize CheckedOutput::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  if (!Drain()) return 0;
  if (size < buffer_.size()) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  return WriteAll(s, size) ? n : 0;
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
