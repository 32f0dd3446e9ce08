#pragma once
// Standard output through a buffer that keeps the reason of the first failed write, so that a
// full disk is reported, never taken for success. A closed pipe ends the program by SIGPIPE,
// as it ends any command-line tool.
#include <array>
#include <ostream>
#include <streambuf>

namespace kyp {

class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  ~CheckedOutput() override { sync(); }
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // The system's error of the first write that failed; 0 while every write succeeded.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Writes the bytes unless a write failed before; false once one has.
  bool WriteAll(const char* p, std::size_t n);
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_{};
};

// std::cout through a CheckedOutput on file descriptor 1 for the object's lifetime.
class CheckedStdout {
 public:
  CheckedStdout();
  ~CheckedStdout();
  CheckedStdout(const CheckedStdout&) = delete;
  CheckedStdout& operator=(const CheckedStdout&) = delete;

  // Flushes; a failed write gives "Unable to write to standard output: REASON" on stderr and
  // status 1, else the status given.
  int Finish(int status);

 private:
  CheckedOutput output_;
  std::streambuf* previous_;
};

}  // namespace kyp
