#include "tools/json_writer.h"

#include <algorithm>
#include <string>

namespace kyp {

using nlohmann::ordered_json;

namespace {

bool AllNumbers(const ordered_json& array) {
  return std::all_of(array.begin(), array.end(), [](const ordered_json& e) { return e.is_number(); });
}

// Chart points: pairs of numbers, as many as the samples.
bool AllNumberArrays(const ordered_json& array) {
  return std::all_of(array.begin(), array.end(), [](const ordered_json& e) { return e.is_array() && AllNumbers(e); });
}

}  // namespace

void JsonWriter::NewLine(std::size_t depth) {
  out_.put('\n');
  for (std::size_t i = 0; i < depth; ++i) out_.write("  ", 2);
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (!levels_.back().empty) out_.put(',');
  levels_.back().empty = false;
  NewLine(levels_.size());
}

void JsonWriter::Close(char bracket) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) NewLine(levels_.size());
  out_.put(bracket);
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.put('{');
  levels_.push_back({});
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.put('[');
  levels_.push_back({});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ << ordered_json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << ": ";
  after_key_ = true;
}

// One serializer for a whole array: the sample lists' and charts' numbers are most of an export.
void JsonWriter::Compact(const ordered_json& value) {
  out_ << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::Members(const ordered_json& object) {
  for (const auto& [key, value] : object.items()) {
    Key(key);
    Value(value);
  }
}

void JsonWriter::Value(const ordered_json& value) {
  if (value.is_object()) {
    BeginObject();
    Members(value);
    EndObject();
  } else if (value.is_array() && !value.empty() && !AllNumbers(value) && !AllNumberArrays(value)) {
    BeginArray();
    for (const ordered_json& element : value) Value(element);
    EndArray();
  } else {
    BeforeValue();
    Compact(value);
  }
}

}  // namespace kyp
