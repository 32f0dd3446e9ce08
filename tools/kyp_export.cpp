// kyp-export: the viewer's import and its fixed tables on the command line, printed as JSON or CSV.
#include <algorithm>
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
#include "present/measure_table.h"
#include "tables/lista_standard.h"
#include "tools/checked_output.h"
#include "tools/export_json.h"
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
    "Usage: kyp-export --json [LIMITS] FOLDER\n"
    "       kyp-export --csv [--decimal-comma] [LIMITS] FOLDER\n"
    "       kyp-export --pdf OUT.pdf [--group NAME]... [--line TEXT]... [--definition FILE] [LIMITS] FOLDER\n"
    "       kyp-export --tables\n"
    "       kyp-export --help\n"
    "\n"
    "  --json FOLDER  import the datalogger in or at FOLDER (the folder named log, or the\n"
    "                 folder that holds it) and print the whole model as JSON on stdout\n"
    "  --csv FOLDER   import as --json does and print one row per measurement as CSV on stdout\n"
    "                 (UTF-8, RFC 4180): group, point, measurement and the value list's rows\n"
    "  --decimal-comma  with --csv: numbers with a decimal comma, fields separated by \";\"\n"
    "                 (for spreadsheets set to Italian or Spanish)\n"
    "  --pdf OUT.pdf FOLDER  import as --json does and write the viewer's report as PDF:\n"
    "                 the measurements of the named groups (every group with measurements when\n"
    "                 none is named), up to eight header lines, the layout of FILE (default:\n"
    "                 KYP.rav beside kyp-export)\n"
    "  --tables       print the TV standards with their channel plans, the satellite local\n"
    "                 oscillators and the setting value lists as JSON on stdout (kHz)\n"
    "  --help         print this text\n"
    "\n"
    "LIMITS, with --json, --csv and --pdf: each measurement is judged against a limit set; --json\n"
    "adds its \"Verdict\", --csv a last column \"Esito\" (PASS, FAIL, or empty when nothing was\n"
    "judged), --pdf the HI/LO marks, the verdicts and the report's conclusion\n"
    "  --limits FILE     the sets of FILE (default: ~/.config/kyp/limits.json when it exists,\n"
    "                    else the shipped sets)\n"
    "  --limit-set NAME  the set NAME (default: \"Generale\", or the file's first set)\n"
    "  --no-limits       judge nothing\n"
    "  --fail-on-limits  exit with status 3 when a measurement fails (--pdf: a reported one)\n"
    "\n"
    "Exit status: 0 done, 1 the import or the limits file failed (the message is on stderr),\n"
    "2 wrong call, 3 a measurement fails its limits (with --fail-on-limits).\n";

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

// 0, or 3 when told to fail on limits and a measurement failed.
int LimitsStatus(const kyp::LimitOptions& options, bool any_fails) {
  return options.FailOnLimits && any_fails ? kyp::kLimitsFailedStatus : 0;
}

// True when a row's verdict, the last column when judging, is FAIL.
bool AnyRowFails(const kyp::MeasureTable& table) {
  return std::ranges::any_of(table.Rows, [](const std::vector<std::string>& cells) {
    return !cells.empty() && cells.back() == kyp::VerdictText(kyp::Verdict::Fail);
  });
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
  if (argc < 2) return UsageError("missing option");
  const std::string_view option = argv[1];
  if (option == "--json") {
    if (argc != 3) return UsageError("--json takes exactly one FOLDER");
    std::optional<kyp::LimitSet> limits;
    if (!LoadLimits(limit_options, limits)) return 1;
    kyp::Tdatalogger datalogger;
    if (!Import(datalogger, argv[2])) return 1;
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    const kyp::LimitSet* set = limits ? &*limits : nullptr;
    const bool any_fails = kyp::WriteDataloggerJson(std::cout, datalogger, standards, oscillators, set);
    return out.Finish(LimitsStatus(limit_options, any_fails));
  }
  if (option == "--csv") {
    const bool comma = argc == 4 && std::string_view(argv[2]) == "--decimal-comma";
    if (argc != 3 && !comma) return UsageError("--csv takes [--decimal-comma] and one FOLDER");
    const char decimal = comma ? ',' : '.';
    std::optional<kyp::LimitSet> limits;
    if (!LoadLimits(limit_options, limits)) return 1;
    kyp::Tdatalogger datalogger;
    if (!Import(datalogger, argv[argc - 1])) return 1;
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    const kyp::LimitSet* set = limits ? &*limits : nullptr;
    const kyp::MeasureTable table = kyp::BuildMeasureTable(datalogger, standards, oscillators, decimal, set);
    kyp::WriteCsv(std::cout, table, decimal);
    return out.Finish(LimitsStatus(limit_options, set != nullptr && AnyRowFails(table)));
  }
#ifdef KYP_EXPORT_PDF
  // The report needs the toolkit: a program of its own, so that the other commands start
  // without loading it.
  if (option == "--pdf") return RunPdfProgram(arguments);
#endif
  if (option == "--tables") {
    if (argc != 2) return UsageError("--tables takes no argument");
    const kyp::TlistaStandard standards;
    const kyp::TListaOscLocalFI oscillators{};
    std::cout << kyp::DumpJson(kyp::TablesJson(standards, oscillators)) << "\n";
    return out.Finish(0);
  }
  return UsageError("unknown option '" + std::string(option) + "'");
}
