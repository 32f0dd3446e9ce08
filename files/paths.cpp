#include "files/paths.h"

namespace kyp {

std::string TrimTrailingBackslashes(std::string_view path) {
  while (path.size() > 1 && path.back() == kPathSeparator) path.remove_suffix(1);
  return std::string(path);
}

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string out;
  out.reserve(dir.size() + 1 + name.size());  // one allocation: the scan joins every entry
  out = dir;
  if (out.empty() || out.back() != kPathSeparator) out += kPathSeparator;
  out += name;
  return out;
}

std::string_view LastComponent(std::string_view path) {
  const auto pos = path.rfind(kPathSeparator);
  if (pos == std::string_view::npos) return path;
  std::string_view last = path.substr(pos + 1);
  return last.empty() ? path : last;
}

std::string_view ExtensionOf(std::string_view path) {
  const auto slash = path.rfind(kPathSeparator);
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string_view FileNameWithoutExtension(std::string_view path) {
  const auto slash = path.rfind(kPathSeparator);
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string ParentFolder(std::string_view path) {
  const auto slash = path.rfind(kPathSeparator);
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace kyp
