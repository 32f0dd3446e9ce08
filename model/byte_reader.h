#pragma once
// Bounds-checked little-endian reading of a byte block, whatever the host's byte order.
// Bytes past the end of the block are never read: the value keeps its earlier bytes there.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kyp {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  // Replaces the bytes of v, least significant first, with as many bytes as remain.
  template <class T>
  void Overlay(T& v) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T) && pos_ < bytes_.size(); ++i, ++pos_) {
      u = static_cast<U>(u & ~(static_cast<U>(0xFF) << (8 * i)));
      u = static_cast<U>(u | static_cast<U>(static_cast<U>(static_cast<unsigned char>(bytes_[pos_])) << (8 * i)));
    }
    v = static_cast<T>(u);
  }

  // Overlays consecutive values onto the elements of out.
  template <class T>
  void OverlayArray(std::vector<T>& out) {
    if constexpr (std::endian::native == std::endian::little) {
      // The file's byte order is the host's: whole elements in one copy, then a partial one.
      const std::size_t whole = std::min(out.size(), Remaining() / sizeof(T));
      if (whole > 0) std::memcpy(out.data(), bytes_.data() + pos_, whole * sizeof(T));
      pos_ += whole * sizeof(T);
      if (whole < out.size() && pos_ < bytes_.size()) Overlay(out[whole]);
      return;
    }
    for (T& v : out) {
      if (pos_ >= bytes_.size()) return;
      Overlay(v);
    }
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace kyp
