#include "present/picture.h"

#include <algorithm>
#include <utility>

namespace kyp {
namespace {

// The picture scaled so that its limiting side equals the box's, centred.
PictureRect Scaled(std::int64_t w, std::int64_t h, int box_width, int box_height) {
  // Compare the aspect ratios in integers; the limiting side fills the box exactly.
  if (w * box_height >= h * box_width) {
    h = std::max<std::int64_t>(1, (h * box_width + w / 2) / w);
    w = box_width;
  } else {
    w = std::max<std::int64_t>(1, (w * box_height + h / 2) / h);
    h = box_height;
  }
  return {static_cast<int>((box_width - w) / 2), static_cast<int>((box_height - h) / 2), static_cast<int>(w),
          static_cast<int>(h)};
}

}  // namespace

RgbPicture Oriented(RgbPicture picture, int orientation) {
  if (orientation < 2 || orientation > 8 || picture.Empty()) return picture;
  const int w = picture.Width, h = picture.Height;
  const bool swapped = orientation >= 5;  // turned a quarter: width and height trade places
  RgbPicture out;
  out.Width = swapped ? h : w;
  out.Height = swapped ? w : h;
  out.Pixels.resize(picture.Pixels.size());
  for (int y = 0; y < out.Height; ++y) {
    for (int x = 0; x < out.Width; ++x) {
      int sx = x, sy = y;  // the stored pixel shown at (x, y)
      switch (orientation) {
        case 2: sx = w - 1 - x; break;                   // mirrored left to right
        case 3: sx = w - 1 - x; sy = h - 1 - y; break;   // upside down
        case 4: sy = h - 1 - y; break;                   // mirrored top to bottom
        case 5: sx = y; sy = x; break;                   // transposed
        case 6: sx = y; sy = h - 1 - x; break;           // turned a quarter clockwise to show
        case 7: sx = w - 1 - y; sy = h - 1 - x; break;   // transversed
        case 8: sx = w - 1 - y; sy = x; break;           // turned a quarter anticlockwise to show
        default: break;
      }
      out.Pixels[static_cast<std::size_t>(y) * out.Width + x] = picture.Pixels[static_cast<std::size_t>(sy) * w + sx];
    }
  }
  return out;
}

ShownPicture PictureToShow(PictureFile file) {
  ShownPicture shown;
  if (file.Read == PictureRead::Unreadable) shown.Unreadable = true;
  if (PictureReadable(file.Read)) shown.Picture = Oriented(std::move(file.Picture), file.Orientation);
  return shown;
}

ShownPicture LoadShownPicture(const std::string& path) { return PictureToShow(LoadPicture(path)); }

ShownPicture LoadShownPictureForBox(const std::string& path, int box_width, int box_height) {
  return PictureToShow(LoadPictureForBox(path, box_width, box_height));
}

PictureRect FitPicture(int picture_width, int picture_height, int panel_width, int panel_height) {
  if (picture_width <= 0 || picture_height <= 0 || panel_width <= 0 || panel_height <= 0) return {};
  if (picture_width <= panel_width && picture_height <= panel_height)
    return {(panel_width - picture_width) / 2, (panel_height - picture_height) / 2, picture_width, picture_height};
  return Scaled(picture_width, picture_height, panel_width, panel_height);
}

PictureRect FillPicture(int picture_width, int picture_height, int box_width, int box_height) {
  if (picture_width <= 0 || picture_height <= 0 || box_width <= 0 || box_height <= 0) return {};
  return Scaled(picture_width, picture_height, box_width, box_height);
}

}  // namespace kyp
