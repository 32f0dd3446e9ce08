#pragma once
// How well a text stands out from its background: the contrast ratio of two colours, 1 (none)
// to 21 (black on white), by the relative luminance of sRGB colours. The read-only panels are
// checked against it.
#include <cstdint>

namespace kyp {

struct Rgb {
  std::uint8_t R = 0, G = 0, B = 0;
};

// 0 (black) to 1 (white).
double RelativeLuminance(Rgb c);
// The lighter luminance plus 0.05 over the darker plus 0.05; the same either way round.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace kyp
