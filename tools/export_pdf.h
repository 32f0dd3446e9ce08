#pragma once
// kyp-export --pdf: the viewer's report of an imported datalogger, written with no window.
#include <string>
#include <vector>

#include "present/limits.h"
#include "report/connections.h"

namespace kyp {
struct LimitOptions;
struct LimitSet;
class Tdatalogger;
class TlistaStandard;
class TListaOscLocalFI;
}  // namespace kyp

namespace kyp::report {

struct PdfExport {
  std::string output;                 // the PDF to write
  std::vector<std::string> groups;    // group names (letter case ignored); none: every group with measurements
  std::vector<std::string> lines;     // header lines, at most kHeaderLineCount
  std::string definition;             // the report definition file
  const LimitSet* limits = nullptr;   // the set the report judges by; none judges nothing
};

struct PdfReport {
  int pages = 0;
  Verdict conclusion = Verdict::Unjudged;  // over the reported measurements, as the header prints it
};

// Writes the report. Throws KypError (DefinitionError, IoError naming the output) when the
// definition is missing or damaged, a group is unknown or the PDF cannot be written. Needs a
// QGuiApplication.
PdfReport ExportPdf(const Tdatalogger& d, const TlistaStandard& standards, const TListaOscLocalFI& oscillators,
              const PdfExport& job);

// kyp-export --pdf OUT.pdf [--group NAME]... [--line TEXT]... [--definition FILE] FOLDER, with
// args the words after "--pdf" and limits the limit options taken out before. Sets up the
// offscreen platform unless another is set; the definition defaults to KYP.rav beside the
// program. Returns the exit status: 0 done, 1 the import, the limits or the report failed
// (message on stderr), 2 wrong call, 3 with --fail-on-limits a measurement fails.
int RunPdfExport(int argc, char** argv, const std::vector<std::string>& args, const LimitOptions& limits);

}  // namespace kyp::report
