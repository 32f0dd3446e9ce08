#include "tools/import_options.h"

#include <exception>
#include <string_view>

#include "model/tipos.h"

namespace kyp {

int TakeKeepGoing(int argc, char** argv, bool& keep_going) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--keep-going") {
      keep_going = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  return kept;
}

ExportImport ImportForExport(Tdatalogger& datalogger, const char* folder, bool keep_going, std::ostream& err) {
  ExportImport result;
  TImportProblems problems;
  try {
    problems = ImportFolder(datalogger, folder);
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return result;
  }
  for (const TImportProblem& p : problems) err << p.Message << "\n";
  result.LeftOut = !problems.empty();
  result.Usable = keep_going || !AnyDamagedFile(problems);
  return result;
}

int ExportStatus(int limits_status, bool keep_going, const ExportImport& import) {
  // A failing measurement fails whatever else the card holds; a pass is sure only when whole.
  if (limits_status != 0) return limits_status;
  return keep_going && import.LeftOut ? kLeftOutStatus : 0;
}

}  // namespace kyp
