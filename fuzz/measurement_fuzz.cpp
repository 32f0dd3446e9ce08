// A measurement with its companions: the input holds M1.mes, M1.spc and M1.vid.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "files/errors.h"
#include "fuzz/fuzz_support.h"
#include "model/tipos.h"
#include "present/measure_context.h"
#include "tables/lista_standard.h"
#include "tools/export_json.h"
#include "tools/json_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kyp::fuzz::SplitParts(data, size, 3);
  const auto& dir = kyp::fuzz::ScratchFolder();
  const auto mes = kyp::fuzz::WriteFile(dir / "M1.mes", parts[0]);
  kyp::fuzz::WriteFile(dir / "M1.spc", parts[1]);
  kyp::fuzz::WriteFile(dir / "M1.vid", parts[2]);
  kyp::Tmedida m(nullptr);
  try {
    m.LoadFromFile(mes);
  } catch (const kyp::KypError&) {
    return 0;
  }
  static const kyp::TlistaStandard standards;
  static const kyp::TListaOscLocalFI oscillators{};
  std::ostringstream out;
  {
    kyp::JsonWriter w(out);
    kyp::WriteMeasurementJson(w, m, kyp::MeasureContext{standards, oscillators});
  }
  // The text is written piece by piece: whatever the input, it must read back as JSON.
  if (!nlohmann::json::accept(out.str())) __builtin_trap();
  return 0;
}
