// The settings reader and the program fields read from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/errors.h"
#include "model/ini_file.h"
#include "model/tipos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kyp::IniFile ini("fuzz.mes", std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& section : ini.SectionNames()) (void)ini.ReadInteger(section, "Band", 0);
  kyp::Tmedida m(nullptr);
  try {
    m.LoadFromIni(&ini);
  } catch (const kyp::KypError&) {
    // A value outside its field: the reader's one message.
  }
  (void)m.LevelValue();
  (void)m.ErrorsValue();
  return 0;
}
