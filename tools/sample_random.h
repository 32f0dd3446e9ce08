#pragma once
// The sample generator's random numbers: a small xorshift generator, seeded through a mix of
// several numbers, so that every file of a tree draws its own reproducible stream.
#include <cstdint>

namespace kyp::sample {

class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint32_t Next();
  // Uniform in lo..hi, both included.
  int Between(int lo, int hi);

 private:
  std::uint64_t state_;
};
std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0, std::uint64_t d = 0);

}  // namespace kyp::sample
