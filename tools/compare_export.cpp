#include "tools/compare_export.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tipos.h"
#include "present/visit_compare.h"
#include "present/visit_data.h"
#include "tools/compare_json.h"
#include "tools/export_json.h"
#include "tools/import_options.h"

namespace kyp {

namespace {

int CompareUsageError(const std::string& what) {
  std::cerr << "kyp-export: " << what << "\nTry 'kyp-export --help'.\n";
  return 2;
}

struct CompareCall {
  bool Json = false, Csv = false, DecimalComma = false, Text = false, Bom = false;
  double Threshold = kDefaultLevelThreshold;
  std::vector<std::string> Folders;
};

// A positive, finite number of dB; none otherwise.
std::optional<double> ThresholdValue(const char* text) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

// The call's options; a message when it is wrong.
std::optional<std::string> ParseCall(int argc, char** argv, CompareCall& call) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--json") {
      call.Json = true;
    } else if (arg == "--csv") {
      call.Csv = true;
    } else if (arg == "--decimal-comma") {
      call.DecimalComma = true;
    } else if (arg == "--text") {
      call.Text = true;
    } else if (arg == "--bom") {
      call.Bom = true;
    } else if (arg == "--threshold") {
      if (i + 1 >= argc) return "--threshold takes a value";
      const auto v = ThresholdValue(argv[++i]);
      if (!v) return "--threshold takes a number of dB above 0";
      call.Threshold = *v;
    } else if (arg.starts_with("--")) {
      return "unknown option '" + std::string(arg) + "' with --compare";
    } else {
      call.Folders.emplace_back(arg);
    }
  }
  if (call.Json == call.Csv) return "--compare takes one of --json and --csv";
  if ((call.DecimalComma || call.Text || call.Bom) && !call.Csv) return "--decimal-comma, --text and --bom go with --csv";
  if (call.Folders.size() != 2) return "--compare takes two folders, BEFORE and TODAY";
  return std::nullopt;
}

}  // namespace

int RunCompareExport(int argc, char** argv, const LimitOptions& limit_options, bool keep_going,
                     const MeasureContext& tables) {
  CompareCall call;
  if (const auto wrong = ParseCall(argc, argv, call)) return CompareUsageError(*wrong);
  std::optional<LimitSet> limits;
  try {
    limits = ChosenLimitSet(limit_options);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  Tdatalogger before, today;
  const ExportImport before_import = ImportForExport(before, call.Folders[0].c_str(), keep_going, std::cerr);
  if (!before_import.Usable) return 1;
  const ExportImport today_import = ImportForExport(today, call.Folders[1].c_str(), keep_going, std::cerr);
  if (!today_import.Usable) return 1;
  // The JSON's texts read alike on every machine; the CSV follows its separator.
  const char decimal = call.DecimalComma ? ',' : '.';
  const MeasureContext context{tables.Standards, tables.Oscillators, limits ? &*limits : nullptr, decimal};
  const VisitComparison c = CompareVisits(before, today, context, call.Threshold);
  if (call.Json)
    std::cout << DumpJson(CompareJson(c, {call.Folders[0], call.Folders[1], context.Limits})) << "\n";
  else if (call.Text)
    WriteCompareTextCsv(std::cout, c, decimal, call.Bom);
  else
    WriteCompareDataCsv(std::cout, c, context, call.Bom);
  const ExportImport both{true, before_import.LeftOut || today_import.LeftOut};
  return ExportStatus(limit_options.FailOnLimits && c.AnyTurnedToFail() ? kLimitsFailedStatus : 0, keep_going, both);
}

}  // namespace kyp
