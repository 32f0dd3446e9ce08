#include "model/ini_file.h"

#include <charconv>
#include <fstream>
#include <utility>

#include "files/errors.h"
#include "files/file_lookup.h"
#include "files/text.h"

namespace kyp {
namespace {

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Calls line(text) for each line; CR LF and LF both end a line.
template <class F>
void ForEachLine(std::string_view text, F&& line) {
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view l = text.substr(0, nl);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    line(l);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

// "[name]" gives name; anything else gives none.
std::optional<std::string_view> SectionHeader(std::string_view line) {
  if (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

}  // namespace

IniFile::IniFile(std::string file_name, std::string bytes)
    : file_name_(std::move(file_name)), text_(IsValidUtf8(bytes) ? std::move(bytes) : Cp1252ToUtf8(bytes)) {
  // Places fit 32 bits: a settings file is refused long before (kMaxSettingsFileBytes).
  std::string_view text = text_;
  // An editor may have put a byte-order mark in front of the first section.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto span = [this](std::string_view part) {
    return Span{static_cast<std::uint32_t>(part.data() - text_.data()), static_cast<std::uint32_t>(part.size())};
  };
  // The meter's files hold a few dozen keys in a dozen sections at most: one allocation each.
  keys_.reserve(48);
  sections_.reserve(12);
  ForEachLine(text, [&](std::string_view line) {
    // Trimmed once: a header and a key line read the same from either end of it.
    line = Trim(line);
    if (auto name = SectionHeader(line)) {
      const auto at = static_cast<std::uint32_t>(keys_.size());
      sections_.push_back({span(*name), at, at});
      return;
    }
    const auto eq = line.find('=');
    if (sections_.empty() || eq == std::string_view::npos) return;
    const std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) return;
    keys_.push_back({span(key), span(Unquote(Trim(line.substr(eq + 1))))});
    sections_.back().last = static_cast<std::uint32_t>(keys_.size());
  });
}

std::optional<IniFile> IniFile::Open(const std::string& path, Lookup lookup) {
  auto bytes = ReadSettingsFile(path, lookup);
  if (!bytes) return std::nullopt;
  return IniFile(path, std::move(*bytes));
}

const IniFile::Section* IniFile::FindSection(std::string_view section) const {
  if (last_section_ < sections_.size() && AsciiIEquals(View(sections_[last_section_].name), section))
    return &sections_[last_section_];
  // The first of that name wins, so the hint above only ever holds a first one.
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (AsciiIEquals(View(sections_[i].name), section)) {
      last_section_ = i;
      return &sections_[i];
    }
  }
  return nullptr;
}

std::optional<std::string_view> IniFile::Value(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (s == nullptr) return std::nullopt;
  for (std::uint32_t i = s->first; i < s->last; ++i)
    if (AsciiIEquals(View(keys_[i].name), key)) return View(keys_[i].value);
  return std::nullopt;
}

std::optional<std::int32_t> IniFile::ParseInteger(std::string_view t) {
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  int base = 10;
  if (!t.empty() && t.front() == '$') {
    base = 16;
    t.remove_prefix(1);
  } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  if (t.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  std::int64_t value;
  if (base == 16) {
    // Hexadecimal covers the 32-bit pattern: $FFFFFFFF is -1.
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  } else {
    if (magnitude > 0x80000000ull) return std::nullopt;
    value = static_cast<std::int64_t>(magnitude);
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
  const auto v = Value(section, key);
  if (!v) return def;
  return ParseInteger(*v).value_or(def);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  return std::string(Value(section, key).value_or(def));
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& s : sections_) names.emplace_back(View(s.name));
  return names;
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

IniWriter::IniWriter(std::string path) : path_(std::move(path)) {
  const auto read = ReadSettingsFile(path_);
  if (!read) return;
  const std::string& bytes = *read;
  Section* current = nullptr;
  ForEachLine(DecodeText(bytes), [&](std::string_view line) {
    if (auto name = SectionHeader(line)) {
      current = &FindOrAdd(*name);
      return;
    }
    const auto eq = line.find('=');
    if (current == nullptr || eq == std::string_view::npos) return;
    current->keys.emplace_back(std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))));
  });
}

IniWriter::Section& IniWriter::FindOrAdd(std::string_view section) {
  const auto [it, added] = index_.try_emplace(AsciiLower(section), sections_.size());
  if (added) sections_.push_back(Section{std::string(section), {}});
  return sections_[it->second];
}

std::vector<std::string> IniWriter::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& s : sections_)
    if (!s.erased) names.push_back(s.name);
  return names;
}

void IniWriter::EraseSection(std::string_view section) {
  const auto it = index_.find(AsciiLower(section));
  if (it == index_.end()) return;
  Section& s = sections_[it->second];
  s.erased = true;
  s.keys.clear();
  s.keys.shrink_to_fit();
  index_.erase(it);
}

void IniWriter::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section& target = FindOrAdd(section);
  for (auto& [k, v] : target.keys) {
    if (AsciiIEquals(k, key)) {
      v = value;
      return;
    }
  }
  target.keys.emplace_back(std::string(key), std::string(value));
}

void IniWriter::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
  WriteString(section, key, std::to_string(value));
}

IniWriter IniWriter::Unbound(std::string name) {
  IniWriter w;
  w.path_ = std::move(name);
  w.bound_ = false;
  return w;
}

std::string IniWriter::Text() const {
  std::string out;
  for (const auto& s : sections_) {
    if (s.erased) continue;
    out += "[" + s.name + "]\r\n";
    for (const auto& [k, v] : s.keys) out += k + "=" + v + "\r\n";
    out += "\r\n";
  }
  return out;
}

void IniWriter::Flush() const {
  if (!bound_) return;
  const std::string out = Text();
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  file.close();
  if (!file) throw UnableToWrite(path_);
}

}  // namespace kyp
