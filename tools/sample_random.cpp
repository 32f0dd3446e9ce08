#include "tools/sample_random.h"

#include <initializer_list>

namespace kyp::sample {

std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t v : {a, b, c, d}) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
  }
  return h;
}

Rng::Rng(std::uint64_t seed) : state_(MixSeed(seed, 0x5A17) | 1u) {}

std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return static_cast<std::uint32_t>(state_ >> 32);
}

int Rng::Between(int lo, int hi) {
  const std::uint32_t range = static_cast<std::uint32_t>(hi - lo) + 1u;
  return lo + static_cast<int>(Next() % range);
}

}  // namespace kyp::sample
