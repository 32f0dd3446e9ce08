// The report-definition reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/errors.h"
#include "report/report_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)kyp::report::ParseReportDefinition(std::string_view(reinterpret_cast<const char*>(data), size), "KYP.rav");
  } catch (const kyp::KypError&) {
    // A damaged definition: the reader's one message.
  }
  return 0;
}
