// The whole import, and the export, over a small tree written from the input: the system file,
// a group's options, a program, and a measurement with its companions.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "files/errors.h"
#include "fuzz/fuzz_support.h"
#include "model/import.h"
#include "model/tipos.h"
#include "present/measure_context.h"
#include "tables/lista_standard.h"
#include "tools/export_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kyp::fuzz::SplitParts(data, size, 6);
  const auto card = kyp::fuzz::ScratchFolder() / "card";
  const auto group = card / "log" / "G1";
  kyp::fuzz::WriteFile(card / "log" / "s.txt", parts[0]);
  kyp::fuzz::WriteFile(group / "G1.grp", parts[1]);
  kyp::fuzz::WriteFile(group / "prog" / "P1.prg", parts[2]);
  kyp::fuzz::WriteFile(group / "meas" / "P1" / "M1.mes", parts[3]);
  kyp::fuzz::WriteFile(group / "meas" / "P1" / "M1.spc", parts[4]);
  kyp::fuzz::WriteFile(group / "meas" / "P1" / "M1.vid", parts[5]);
  kyp::Tdatalogger datalogger;
  try {
    kyp::ImportFolder(datalogger, card.string());
  } catch (const kyp::KypError&) {
    // One clear message; the partial model is still exported below.
  }
  static const kyp::TlistaStandard standards;
  static const kyp::TListaOscLocalFI oscillators{};
  std::ostringstream out;
  kyp::WriteDataloggerJson(out, datalogger, kyp::MeasureContext{standards, oscillators});
  return 0;
}
