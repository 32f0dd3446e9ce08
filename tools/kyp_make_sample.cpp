// kyp-make-sample: writes the sample datalogger that ships in examples/log.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/sample_writer.h"

namespace {

constexpr const char* kUsage =
    "Usage: kyp-make-sample OUTDIR\n"
    "       kyp-make-sample --help\n"
    "\n"
    "  OUTDIR  folder that receives the sample as OUTDIR/log (three groups, programs and\n"
    "          measurements of all three bands, spectra, sync lines and pictures). OUTDIR/log\n"
    "          must not exist yet: nothing is ever overwritten. The output is the same on\n"
    "          every run, byte for byte.\n"
    "\n"
    "Exit status: 0 done, 1 the sample could not be written, 2 wrong call.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 2 || std::string_view(argv[1]).empty() || argv[1][0] == '-') {
    std::cerr << "kyp-make-sample: expected one OUTDIR\nTry 'kyp-make-sample --help'.\n";
    return 2;
  }
  try {
    const auto stats = kyp::sample::WriteDatalogger(argv[1], kyp::sample::EmbeddedSampleOptions());
    std::cout << "wrote " << stats.files << " files (" << stats.bytes << " bytes) in " << stats.folders
              << " folders: " << stats.programs << " programs, " << stats.measurements << " measurements, "
              << stats.spectra << " spectra, " << stats.sync_lines << " sync lines, " << stats.pictures
              << " pictures\n";
  } catch (const std::exception& e) {
    std::cerr << "kyp-make-sample: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
