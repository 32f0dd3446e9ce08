#include "tools/json_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "files/text.h"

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

// Text the library would print as it is between quotes: valid UTF-8 with nothing to escape.
bool PrintsAsItIs(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
  return IsValidUtf8(text);
}

std::string LibraryText(const ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The library's text of value when value is the double nearest to a decimal D of at most 15
// digits with at most three after the point (a frequency in kHz over 1000, a level in tenths)
// and lies well inside the values that read back to it; none otherwise. No other decimal of as
// few digits reads back to value then, and Grisu2, which makes the shortest digits within
// (nearly) those values, makes D's: its digits are printed the library's way without its search.
char* ShortDecimal(double value, char* out) {
  const double a = std::fabs(value);
  if (!(a >= 1e-3 && a < 1e12)) return nullptr;
  const double p = a * 1000.0;
  const double k = static_cast<double>(static_cast<std::int64_t>(p + 0.5));
  // 1000 (a - D) with D = k / 1000: the product's rounding error by Dekker's split (1000 needs
  // 10 bits, each half of a times it is exact), so no libm call is made per number.
  const double split = a * 134217729.0;
  const double high = split - (split - a);
  const double low = a - high;
  const double r = (p - k) + ((high * 1000.0 - p) + low * 1000.0);
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  double above, below;
  const std::uint64_t next = bits + 1, previous = bits - 1;
  std::memcpy(&above, &next, sizeof above);
  std::memcpy(&below, &previous, sizeof below);
  // Half a gap to each neighbour reads back to a; 2 % of it is kept clear of Grisu2's rounding.
  if (r >= 0 ? r > 0.49 * 1000.0 * (a - below) : -r > 0.49 * 1000.0 * (above - a)) return nullptr;
  char* digits = out;
  if (std::signbit(value)) *digits++ = '-';
  char* end = std::to_chars(digits, digits + 24, static_cast<std::uint64_t>(k)).ptr;
  int exponent = -3;
  while (end[-1] == '0') {
    --end;
    ++exponent;
  }
  return nlohmann::detail::dtoa_impl::format_buffer(digits, static_cast<int>(end - digits), exponent, -4,
                                                   std::numeric_limits<double>::digits10);
}

// The library's digits of the doubles written lately, by their bits. A card's charts repeat the
// same values thousands of times (the sync line's instants and volts, levels in tenths, the
// frequencies of a channel), and making the digits costs more than all the rest of an export.
class DigitsCache {
 public:
  // Writes the digits of a finite value at out (room for 64 bytes); returns the end. short_first:
  // whether the value before it in the same series was a short decimal (a chart's column is all
  // of one kind or all of the other), updated for the next.
  char* Write(double value, char* out, bool& short_first) {
    if (short_first) {
      if (char* end = ShortDecimal(value, out)) return end;
      short_first = false;
      return Cached(value, out);
    }
    if (char* end = Lookup(value, out)) return end;
    if (char* end = ShortDecimal(value, out)) {
      short_first = true;
      return end;
    }
    return Cached(value, out);
  }

 private:
  static constexpr int kBits = 12;
  struct Entry {
    std::uint64_t bits = 0;
    std::uint8_t size = 0;  // 0: empty (every double prints at least "0.0")
    char text[23];
  };

  static std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }
  Entry& EntryOf(std::uint64_t bits) { return entries_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits)]; }

  // The cached digits; none when the value is not in the cache.
  char* Lookup(double value, char* out) {
    const std::uint64_t bits = Bits(value);
    const Entry& e = EntryOf(bits);
    if (e.size == 0 || e.bits != bits) return nullptr;
    std::memcpy(out, e.text, sizeof e.text);  // the whole entry: one fixed-size copy
    return out + e.size;
  }

  // The library's digits, kept for the next time.
  char* Cached(double value, char* out) {
    if (char* end = Lookup(value, out)) return end;
    char* end = nlohmann::detail::to_chars(out, out + 64, value);
    const auto size = static_cast<std::size_t>(end - out);
    if (size <= sizeof(Entry::text)) {
      Entry& e = EntryOf(Bits(value));
      e.bits = Bits(value);
      e.size = static_cast<std::uint8_t>(size);
      std::memcpy(e.text, out, size);
    }
    return end;
  }

  std::array<Entry, std::size_t{1} << kBits> entries_{};
};

