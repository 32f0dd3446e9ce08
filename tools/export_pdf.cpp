#include "tools/export_pdf.h"

#include <QFile>
#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "files/errors.h"
#include "files/text.h"
#include "model/import.h"
#include "model/tipos.h"
#include "present/measure_context.h"
#include "report/report_charts.h"
#include "report/report_definition.h"
#include "report/report_engine.h"
#include "tools/limit_options.h"
#include "ui/qt_text.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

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
  const ReportDefinition def = ReadReportDefinition(job.definition);
  MeasureItems measures;
  for (const TGrupo* g : ChosenGroups(d, job.groups)) g->Points->CollectMeasurements(measures);

  HeaderConnection header;
  header.SetDatalogger(d);
  header.Lines = job.lines;
  PdfReport report;
  report.conclusion = header.SetLimits(measures, context);
  MeasureConnection detail;
  detail.Measures = &measures;
  detail.Context = &context;
  detail.Charts = job.charts;
  report.pages = WriteReportPdf(def, header, detail, job.output);
  return report;
}

int RunPdfExport(int argc, char** argv, const std::vector<std::string>& args, const LimitOptions& limits,
                 const MeasureContext& tables) {
  auto usage = [](const std::string& what) {
    std::cerr << "kyp-export: " << what << "\nTry 'kyp-export --help'.\n";
    return 2;
  };
  PdfExport job;
  std::string folder;
  bool have_definition = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const bool takes_value = word == "--group" || word == "--line" || word == "--definition";
    if (takes_value && i + 1 == args.size()) return usage(word + " needs a value");
    if (word == "--group") {
      job.groups.push_back(args[++i]);
    } else if (word == "--line") {
      job.lines.push_back(args[++i]);
    } else if (word == "--definition") {
      job.definition = args[++i];
      have_definition = true;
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
  // The report draws its charts with the viewer's chart widgets.
  QApplication app(argc, argv);
  if (!have_definition) job.definition = QFile::encodeName(DefaultDefinitionFile()).toStdString();
  try {
    const std::optional<LimitSet> set = ChosenLimitSet(limits);
    // The same texts as the viewer's report.
    const MeasureContext context{tables.Standards, tables.Oscillators, set ? &*set : nullptr, LocaleDecimal()};
    Tdatalogger datalogger;
    ImportFolder(datalogger, folder);
    TSpectrumChart spectrum;
    TSyncLineChart sync_line;
    job.charts = ViewerChartImages(spectrum, sync_line, context.Oscillators);
    // The status agrees with the report's conclusion: only the reported groups count.
    const PdfReport report = ExportPdf(datalogger, context, job);
    return limits.FailOnLimits && report.conclusion == Verdict::Fail ? kLimitsFailedStatus : 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}

}  // namespace kyp::report
