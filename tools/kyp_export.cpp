// kyp-export: the viewer's import and its fixed tables on the command line, printed as JSON or CSV.
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/import.h"
#include "model/tipos.h"
#include "present/limits.h"
#include "present/measure_context.h"
#include "present/data_table.h"
#include "present/measure_table.h"
#include "report/data_export.h"
#include "tables/lista_standard.h"
#include "tools/checked_output.h"
#include "tools/compare_export.h"
#include "tools/export_json.h"
#include "tools/import_options.h"
#include "tools/limit_options.h"
#include "tools/tables_json.h"
#ifdef KYP_EXPORT_PDF
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#endif

namespace {

constexpr const char* kUsage =
    "Usage: kyp-export --json [--keep-going] [LIMITS] FOLDER\n"
    "       kyp-export --csv [--text] [--decimal-comma] [--bom] [--keep-going] [LIMITS] FOLDER\n"
    "       kyp-export --xlsx OUT.xlsx [--keep-going] [LIMITS] FOLDER\n"
    "       kyp-export --pdf OUT.pdf [--group NAME]... [--line TEXT]... [--definition FILE] [--keep-going]\n"
    "                  [LIMITS] FOLDER\n"
    "       kyp-export --compare --json|--csv [--text] [--decimal-comma] [--bom] [--threshold DB]\n"
    "                  [--keep-going] [LIMITS] BEFORE TODAY\n"
    "       kyp-export --tables\n"
    "       kyp-export --help\n"
    "\n"
    "  --json FOLDER  import the datalogger in or at FOLDER (the folder named log, or the\n"
    "                 folder that holds it) and print the whole model as JSON on stdout\n"
    "  --csv FOLDER   import as --json does and print one row per measurement as CSV on stdout\n"
    "                 (UTF-8, RFC 4180): group, point, measurement and the value list's rows as\n"
    "                 data: each quantity a bare number with its unit in the column name\n"
    "                 (\"Livello (dBuV)\"), the date in ISO 8601, a value not measured empty\n"
    "  --text         with --csv: the value list's texts instead (\"52.30 dBuV\"), as shown\n"
    "  --decimal-comma  with --csv: numbers with a decimal comma, fields separated by \";\"\n"
    "                 (for spreadsheets set to Italian or Spanish)\n"
    "  --bom          with --csv: a UTF-8 byte-order mark first (for spreadsheets that need it)\n"
    "  --xlsx OUT.xlsx FOLDER  import as --json does and write an Excel workbook: sheet \"Misure\"\n"
    "                 with the columns of --csv as numeric and date cells, \"Spettri\" with every\n"
    "                 point of each spectrum, \"Limiti\" with the set judged by\n"
    "  --pdf OUT.pdf FOLDER  import as --json does and write the viewer's report as PDF:\n"
    "                 the measurements of the named groups (every group with measurements when\n"
    "                 none is named), up to eight header lines, the layout of FILE (default:\n"
    "                 the first KYP.rav beside kyp-export, in $XDG_DATA_HOME/kyp (else\n"
    "                 ~/.local/share/kyp), in ../share/kyp from kyp-export's folder, in each\n"
    "                 $XDG_DATA_DIRS/kyp (else /usr/local/share/kyp, /usr/share/kyp))\n"
    "  --compare BEFORE TODAY  import two visits of a site (two folders as --json takes them) and\n"
    "                 match their measurements by what was measured: group and point names (letter\n"
    "                 case ignored), band, carrier type, frequency within 0.1 MHz, on satellite\n"
    "                 the polarisation and the LNB band; of repeats, the newest of each visit\n"
    "    --json       print the pairs with both visits' values, the differences (dB; BerAfter:\n"
    "                 the power of ten of today / before), both verdicts and the marks, the\n"
    "                 measurements only one visit holds, the threshold and the limit set\n"
    "    --csv        print one row per pair, then the lone measurements (\"solo oggi\",\n"
    "                 \"solo prima\"), as data; --text, --decimal-comma and --bom as for --csv FOLDER\n"
    "    --threshold DB  mark a level that moved by DB or more (default 3)\n"
    "  --tables       print the TV standards with their channel plans, the satellite local\n"
    "                 oscillators and the setting value lists as JSON on stdout (kHz)\n"
    "  --help         print this text\n"
    "\n"
    "LIMITS, with --json, --csv, --xlsx, --pdf and --compare: each measurement is judged against a\n"
    "limit set; --json adds its \"Verdict\", --csv and --xlsx a last column \"Esito\" (PASS, FAIL,\n"
    "or empty when nothing was judged), --pdf the HI/LO marks, the verdicts and the report's\n"
    "conclusion, --compare both visits' verdicts\n"
    "  --limits FILE     the sets of FILE (default: ~/.config/kyp/limits.json when it exists,\n"
    "                    else the shipped sets)\n"
    "  --limit-set NAME  the set NAME (default: \"Generale\", or the file's first set)\n"
    "  --no-limits       judge nothing\n"
    "  --fail-on-limits  exit with status 3 when a measurement fails (--pdf: a reported one;\n"
    "                    --compare: when a verdict turned to FAIL)\n"
    "\n"
    "  --keep-going   with --json, --csv, --xlsx, --pdf and --compare: a damaged file (a value out\n"
    "                 of range, a file that cannot be read) is left out with a message on stderr\n"
    "                 and everything else is written; without it such a file fails the import. A\n"
    "                 group folder whose name is too long or repeats another's in other letter\n"
    "                 case is left out in both cases, with a warning on stderr\n"
    "\n"
    "Exit status: 0 done, 1 the import, the limits file, the workbook or the report failed (the\n"
    "message is on stderr), 2 wrong call, 3 a measurement fails its limits (with --fail-on-limits),\n"
    "4 with --keep-going something was left out (and no measurement fails its limits).\n";

int UsageError(const std::string& what) {
  std::cerr << "kyp-export: " << what << "\nTry 'kyp-export --help'.\n";
  return 2;
}

// The set the options name; false, with the message on stderr, when it cannot be read.
bool LoadLimits(const kyp::LimitOptions& options, std::optional<kyp::LimitSet>& set) {
  try {
    set = kyp::ChosenLimitSet(options);
    return true;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return false;
  }
}

struct CsvOptions {
  bool text = false;
  bool bom = false;
  char decimal = '.';
  const char* folder = nullptr;
};

// The words after "--csv": its flags in any order and exactly one FOLDER; false otherwise.
bool TakeCsvOptions(int argc, char** argv, CsvOptions& csv) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--text") {
      csv.text = true;
    } else if (word == "--bom") {
      csv.bom = true;
    } else if (word == "--decimal-comma") {
      csv.decimal = ',';
    } else if (csv.folder == nullptr && !word.starts_with("--")) {
      csv.folder = argv[i];
    } else {
      return false;
    }
  }
  return csv.folder != nullptr;
}

