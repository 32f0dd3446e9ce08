#pragma once
// Errors that stop an import. Their messages name the file concerned, so that a technician
// can tell which of thousands of files is damaged.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/text.h"
#include "tables/ui_texts.h"

namespace kyp {

// A path as a message shows it: each name decoded as the names in the tree are (UTF-8 when
// valid, else Windows-1252), control characters as \n, \t or \xHH, so that a message stays
// on one line and readable whatever a file name holds.
inline std::string PathForMessage(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    for (const char c : DecodeText(path.substr(start, slash - start))) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '\n') {
        out += "\\n";
      } else if (c == '\t') {
        out += "\\t";
      } else if (byte < 0x20 || byte == 0x7F) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
      } else {
        out += c;
      }
    }
    if (slash < path.size()) out += '/';
    start = slash + 1;
  }
  return out;
}

class KypError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A settings value outside the width of its field.
class RangeError : public KypError {
 public:
  RangeError(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
      : KypError(std::string(ui_text::kRangeCheckError) + ": " + PathForMessage(file) + " [" + std::string(section) + "] " +
                 std::string(key) + "=" + std::string(value)) {}
};

// A file that is there but cannot be opened, read or written.
class IoError : public KypError {
 public:
  using KypError::KypError;
};

// "Cannot read PATH: REASON", the reason being the system's text for err.
inline IoError CannotRead(std::string_view path, int err) {
  return IoError(std::string(ui_text::kCannotRead) + " " + PathForMessage(path) + ": " + std::strerror(err));
}

// "Cannot read PATH: REASON" with a reason of our own.
inline IoError CannotRead(std::string_view path, std::string_view reason) {
  return IoError(std::string(ui_text::kCannotRead) + " " + PathForMessage(path) + ": " + std::string(reason));
}

// "Unable to write to TARGET", with ": REASON" when there is one.
inline IoError UnableToWrite(std::string_view target, std::string_view reason = {}) {
  std::string text = std::string(ui_text::kUnableToWrite) + " " + PathForMessage(target);
  if (!reason.empty()) text += ": " + std::string(reason);
  return IoError(text);
}
inline IoError UnableToWrite(std::string_view target, int err) { return UnableToWrite(target, std::strerror(err)); }

}  // namespace kyp
