#pragma once
// What the fuzz targets share: a private scratch folder, and inputs cut into several files.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kyp::fuzz {

// A folder of this process, made once and reused by every input (the readers take paths).
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("kyp-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

inline std::string WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

// An input of several files: each but the last is a 16-bit little-endian length and its bytes;
// the last takes the rest. Parts the input runs out before are empty.
inline std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    std::size_t n = 0;
    if (rest.size() >= 2) {
      n = static_cast<unsigned char>(rest[0]) | (static_cast<std::size_t>(static_cast<unsigned char>(rest[1])) << 8);
      rest.remove_prefix(2);
    } else {
      rest = {};
    }
    n = std::min(n, rest.size());
    parts.push_back(rest.substr(0, n));
    rest.remove_prefix(n);
  }
  parts.push_back(rest);
  return parts;
}

// The inverse of SplitParts, for the seeds.
inline std::string JoinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i + 1 < parts.size()) {
      const std::size_t n = std::min<std::size_t>(parts[i].size(), 0xFFFF);
      out += static_cast<char>(n & 0xFF);
      out += static_cast<char>(n >> 8);
      out.append(parts[i], 0, n);
    } else {
      out += parts[i];
    }
  }
  return out;
}

}  // namespace kyp::fuzz
