#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kyp::test {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Full path of a relative name inside the folder.
  std::string operator/(std::string_view rel) const;
  // Writes a file (creating its folders) and returns its full path.
  std::string write(std::string_view rel, std::string_view content) const;
  std::string write(std::string_view rel, const std::vector<std::uint8_t>& bytes) const;
  std::string mkdir(std::string_view rel) const;

 private:
  std::string path_;
};

}  // namespace kyp::test
