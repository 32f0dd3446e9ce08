#pragma once
// The meter's section/key settings files: parsed once, then every key is answered from memory.
// Section and key names ignore letter case; the first occurrence of a section or key wins.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/errors.h"
#include "files/file_lookup.h"

namespace kyp {

class IniFile {
 public:
  // Parses text as read from the file (CR LF or LF lines; UTF-8, with or without a byte-order
  // mark, or Windows-1252).
  IniFile(std::string file_name, std::string bytes);
  // Reads and parses a file that passes FileExistsOrFound; none when it does not.
  // Throws IoError when the file is there but unreadable.
  static std::optional<IniFile> Open(const std::string& path, Lookup lookup = Lookup::Check);

  const std::string& FileName() const { return file_name_; }

  // The value as written (trimmed, quotes removed); none when the key is missing.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
  // Decimal with optional sign, or hexadecimal with "$" or "0x"; the default when the key is
  // missing, the value empty or not such a number, or outside 32 bits.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
  // The text as written; the default only when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  std::vector<std::string> SectionNames() const;
  bool SectionExists(std::string_view section) const;

  // Integer syntax of the files, exposed for the readers' tests.
  static std::optional<std::int32_t> ParseInteger(std::string_view text);

 private:
  // Places in text_, so that the text moves with the reader (a short one is kept inline) and
  // a file costs three allocations: its text, its sections, its keys.
  struct Span {
    std::uint32_t at;
    std::uint32_t size;
  };
  struct Key {
    Span name;
    Span value;
  };
  // A section's keys are keys_[first, last).
  struct Section {
    Span name;
    std::uint32_t first;
    std::uint32_t last;
  };
  std::string_view View(Span s) const { return std::string_view(text_).substr(s.at, s.size); }
  const Section* FindSection(std::string_view section) const;

  std::string file_name_;
  std::string text_;  // decoded file text
  std::vector<Section> sections_;
  std::vector<Key> keys_;
  // The section found last: the readers ask for the keys of one section after another (a
  // reader is used by one thread at a time).
  mutable std::size_t last_section_ = 0;
};

// The writing half of the format: edits in memory, written out by Flush().
class IniWriter {
 public:
  // Loads the file when it exists, so that its sections can be listed and erased.
  explicit IniWriter(std::string path);
  // A writer bound to no file, named name: Flush writes nothing and Text() holds the result
  // (the sample generator builds file contents this way).
  static IniWriter Unbound(std::string name);
  const std::string& FileName() const { return path_; }
  std::vector<std::string> SectionNames() const;
  void EraseSection(std::string_view section);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
  // The file's text as Flush writes it: CR LF lines, an empty line after each section.
  std::string Text() const;
  // Writes the file; throws IoError "Unable to write to <path>" when refused.
  void Flush() const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
    bool erased = false;
  };
  // The live section of that name (any letter case), added at the end when there is none.
  Section& FindOrAdd(std::string_view section);

  IniWriter() = default;

  std::string path_;
  bool bound_ = true;
  // In file order; an erased section stays as a gap so that the index below stays valid.
  std::vector<Section> sections_;
  // Lower-case name to position in sections_: lookups stay constant-time with many sections.
  std::unordered_map<std::string, std::size_t> index_;
};

// Reads an integer key into a field, stopping with a range error when it does not fit.
template <class T>
void ReadField(const IniFile& ini, std::string_view section, std::string_view key, T& field, std::int64_t def,
               std::int64_t lo = std::numeric_limits<T>::min(), std::int64_t hi = std::numeric_limits<T>::max()) {
  const std::int64_t v = ini.ReadInteger(section, key, static_cast<std::int32_t>(def));
  if (v < lo || v > hi) throw RangeError(ini.FileName(), section, key, ini.Value(section, key).value_or(""));
  field = static_cast<T>(v);
}

}  // namespace kyp
