#include "ui/version_info.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#ifndef KYP_FILE_VERSION
#error "KYP_FILE_VERSION must be defined by the build"
#endif

namespace kyp {
namespace {

VersionSource& Source() {
  static VersionSource source;
  return source;
}

std::optional<VersionStrings> DefaultSource(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::equivalent(path, RunningProgramPath(), ec) || ec) return std::nullopt;
  return CompiledVersionStrings();
}

const char* KeyOf(int selector) {
  switch (selector) {
    case kVersionOriginalFilename: return "OriginalFilename";
    case kVersionLessLast: case kVersionLast: case kVersionFirst: case kVersionWhole: return "FileVersion";
    case kVersionProductName: return "ProductName";
    case kVersionDescription: return "Filedescription";
    default: return nullptr;
  }
}

// A decimal integer with an optional sign; nothing else.
std::optional<int> ToInt(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

VersionStrings CompiledVersionStrings() {
  return {{"OriginalFilename", "kyp-viewer"},
          {"FileVersion", KYP_FILE_VERSION},
          {"ProductName", "KYP datalogger viewer"},
          {"Filedescription", "Viewer of KYP datalogger recordings"}};
}

std::string RunningProgramPath() {
  std::error_code ec;
  const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

void SetVersionSource(VersionSource source) { Source() = std::move(source); }

std::string GetVersionInfo(const std::string& path, int selector) {
  const char* key = KeyOf(selector);
  if (key == nullptr) return {};
  const auto strings = Source() ? Source()(path) : DefaultSource(path);
  if (!strings) return {};
  const auto it = strings->find(key);
  if (it == strings->end()) return {};
  const std::string& s = it->second;
  switch (selector) {
    case kVersionLessLast: {
      const auto dot = s.rfind('.');
      return dot == std::string::npos ? std::string() : s.substr(0, dot);
    }
    case kVersionLast: {
      const auto dot = s.rfind('.');
      return dot == std::string::npos ? s : s.substr(dot + 1);
    }
    case kVersionFirst:
      return s.substr(0, s.find('.'));
    default:
      return s;
  }
}

std::string VersionText(const std::string& path) {
  int numbers[4] = {0, 0, 0, 0};
  std::string s = GetVersionInfo(path, kVersionWhole);
  for (int taken = 0; !s.empty() && taken < 4; ++taken) {
    const auto dot = s.find('.');
    const std::string_view part = std::string_view(s).substr(0, dot);
    if (const auto v = ToInt(part)) {
      numbers[taken] = *v;
      s.erase(0, dot == std::string::npos ? s.size() : dot + 1);
    }
    // A component that is no number stays 0 and stops the parse: s is left as it is.
  }
  if (numbers[1] != 0 || numbers[2] != 0) return GetVersionInfo(path, kVersionLessLast);
  return std::to_string(numbers[0]) + "." + std::to_string(numbers[1]);
}

}  // namespace kyp
