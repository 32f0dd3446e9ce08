#pragma once
// A JSON document written as it is produced, so that a large export never sits in memory whole.
// Layout: two blanks per level, one member or element per line; an array of numbers, or of
// arrays of numbers (chart points), on one line.
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>
#include <vector>

namespace kyp {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next value written is this member's.
  void Key(std::string_view key);
  // A whole value; invalid UTF-8 in its strings is replaced, never fatal.
  void Value(const nlohmann::ordered_json& value);
  // Each member of an object as Key and Value, inside the object being written.
  void Members(const nlohmann::ordered_json& object);

 private:
  struct Level {
    bool empty = true;
  };
  void BeforeValue();
  void NewLine(std::size_t depth);
  void Close(char bracket);
  // A scalar, or an array of numbers or of such arrays, on the current line.
  void Compact(const nlohmann::ordered_json& value);

  std::ostream& out_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

}  // namespace kyp
