#include "tools/sample_pictures.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "tools/sample_random.h"

namespace kyp::sample {
namespace {

std::vector<std::uint8_t> EncodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality) {
  tjhandle tj = tjInitCompress();
  if (tj == nullptr) throw std::runtime_error("cannot start the JPEG encoder");
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // The accurate integer DCT gives the same bytes with or without the SIMD code paths.
  const int rc = tjCompress2(tj, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, quality,
                             TJFLAG_ACCURATEDCT);
  if (rc != 0) {
    const std::string why = tjGetErrorStr2(tj);
    tjFree(jpeg);
    tjDestroy(tj);
    throw std::runtime_error("JPEG encoding failed: " + why);
  }
  std::vector<std::uint8_t> out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  return out;
}

// A camera-like frame: a sky-to-ground gradient, soft round shapes lit from one side, and
// fine grain on every pixel. Integer arithmetic only, so the bytes never vary.
std::vector<std::uint8_t> SceneRgb(int width, int height, int variant) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  Rng rng(MixSeed(0x5CE7E, static_cast<std::uint64_t>(variant)));
  struct Blob {
    int cx, cy, r, red, green, blue;
  };
  std::vector<Blob> blobs;
  for (int i = 0; i < 7; ++i)
    blobs.push_back({rng.Between(0, width - 1), rng.Between(0, height - 1),
                     std::max(2, rng.Between(height / 10, height / 3)), rng.Between(40, 230), rng.Between(40, 230),
                     rng.Between(40, 230)});
  const int horizon = height * 11 / 20;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int r = 0, g = 0, b = 0;
      if (y < horizon) {  // deep blue above, pale at the horizon
        const int t = y * 256 / std::max(1, horizon);
        r = 60 + t * 140 / 256;
        g = 90 + t * 120 / 256;
        b = 180 + t * 60 / 256;
      } else {  // green-brown ground, darker towards the bottom, with a slow ripple
        const int t = (y - horizon) * 256 / std::max(1, height - horizon);
        const int ripple = ((x * 7 + y * 3) % 97) - 48;
        r = 110 - t * 50 / 256 + ripple / 6;
        g = 120 - t * 40 / 256 + ripple / 5;
        b = 60 - t * 20 / 256;
      }
      for (const Blob& o : blobs) {
        const int dx = x - o.cx, dy = y - o.cy;
        const int d2 = dx * dx + dy * dy, r2 = o.r * o.r;
        if (d2 >= r2) continue;
        const int shade = 160 + (-dx - dy) * 64 / o.r;  // lit from the upper left
        const int a = std::min(256, (r2 - d2) * 1024 / r2);  // soft rim
        r = (r * (256 - a) + o.red * shade / 192 * a) / 256;
        g = (g * (256 - a) + o.green * shade / 192 * a) / 256;
        b = (b * (256 - a) + o.blue * shade / 192 * a) / 256;
      }
      const int grain = rng.Between(-7, 7);
      std::uint8_t* p =
          &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
      p[0] = static_cast<std::uint8_t>(std::clamp(r + grain, 0, 255));
      p[1] = static_cast<std::uint8_t>(std::clamp(g + grain + rng.Between(-2, 2), 0, 255));
      p[2] = static_cast<std::uint8_t>(std::clamp(b + grain, 0, 255));
    }
  }
  return rgb;
}

}  // namespace

std::vector<std::uint8_t> PictureJpeg(int width, int height, int quality, int variant, PictureStyle style) {
  if (width <= 0 || height <= 0) throw std::runtime_error("picture size must be positive");
  if (style == PictureStyle::Scene) return EncodeJpeg(SceneRgb(width, height, variant), width, height, quality);
  static constexpr std::uint8_t kBars[8][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                               {191, 0, 191},   {191, 0, 0},   {0, 0, 191},   {0, 0, 0}};
  const int v = variant < 0 ? -variant : variant;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  auto put = [&](int x, int y, int r, int g, int b) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(g);
    p[2] = static_cast<std::uint8_t>(b);
  };
  const int bars_end = height * 2 / 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (y < bars_end) {
        const auto& c = kBars[static_cast<std::size_t>((x * 8 / width + v) % 8)];
        put(x, y, c[0], c[1], c[2]);
      } else {
        const int grey = (x * 6 / width) * 255 / 5;  // six grey steps, black to white
        put(x, y, grey, grey, grey);
      }
    }
  }
  // A filled circle with a black ring, moved and recoloured by variant.
  const int r = std::max(2, height / 6 + v % 5);
  const int cx = (width / 4 + v * 37) % width;
  const int cy = height / 6 + (v * 23) % std::max(1, height / 2);
  const auto& fill = kBars[static_cast<std::size_t>((v * 3 + 1) % 7)];
  for (int y = cy - r - 2; y <= cy + r + 2; ++y) {
    for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 <= r * r) put(x, y, fill[0], fill[1], fill[2]);
      else if (d2 <= (r + 2) * (r + 2)) put(x, y, 16, 16, 16);
    }
  }
  // A white box with a dark frame elsewhere.
  const int bw = std::max(3, width / 8), bh = std::max(3, height / 8);
  const int bx = (width * 3 / 4 - v * 19 % std::max(1, width / 2) + width) % width;
  const int by = (height / 2 + v * 11) % std::max(1, height - bh);
  for (int y = by; y < by + bh; ++y)
    for (int x = bx; x < bx + bw; ++x) {
      const bool frame = y == by || y == by + bh - 1 || x == bx || x == bx + bw - 1;
      put(x, y, frame ? 32 : 235, frame ? 32 : 235, frame ? 32 : 235);
    }
  // The variant's number in binary along the bottom edge, one square per bit.
  const int cell = std::max(1, width / 20);
  for (int bit = 0; bit < 8; ++bit) {
    const bool on = ((v >> bit) & 1) != 0;
    for (int y = height - cell - 1; y < height - 1; ++y)
      for (int x = 1 + bit * (cell + 1); x < 1 + bit * (cell + 1) + cell; ++x)
        put(x, y, on ? 255 : 0, on ? 64 : 0, on ? 0 : 0);
  }

  return EncodeJpeg(rgb, width, height, quality);
}

}  // namespace kyp::sample
