#pragma once
// kyp-export --pdf: the viewer's report of an imported datalogger, written with no window.
#include <string>
#include <vector>

#include "present/limits.h"
#include "report/connections.h"

namespace kyp {
struct LimitOptions;
struct MeasureContext;
class Tdatalogger;
}  // namespace kyp

namespace kyp::report {

struct PdfExport {
  std::string output;                 // the PDF to write
  std::vector<std::string> groups;    // group names (letter case ignored); none: every group with measurements
  std::vector<std::string> lines;     // header lines, at most kHeaderLineCount
  std::string definition;             // the report definition file; empty: DefaultDefinitionFile()
};

struct PdfReport {
  int pages = 0;
  Verdict conclusion = Verdict::Unjudged;  // over the reported measurements, as the header prints it
};

// Writes the report, judged by the context's limits (none: nothing is judged). Throws KypError
// (DefinitionError, IoError naming the output) when the definition is missing or damaged, a
// group is unknown or the PDF cannot be written. Needs a QGuiApplication.
PdfReport ExportPdf(const Tdatalogger& d, const MeasureContext& context, const PdfExport& job);

// kyp-export --pdf OUT.pdf [--group NAME]... [--line TEXT]... [--definition FILE] FOLDER, with
// args the words after "--pdf", limits the limit options taken out before and tables the meter's
// tables. Sets up the offscreen platform unless another is set; the definition defaults to the
// first KYP.rav of DefinitionPlaces() for the program's folder. Returns the exit status: 0 done,
// 1 the import, the limits or the report failed (message on stderr), 2 wrong call, 3 with
// --fail-on-limits a measurement fails, 4 with keep_going (--keep-going) a file or a group
// folder was left out.
int RunPdfExport(int argc, char** argv, const std::vector<std::string>& args, const LimitOptions& limits,
                 const MeasureContext& tables, bool keep_going = false);

}  // namespace kyp::report
