#include "tools/export_pdf.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "files/errors.h"
#include "files/runtime_dir.h"
#include "files/text.h"
#include "model/import.h"
#include "model/tipos.h"
#include "present/measure_context.h"
#include "present/report_summary.h"
#include "render/qt_text.h"
#include "report/report_definition.h"
#include "report/report_engine.h"
#include "tools/import_options.h"
#include "tools/limit_options.h"

namespace kyp::report {

namespace {

// The message for a name that is no group's, with the names the user can type instead.
std::string UnknownGroupMessage(const Tdatalogger& d, const std::string& name) {
  std::string message = "No group named " + name;
  if (d.Groups.empty()) return message + "; the folder has no groups";
  message += "; the groups are: ";
  for (std::size_t i = 0; i < d.Groups.size(); ++i) message += (i > 0 ? ", " : "") + d.Groups[i]->Name;
  return message;
}

// The groups to report, in the datalogger's order, as the dialog's list would offer them.
std::vector<const TGrupo*> ChosenGroups(const Tdatalogger& d, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const bool known = std::ranges::any_of(d.Groups, [&](const auto& g) { return EqualsIgnoreCase(g->Name, name); });
    if (!known) throw KypError(UnknownGroupMessage(d, name));
  }
  std::vector<const TGrupo*> groups;
  for (const auto& g : d.Groups) {
    const bool named = std::ranges::any_of(names, [&](const std::string& n) { return EqualsIgnoreCase(g->Name, n); });
    if (names.empty() ? g->Points->HasAnyMeasurement() : named) groups.push_back(g.get());
  }
  return groups;
}

}  // namespace

PdfReport ExportPdf(const Tdatalogger& d, const MeasureContext& context, const PdfExport& job) {
  const ReportDefinition def = ReadDefinitionFile(job.definition);
  MeasureItems measures;
  for (const TGrupo* g : ChosenGroups(d, job.groups)) g->Points->CollectMeasurements(measures);

  HeaderConnection header;
  header.SetDatalogger(d);
  header.Lines = job.lines;
  PdfReport report;
  report.conclusion = header.SetLimits(measures, context);
  header.SetCreated(QDateTime::currentDateTime());
  MeasureConnection detail;
  detail.Measures = &measures;
  detail.Context = &context;
  SummaryConnection summary;
  summary.SetMeasures(measures, context);
  header.FailCount = FailCountText(summary.Rows);
  report.pages = WriteReportPdf(def, header, detail, job.output, {}, {&summary, ReportPdfInfo(d, measures)});
  return report;
}

int RunPdfExport(int argc, char** argv, const std::vector<std::string>& args, const LimitOptions& limits,
                 const MeasureContext& tables, bool keep_going) {
  auto usage = [](const std::string& what) {
    std::cerr << "kyp-export: " << what << "\nTry 'kyp-export --help'.\n";
    return 2;
  };
  PdfExport job;
  std::string folder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const bool takes_value = word == "--group" || word == "--line" || word == "--definition";
    if (takes_value && i + 1 == args.size()) return usage(word + " needs a value");
    // An empty definition stands for the default one: never what an empty name was meant to say.
    if (word == "--definition" && args[i + 1].empty()) return usage(word + " needs a value");
    if (word == "--group") {
      job.groups.push_back(args[++i]);
    } else if (word == "--line") {
      job.lines.push_back(args[++i]);
    } else if (word == "--definition") {
      job.definition = args[++i];
    } else if (job.output.empty()) {
      job.output = word;
    } else if (folder.empty()) {
      folder = word;
    } else {
      return usage("--pdf takes one OUT.pdf and one FOLDER");
    }
  }
  if (job.output.empty() || folder.empty()) return usage("--pdf takes one OUT.pdf and one FOLDER");
  if (job.lines.size() > static_cast<std::size_t>(kHeaderLineCount))
    return usage("at most " + std::to_string(kHeaderLineCount) + " --line texts");

  // No window: fonts and images still need a platform, and the offscreen one needs no display
  // (a platform the caller set is kept).
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Often run outside a login session (cron, CI, ssh), where Qt would warn on stderr.
  const PrivateRuntimeDir runtime_dir;
  // The fonts of the page need the toolkit's Gui, no widget.
  QGuiApplication app(argc, argv);
  try {
    const std::optional<LimitSet> set = ChosenLimitSet(limits);
    // The same texts as the viewer's report.
    const MeasureContext context{tables.Standards, tables.Oscillators, set ? &*set : nullptr, LocaleDecimal()};
    Tdatalogger datalogger;
    const ExportImport import = ImportForExport(datalogger, folder.c_str(), keep_going, std::cerr);
    if (!import.Usable) return 1;
    // The status agrees with the report's conclusion: only the reported groups count.
    const PdfReport report = ExportPdf(datalogger, context, job);
    const int limits_status = limits.FailOnLimits && report.conclusion == Verdict::Fail ? kLimitsFailedStatus : 0;
    return ExportStatus(limits_status, keep_going, import);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}

}  // namespace kyp::report
