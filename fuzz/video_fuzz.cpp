// The .vid reader and the sync line computed from what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/tipos.h"
#include "present/sync_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = kyp::fuzz::WriteFile(kyp::fuzz::ScratchFolder() / "M1.vid",
                                         std::string_view(reinterpret_cast<const char*>(data), size));
  kyp::Tmedida m(nullptr);
  m.LoadVideo(path);
  (void)kyp::BuildSyncLine(m.VideoHeader, m.VideoData);
  return 0;
}
