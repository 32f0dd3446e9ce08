// kyp-make-sample: writes the sample datalogger that ships in examples/log, or the same site's
// earlier visit that ships in examples/visita-2006/log.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/sample_writer.h"

namespace {

constexpr const char* kUsage =
    "Usage: kyp-make-sample [--earlier-visit] OUTDIR\n"
    "       kyp-make-sample --help\n"
    "\n"
    "  OUTDIR  folder that receives the sample as OUTDIR/log (three groups, programs and\n"
    "          measurements of all three bands, spectra, sync lines and pictures). OUTDIR/log\n"
    "          must not exist yet: nothing is ever overwritten. The output is the same on\n"
    "          every run, byte for byte.\n"
    "  --earlier-visit  write the same site as measured in March 2006 instead: some levels\n"
    "          elsewhere, one measurement not made yet, one made then but not since, a group\n"
    "          named in other letter case (kyp-export --compare compares the two)\n"
    "\n"
    "Exit status: 0 done, 1 the sample could not be written, 2 wrong call.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  const bool earlier = argc == 3 && std::string_view(argv[1]) == "--earlier-visit";
  const char* folder = argv[argc - 1];
  if ((argc != 2 && !earlier) || std::string_view(folder).empty() || folder[0] == '-') {
    std::cerr << "kyp-make-sample: expected [--earlier-visit] and one OUTDIR\nTry 'kyp-make-sample --help'.\n";
    return 2;
  }
  try {
    const auto options = earlier ? kyp::sample::EarlierVisitOptions() : kyp::sample::EmbeddedSampleOptions();
    const auto stats = kyp::sample::WriteDatalogger(folder, options);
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
