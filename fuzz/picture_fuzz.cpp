// The picture decode.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kyp::DecodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
