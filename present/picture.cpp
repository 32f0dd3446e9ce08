#include "present/picture.h"

#include <turbojpeg.h>

#include <algorithm>
#include <exception>

#include "files/file_lookup.h"

namespace kyp {
namespace {

class Decompressor {
 public:
  Decompressor() : handle_(tjInitDecompress()) {}
  ~Decompressor() {
    if (handle_ != nullptr) tjDestroy(handle_);
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
  tjhandle get() const { return handle_; }

 private:
  tjhandle handle_;
};

}  // namespace

RgbPicture DecodeJpeg(std::string_view bytes) {
  if (bytes.empty()) return {};
  Decompressor tj;
  if (tj.get() == nullptr) return {};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) return {};
  if (!AcceptablePictureSize(width, height)) return {};

  RgbPicture picture;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u);
  // A truncated file decodes with only a warning, the missing rows left grey: any report, a
  // warning included, means the picture is damaged.
  if (tjDecompress2(tj.get(), data, size, picture.Pixels.data(), width, 0, height, TJPF_RGB,
                    TJFLAG_STOPONWARNING) != 0)
    return {};
  return picture;
}

RgbPicture LoadPicture(const std::string& path) {
  try {
    const auto bytes = ReadDataloggerFile(path, kMaxPictureFileBytes);  // none when missing
    if (!bytes) return {};
    return DecodeJpeg(*bytes);
  } catch (const std::exception&) {  // unreadable or out of memory: shown as no picture
    return {};
  }
}

PictureRect FitPicture(int picture_width, int picture_height, int panel_width, int panel_height) {
  if (picture_width <= 0 || picture_height <= 0 || panel_width <= 0 || panel_height <= 0) return {};
  std::int64_t w = picture_width, h = picture_height;
  if (w > panel_width || h > panel_height) {
    // Compare the aspect ratios in integers; the limiting side fills the panel exactly.
    if (w * panel_height >= h * panel_width) {
      h = std::max<std::int64_t>(1, (h * panel_width + w / 2) / w);
      w = panel_width;
    } else {
      w = std::max<std::int64_t>(1, (w * panel_height + h / 2) / h);
      h = panel_height;
    }
  }
  return {static_cast<int>((panel_width - w) / 2), static_cast<int>((panel_height - h) / 2), static_cast<int>(w),
          static_cast<int>(h)};
}

}  // namespace kyp
