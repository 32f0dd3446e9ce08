#include "model/picture_file.h"

#include <turbojpeg.h>

#include <bit>
#include <cstring>
#include <exception>
#include <utility>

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

std::uint8_t Byte(std::string_view b, std::size_t at) { return static_cast<std::uint8_t>(b[at]); }

// What the segments before the first scan say.
struct JpegMarkers {
  bool Adobe = false;        // an Adobe APP14 segment: CMYK is stored inverted
  int Orientation = 1;
  bool ScanData = false;     // a start of scan followed by coded data
};

JpegMarkers ReadMarkers(std::string_view b) {
  JpegMarkers m;
  bool exif_seen = false;
  if (b.size() < 2 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return m;
  std::size_t i = 2;
  while (i + 4 <= b.size() && Byte(b, i) == 0xFF) {
    const std::uint8_t marker = Byte(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD9) break;  // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length follows
      i += 2;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(Byte(b, i + 2)) << 8 | Byte(b, i + 3);
    if (length < 2 || i + 2 + length > b.size()) break;
    const std::string_view segment = b.substr(i + 4, length - 2);
    if (marker == 0xDA) {
      m.ScanData = i + 2 + length < b.size();
      break;
    }
    if (marker == 0xE1 && !exif_seen && segment.starts_with(std::string_view("Exif\0\0", 6))) {
      exif_seen = true;
      m.Orientation = ExifOrientation(segment.substr(6));
    }
    if (marker == 0xEE && segment.starts_with("Adobe")) m.Adobe = true;
    i += 2 + length;
  }
  return m;
}

// The TurboJPEG layout of a native 32-bit 0xFFRRGGBB word: with the filler set to 0xFF.
constexpr int kNativeRgb32 = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

// Adobe's CMYK (and the CMYK of its YCCK) holds 255 for no ink; plain CMYK holds 0. In place,
// each pixel's four bytes becoming its word.
void CmykToRgb(std::vector<std::uint32_t>& pixels, bool inverted) {
  for (std::uint32_t& pixel : pixels) {
    std::uint8_t cmyk[4];
    std::memcpy(cmyk, &pixel, 4);
    unsigned v[4];
    for (int c = 0; c < 4; ++c) v[c] = inverted ? cmyk[c] : 255u - cmyk[c];
    std::uint32_t rgb = 0xFF000000u;
    for (int c = 0; c < 3; ++c) rgb |= ((v[c] * v[3] + 127) / 255) << (16 - 8 * c);
    pixel = rgb;
  }
}

// The box a decode has to cover: whole size, an eighth, or room for a fitted picture.
struct Target {
  enum class Kind { Whole, Eighth, Box } kind = Kind::Whole;
  int box_width = 0;
  int box_height = 0;
};

PictureFile Decode(std::string_view bytes, const Target& target) {
  PictureFile out;
  out.Read = PictureRead::Unreadable;
  if (bytes.empty()) return out;
  Decompressor tj;
  if (tj.get() == nullptr) return out;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) return out;
  if (!AcceptablePictureSize(width, height)) return out;
  // Without coded data there is nothing to show but grey.
  const JpegMarkers markers = ReadMarkers(bytes);
  if (!markers.ScanData) return out;
  PictureScale scale;
  if (target.kind == Target::Kind::Eighth) scale = {1, 8};
  if (target.kind == Target::Kind::Box)
    scale = ScaleForBox(width, height, markers.Orientation, target.box_width, target.box_height);
  if (scale.Num != scale.Denom) {
    const tjscalingfactor factor{scale.Num, scale.Denom};
    width = TJSCALED(width, factor);
    height = TJSCALED(height, factor);
  }
  const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;  // these decode to CMYK only
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Grey where the decoder stops early without filling the rest itself. The words are decoded
  // into straight, so that the view needs no pass of its own over them.
  std::vector<std::uint32_t> decoded(pixels, cmyk ? 0x80808080u : 0xFF808080u);
  const int rc = tjDecompress2(tj.get(), data, size, reinterpret_cast<unsigned char*>(decoded.data()), width,
                               width * 4, height, cmyk ? TJPF_CMYK : kNativeRgb32, 0);
  // A truncated or corrupt file decodes with a warning up to the damage, the rest grey.
  if (rc != 0 && tjGetErrorCode(tj.get()) != TJERR_WARNING) return out;
  out.Read = rc == 0 ? PictureRead::Whole : PictureRead::Damaged;
  out.Orientation = markers.Orientation;
  out.Picture.Width = width;
  out.Picture.Height = height;
  if (cmyk) CmykToRgb(decoded, markers.Adobe);
  out.Picture.Pixels = std::move(decoded);
  return out;
}

