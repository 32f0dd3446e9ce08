#pragma once
// A JSON document written as it is produced, so that a large export never sits in memory whole.
// Layout: two blanks per level, one member or element per line; an array of numbers, or of
// arrays of numbers (chart points), on one line. Numbers and plain texts go straight into a
// buffer, with no JSON value built for them: the sample arrays are most of an export.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kyp {

class JsonWriter {
 public:
  // The document goes to out in large writes; everything is there once Flush() or the
  // destructor has run.
  explicit JsonWriter(std::ostream& out);
  // One value appended to text, laid out as at depth levels of a document, without the
  // separator before it: a part of a document that another writer puts in place (Fragment).
  JsonWriter(std::string& text, std::size_t depth);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next value written is this member's.
  void Key(std::string_view key);
  // Invalid UTF-8 is replaced, never fatal.
  void String(std::string_view text);
  void Integer(std::int64_t value);
  // As the JSON library prints a double (shortest digits, ".0" on whole numbers, null for NaN).
  void Double(double value);
  void Bool(bool value);
  void Null();
  // The stored samples, then zeros up to size, on one line.
  template <class T>
  void IntegerArray(const std::vector<T>& stored, std::size_t size);
  // [[x, y], ...] on one line, for anything holding .x and .y.
  template <class Points>
  void PointArray(const Points& points);
  // A value that a fragment writer laid out at this writer's depth.
  void Fragment(std::string_view text);
  // A whole value; invalid UTF-8 in its strings is replaced, never fatal.
  void Value(const nlohmann::ordered_json& value);
  // Each member of an object as Key and Value, inside the object being written.
  void Members(const nlohmann::ordered_json& object);
  // The depth of the value written next (the levels open).
  std::size_t Depth() const { return levels_.size(); }
  // Hands the buffer to the stream and flushes it.
  void Flush();

 private:
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 18;
  static constexpr std::size_t kFragmentStep = std::size_t{1} << 13;
  // Room for the longest number and its separator.
  static constexpr std::size_t kNumberRoom = 64;

  void BeforeValue();
  void NewLine(std::size_t depth);
  void Close(char bracket);
  // A scalar, or an array of numbers or of such arrays, on the current line.
  void Compact(const nlohmann::ordered_json& value);
  void WriteString(std::string_view text);
  // short_first: a hint kept per series of numbers (DigitsCache in the .cpp).
  void WriteDouble(double value, bool& short_first);
  template <class T>
  void WriteInteger(T value) {
    Room(kNumberRoom);
    end_ = std::to_chars(end_, end_ + kNumberRoom, value).ptr;
  }
  void Put(char c) {
    Room(1);
    *end_++ = c;
  }
  void Put(std::string_view text);
  // At least n bytes free at end_.
  void Room(std::size_t n) {
    if (static_cast<std::size_t>(limit_ - end_) < n) Drain(n);
  }
  // Writes out the buffer, or for a fragment grows its text, to make room for n bytes.
  void Drain(std::size_t n);

  std::ostream* out_ = nullptr;    // the stream, or none for a fragment
  std::string* text_ = nullptr;    // a fragment's text, itself the buffer (its capacity reused)
  std::unique_ptr<char[]> buffer_;  // a stream's buffer
  char* begin_ = nullptr;
  char* end_ = nullptr;
  char* limit_ = nullptr;
  std::vector<bool> levels_;  // per open level: empty so far
  bool after_key_ = false;
  std::size_t base_depth_ = 0;  // a fragment's depth in its document
};

template <class T>
void JsonWriter::IntegerArray(const std::vector<T>& stored, std::size_t size) {
  static_assert(std::is_integral_v<T>);
  BeforeValue();
  Put('[');
  for (std::size_t i = 0; i < size; ++i) {
    Room(kNumberRoom);
    if (i > 0) *end_++ = ',';
    end_ = std::to_chars(end_, end_ + kNumberRoom - 1, i < stored.size() ? stored[i] : T{0}).ptr;
  }
  Put(']');
}

template <class Points>
void JsonWriter::PointArray(const Points& points) {
  BeforeValue();
  Put('[');
  bool first = true;
  bool x_short = true, y_short = true;
  for (const auto& p : points) {
    if (!first) Put(',');
    Put('[');
    first = false;
    WriteDouble(p.x, x_short);
    Put(',');
    WriteDouble(p.y, y_short);
    Put(']');
  }
  Put(']');
}

}  // namespace kyp
