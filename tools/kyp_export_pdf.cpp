// kyp-export-pdf: the program kyp-export starts for --pdf, with the same arguments. The report
// needs the toolkit; in a program of its own, --json and --csv start without loading it.
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "present/measure_context.h"
#include "tables/lista_standard.h"
#include "tools/export_pdf.h"
#include "tools/import_options.h"
#include "tools/limit_options.h"

int main(int argc, char** argv) {
  kyp::LimitOptions limit_options;
  try {
    argc = kyp::TakeLimitOptions(argc, argv, limit_options);
  } catch (const std::invalid_argument& e) {
    std::cerr << "kyp-export: " << e.what() << "\nTry 'kyp-export --help'.\n";
    return 2;
  }
  bool keep_going = false;
  argc = kyp::TakeKeepGoing(argc, argv, keep_going);
  if (argc < 2 || std::string_view(argv[1]) != "--pdf") {
    std::cerr << "kyp-export-pdf: started by kyp-export --pdf; see 'kyp-export --help'.\n";
    return 2;
  }
  const kyp::TlistaStandard standards;
  const kyp::TListaOscLocalFI oscillators{};
  return kyp::report::RunPdfExport(argc, argv, std::vector<std::string>(argv + 2, argv + argc), limit_options,
                                   kyp::MeasureContext{standards, oscillators}, keep_going);
}
