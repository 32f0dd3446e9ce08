#pragma once
// Errors that stop an import. Their messages name the file concerned, so that a technician
// can tell which of thousands of files is damaged.
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tables/ui_texts.h"

namespace kyp {

class KypError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A settings value outside the width of its field.
class RangeError : public KypError {
 public:
  RangeError(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
      : KypError(std::string(ui_text::kRangeCheckError) + ": " + std::string(file) + " [" + std::string(section) + "] " +
                 std::string(key) + "=" + std::string(value)) {}
};

// A file that is there but cannot be opened, read or written.
class IoError : public KypError {
 public:
  using KypError::KypError;
};

// "Cannot read PATH: REASON", the reason being the system's text for err.
inline IoError CannotRead(std::string_view path, int err) {
  return IoError(std::string(ui_text::kCannotRead) + " " + std::string(path) + ": " + std::strerror(err));
}

}  // namespace kyp
