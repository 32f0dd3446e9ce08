// The .spc reader and the chart computed from what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/tipos.h"
#include "present/spectrum.h"
#include "tables/lista_standard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = kyp::fuzz::WriteFile(kyp::fuzz::ScratchFolder() / "M1.spc",
                                         std::string_view(reinterpret_cast<const char*>(data), size));
  kyp::Tmedida m(nullptr);
  m.LoadSpectrum(path);
  static const kyp::TListaOscLocalFI oscillators{};
  (void)kyp::BuildSpectrum(m, oscillators);
  return 0;
}
