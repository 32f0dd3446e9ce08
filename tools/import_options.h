#pragma once
// kyp-export's import: strict by default, as scripts rely on; with --keep-going, everything
// readable is printed and the status says that something was left out.
#include <ostream>

#include "model/import.h"

namespace kyp {

class Tdatalogger;

// The status when --keep-going left a file or a group folder out (and nothing failed its limits).
inline constexpr int kLeftOutStatus = 4;

// Takes --keep-going out of argv[1..argc), wherever it stands, moving the other arguments down
// in their order; returns the new argc.
int TakeKeepGoing(int argc, char** argv, bool& keep_going);

// How an import for export went.
struct ExportImport {
  bool Usable = false;  // the model may be printed
  bool LeftOut = false; // a file or a group folder was left out
};

// Imports folder, each problem's message on err (a refused group folder is only a warning).
// Not usable when the folder cannot be read, or, unless keep_going, when a file was damaged.
ExportImport ImportForExport(Tdatalogger& datalogger, const char* folder, bool keep_going, std::ostream& err);

// The exit status of a printed export: limits_status (0, or 3 for a failing measurement) wins;
// else 4 when keep_going left something out.
int ExportStatus(int limits_status, bool keep_going, const ExportImport& import);

}  // namespace kyp