PictureFile Load(const std::string& path, const Target& target) {
  try {
    const auto bytes = ReadDataloggerFile(path, kMaxPictureFileBytes);  // none when missing
    if (!bytes) return {};
    return Decode(*bytes, target);
  } catch (const std::exception&) {  // unreadable, or out of memory
    PictureFile out;
    out.Read = PictureRead::Unreadable;
    return out;
  }
}

}  // namespace

int ExifOrientation(std::string_view tiff) {
  if (tiff.size() < 8) return 1;
  const bool little = tiff.starts_with("II");
  if (!little && !tiff.starts_with("MM")) return 1;
  auto u16 = [&](std::size_t at) -> unsigned {
    return little ? Byte(tiff, at) | Byte(tiff, at + 1) << 8 : Byte(tiff, at) << 8 | Byte(tiff, at + 1);
  };
  auto u32 = [&](std::size_t at) -> std::size_t {
    return little ? u16(at) | static_cast<std::size_t>(u16(at + 2)) << 16
                  : static_cast<std::size_t>(u16(at)) << 16 | u16(at + 2);
  };
  if (u16(2) != 42) return 1;
  const std::size_t ifd = u32(4);
  if (ifd > tiff.size() - 2) return 1;
  const unsigned entries = u16(ifd);
  for (unsigned k = 0; k < entries; ++k) {
    const std::size_t e = ifd + 2 + 12u * k;
    if (e > tiff.size() - 12) break;
    constexpr unsigned kOrientationTag = 0x0112, kShort = 3;
    if (u16(e) != kOrientationTag) continue;
    const unsigned value = u16(e + 8);
    return u16(e + 2) == kShort && value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

PictureScale ScaleForBox(int width, int height, int orientation, int box_width, int box_height) {
  if (width <= 0 || height <= 0 || box_width <= 0 || box_height <= 0) return {};
  if (orientation >= 5 && orientation <= 8) std::swap(box_width, box_height);
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  PictureScale best;
  for (int i = 0; factors != nullptr && i < count; ++i) {
    const tjscalingfactor f = factors[i];
    // Only down: above whole size the decoder would enlarge where the painter does it better.
    if (f.num > f.denom) continue;
    if (TJSCALED(width, f) < box_width && TJSCALED(height, f) < box_height) continue;
    if (static_cast<long>(f.num) * best.Denom < static_cast<long>(best.Num) * f.denom) best = {f.num, f.denom};
  }
  return best;
}

PictureFile DecodeJpeg(std::string_view bytes) { return Decode(bytes, {}); }

PictureFile DecodeJpegForBox(std::string_view bytes, int box_width, int box_height) {
  return Decode(bytes, {Target::Kind::Box, box_width, box_height});
}

PictureFile LoadPicture(const std::string& path) { return Load(path, {}); }

PictureFile LoadPictureForBox(const std::string& path, int box_width, int box_height) {
  return Load(path, {Target::Kind::Box, box_width, box_height});
}

PictureRead ProbePicture(const std::string& path) { return Load(path, {Target::Kind::Eighth}).Read; }

}  // namespace kyp
