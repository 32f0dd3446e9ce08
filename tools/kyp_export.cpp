// kyp-export: the viewer's import and its fixed tables on the command line, printed as JSON or CSV.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "model/import.h"
#include "model/tipos.h"
#include "present/measure_table.h"
#include "tables/lista_standard.h"
#include "tools/checked_output.h"
#include "tools/export_json.h"
#include "tools/tables_json.h"

namespace {

constexpr const char* kUsage =
    "Usage: kyp-export --json FOLDER\n"
    "       kyp-export --csv [--decimal-comma] FOLDER\n"
    "       kyp-export --tables\n"
    "       kyp-export --help\n"
    "\n"
    "  --json FOLDER  import the datalogger in or at FOLDER (the folder named log, or the\n"
    "                 folder that holds it) and print the whole model as JSON on stdout\n"
    "  --csv FOLDER   import as --json does and print one row per measurement as CSV on stdout\n"
    "                 (UTF-8, RFC 4180): group, point, measurement and the value list's rows\n"
    "  --decimal-comma  with --csv: numbers with a decimal comma, fields separated by \";\"\n"
    "                 (for spreadsheets set to Italian or Spanish)\n"
    "  --tables       print the TV standards with their channel plans, the satellite local\n"
    "                 oscillators and the setting value lists as JSON on stdout (kHz)\n"
    "  --help         print this text\n"
    "\n"
    "Exit status: 0 done, 1 the import failed (the message is on stderr), 2 wrong call.\n";

int UsageError(const std::string& what) {
  std::cerr << "kyp-export: " << what << "\nTry 'kyp-export --help'.\n";
  return 2;
}

// Imports as the viewer does; false, with the message on stderr, when the import fails.
bool Import(kyp::Tdatalogger& datalogger, const char* folder) {
  try {
    kyp::ImportFolder(datalogger, folder);
    return true;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Every output is flushed and checked: a full disk must not pass for success.
  kyp::CheckedStdout out;
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return out.Finish(0);
  }
  if (argc < 2) return UsageError("missing option");
  const std::string_view option = argv[1];
  if (option == "--json") {
    if (argc != 3) return UsageError("--json takes exactly one FOLDER");
    kyp::Tdatalogger datalogger;
    if (!Import(datalogger, argv[2])) return 1;
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    kyp::WriteDataloggerJson(std::cout, datalogger, standards, oscillators);
    return out.Finish(0);
  }
  if (option == "--csv") {
    const bool comma = argc == 4 && std::string_view(argv[2]) == "--decimal-comma";
    if (argc != 3 && !comma) return UsageError("--csv takes [--decimal-comma] and one FOLDER");
    const char decimal = comma ? ',' : '.';
    kyp::Tdatalogger datalogger;
    if (!Import(datalogger, argv[argc - 1])) return 1;
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    kyp::WriteCsv(std::cout, kyp::BuildMeasureTable(datalogger, standards, oscillators, decimal), decimal);
    return out.Finish(0);
  }
  if (option == "--tables") {
    if (argc != 2) return UsageError("--tables takes no argument");
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    std::cout << kyp::DumpJson(kyp::TablesJson(standards, oscillators)) << "\n";
    return out.Finish(0);
  }
  return UsageError("unknown option '" + std::string(option) + "'");
}
