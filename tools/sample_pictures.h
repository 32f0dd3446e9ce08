#pragma once
// The pictures of a synthetic measurement, as JPEG.
#include <cstdint>
#include <vector>

namespace kyp::sample {

// TestPattern: colour bars, grey steps, a circle and a box placed by variant; flat areas that
// compress and decode unusually well. Scene: gradients, soft shapes and fine grain, which
// compress like the meter's pictures of a screen (about 40-100 KB at 640 x 480, quality 85-90).
enum class PictureStyle { TestPattern, Scene };
// The picture as JPEG. Throws std::runtime_error when the encoder fails.
std::vector<std::uint8_t> PictureJpeg(int width, int height, int quality, int variant,
                                      PictureStyle style = PictureStyle::TestPattern);

}  // namespace kyp::sample