DigitsCache& Digits() {
  // Per thread: the JSON export writes measurements on several.
  thread_local const std::unique_ptr<DigitsCache> cache = std::make_unique<DigitsCache>();
  return *cache;
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out)
    : out_(&out), buffer_(std::make_unique_for_overwrite<char[]>(kBufferBytes)), begin_(buffer_.get()), end_(begin_),
      limit_(begin_ + kBufferBytes) {}

JsonWriter::JsonWriter(std::string& text, std::size_t depth) : text_(&text), base_depth_(depth) {
  const std::size_t used = text.size();
  text.resize(used + kFragmentStep);
  begin_ = text.data();
  end_ = begin_ + used;
  limit_ = begin_ + text.size();
}

JsonWriter::~JsonWriter() { Flush(); }

void JsonWriter::Drain(std::size_t n) {
  if (out_ != nullptr) {
    out_->write(begin_, end_ - begin_);
    end_ = begin_;
    return;
  }
  // Steps, not doubling: the string keeps its capacity from one fragment to the next, and
  // what resize() adds is filled with zeros first.
  const auto used = static_cast<std::size_t>(end_ - begin_);
  text_->resize(used + std::max(n, kFragmentStep));
  begin_ = text_->data();
  end_ = begin_ + used;
  limit_ = begin_ + text_->size();
}

void JsonWriter::Flush() {
  if (out_ != nullptr) {
    Drain(0);
    out_->flush();
  } else {
    text_->resize(static_cast<std::size_t>(end_ - begin_));
    limit_ = end_;
  }
}

void JsonWriter::Put(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(limit_ - end_)) {
    Drain(text.size());
    if (text.size() > kBufferBytes && out_ != nullptr) {  // a stream's buffer holds less
      out_->write(text.data(), static_cast<std::streamsize>(text.size()));
      return;
    }
  }
  std::memcpy(end_, text.data(), text.size());
  end_ += text.size();
}

void JsonWriter::NewLine(std::size_t depth) {
  const std::size_t blanks = 2 * (base_depth_ + depth);
  Room(1 + blanks);
  *end_++ = '\n';
  std::memset(end_, ' ', blanks);
  end_ += blanks;
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (!levels_.back()) Put(',');
  levels_.back() = false;
  NewLine(levels_.size());
}

void JsonWriter::Close(char bracket) {
  const bool empty = levels_.back();
  levels_.pop_back();
  if (!empty) NewLine(levels_.size());
  Put(bracket);
}

void JsonWriter::BeginObject() {
  BeforeValue();
  Put('{');
  levels_.push_back(true);
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
  BeforeValue();
  Put('[');
  levels_.push_back(true);
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::WriteString(std::string_view text) {
  if (!PrintsAsItIs(text)) {
    Put(LibraryText(ordered_json(text)));
    return;
  }
  Put('"');
  Put(text);
  Put('"');
}

void JsonWriter::WriteDouble(double value, bool& short_first) {
  if (!std::isfinite(value)) {
    Put("null");
    return;
  }
  // The library's own digits: std::to_chars's shortest form differs from them for some
  // 16- and 17-digit values, and the printed bytes must stay as they were.
  Room(kNumberRoom);
  end_ = Digits().Write(value, end_, short_first);
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  WriteString(key);
  Put(": ");
  after_key_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  WriteString(text);
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  WriteInteger(value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  bool short_first = true;
  WriteDouble(value, short_first);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  Put(value ? "true" : "false");
}

void JsonWriter::Null() {
  BeforeValue();
  Put("null");
}

void JsonWriter::Fragment(std::string_view text) {
  BeforeValue();
  Put(text);
}

void JsonWriter::Compact(const ordered_json& value) { Put(LibraryText(value)); }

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
