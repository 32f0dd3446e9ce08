// kyp-export: the viewer's import and its fixed tables on the command line, printed as JSON.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "model/import.h"
#include "model/tipos.h"
#include "tables/lista_standard.h"
#include "tools/export_json.h"
#include "tools/tables_json.h"

namespace {

constexpr const char* kUsage =
    "Usage: kyp-export --json FOLDER\n"
    "       kyp-export --tables\n"
    "       kyp-export --help\n"
    "\n"
    "  --json FOLDER  import the datalogger in or at FOLDER (the folder named log, or the\n"
    "                 folder that holds it) and print the whole model as JSON on stdout\n"
    "  --tables       print the TV standards with their channel plans, the satellite local\n"
    "                 oscillators and the setting value lists as JSON on stdout (kHz)\n"
    "  --help         print this text\n"
    "\n"
    "Exit status: 0 done, 1 the import failed (the message is on stderr), 2 wrong call.\n";

int UsageError(const std::string& what) {
  std::cerr << "kyp-export: " << what << "\nTry 'kyp-export --help'.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc < 2) return UsageError("missing option");
  const std::string_view option = argv[1];
  if (option == "--json") {
    if (argc != 3) return UsageError("--json takes exactly one FOLDER");
    kyp::Tdatalogger datalogger;
    try {
      kyp::ImportFolder(datalogger, argv[2]);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
    std::cout << kyp::DumpJson(kyp::DataloggerJson(datalogger)) << "\n";
    return std::cout ? 0 : 1;
  }
  if (option == "--tables") {
    if (argc != 2) return UsageError("--tables takes no argument");
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    std::cout << kyp::DumpJson(kyp::TablesJson(standards, oscillators)) << "\n";
    return std::cout ? 0 : 1;
  }
  return UsageError("unknown option '" + std::string(option) + "'");
}
