// The picture decode, whole and at the scale of the report's box.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)kyp::DecodeJpeg(bytes);
  (void)kyp::DecodeJpegForBox(bytes, 241, 181);
  return 0;
}