// 0, or 3 when told to fail on limits and a measurement failed.
int LimitsStatus(const kyp::LimitOptions& options, bool any_fails) {
  return options.FailOnLimits && any_fails ? kyp::kLimitsFailedStatus : 0;
}

#ifdef KYP_EXPORT_PDF
// Runs kyp-export-pdf, beside this program, in its place with the same arguments; returns only
// when it cannot be started.
int RunPdfProgram(const std::vector<char*>& arguments) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string program = ((ec ? std::filesystem::path(arguments[0]) : self).parent_path() / "kyp-export-pdf").string();
  std::vector<char*> argv = arguments;
  argv[0] = const_cast<char*>(program.c_str());
  ::execv(program.c_str(), argv.data());
  std::cerr << "kyp-export: cannot start " << program << ": " << std::strerror(errno) << "\n";
  return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Every output is flushed and checked: a full disk must not pass for success.
  kyp::CheckedStdout out;
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return out.Finish(0);
  }
  // The words as given, for kyp-export-pdf: the limit options are taken out of argv below.
  const std::vector<char*> arguments(argv, argv + argc + 1);
  kyp::LimitOptions limit_options;
  try {
    argc = kyp::TakeLimitOptions(argc, argv, limit_options);
  } catch (const std::invalid_argument& e) {
    return UsageError(e.what());
  }
  bool keep_going = false;
  argc = kyp::TakeKeepGoing(argc, argv, keep_going);
  if (argc < 2) return UsageError("missing option");
  const std::string_view option = argv[1];
  // The meter's tables, built once for whichever mode runs.
  const kyp::TlistaStandard standards;
  const kyp::TListaOscLocalFI oscillators{};
  const kyp::MeasureContext tables{standards, oscillators};
  if (option == "--json") {
    if (argc != 3) return UsageError("--json takes exactly one FOLDER");
    std::optional<kyp::LimitSet> limits;
    if (!LoadLimits(limit_options, limits)) return 1;
    kyp::Tdatalogger datalogger;
    const kyp::ExportImport import = kyp::ImportForExport(datalogger, argv[2], keep_going, std::cerr);
    if (!import.Usable) return 1;
    const kyp::MeasureContext context{standards, oscillators, limits ? &*limits : nullptr};
    const bool any_fails = kyp::WriteDataloggerJson(std::cout, datalogger, context);
    return out.Finish(kyp::ExportStatus(LimitsStatus(limit_options, any_fails), keep_going, import));
  }
  if (option == "--csv") {
    CsvOptions csv;
    if (!TakeCsvOptions(argc, argv, csv)) return UsageError("--csv takes [--text] [--decimal-comma] [--bom] and one FOLDER");
    std::optional<kyp::LimitSet> limits;
    if (!LoadLimits(limit_options, limits)) return 1;
    kyp::Tdatalogger datalogger;
    const kyp::ExportImport import = kyp::ImportForExport(datalogger, csv.folder, keep_going, std::cerr);
    if (!import.Usable) return 1;
    const kyp::MeasureContext context{standards, oscillators, limits ? &*limits : nullptr, csv.decimal};
    bool any_fails = false;
    if (csv.text) {
      if (csv.bom) std::cout << kyp::kUtf8Bom;
      const kyp::MeasureTable table = kyp::BuildMeasureTable(datalogger, context);
      kyp::WriteCsv(std::cout, table, csv.decimal);
      any_fails = table.AnyFails();
    } else {
      const kyp::DataTable table = kyp::BuildDataTable(datalogger, context);
      kyp::WriteDataCsv(std::cout, table, csv.decimal, csv.bom);
      any_fails = table.AnyFails();
    }
    return out.Finish(kyp::ExportStatus(LimitsStatus(limit_options, any_fails), keep_going, import));
  }
  if (option == "--xlsx") {
    if (argc != 4) return UsageError("--xlsx takes one OUT.xlsx and one FOLDER");
    std::optional<kyp::LimitSet> limits;
    if (!LoadLimits(limit_options, limits)) return 1;
    kyp::Tdatalogger datalogger;
    const kyp::ExportImport import = kyp::ImportForExport(datalogger, argv[3], keep_going, std::cerr);
    if (!import.Usable) return 1;
    const kyp::MeasureContext context{standards, oscillators, limits ? &*limits : nullptr};
    const kyp::DataTable table = kyp::BuildDataTable(datalogger, context);
    try {
      kyp::WriteWorkbook(argv[2], datalogger, table, context);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return out.Finish(1);
    }
    return out.Finish(kyp::ExportStatus(LimitsStatus(limit_options, table.AnyFails()), keep_going, import));
  }
#ifdef KYP_EXPORT_PDF
  // The report needs the toolkit: a program of its own, so that the other commands start
  // without loading it.
  if (option == "--pdf") return RunPdfProgram(arguments);
#endif
  if (option == "--compare") return out.Finish(kyp::RunCompareExport(argc, argv, limit_options, keep_going, tables));
  if (option == "--tables") {
    if (argc != 2) return UsageError("--tables takes no argument");
    std::cout << kyp::DumpJson(kyp::TablesJson(tables)) << "\n";
    return out.Finish(0);
  }
  return UsageError("unknown option '" + std::string(option) + "'");
}
