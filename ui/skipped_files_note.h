#pragma once
// What the last import left out: a note in the window's bottom panel until the next import,
// and one box that lists it.
#include "model/import.h"

class QLabel;
class QWidget;

namespace kyp {

// Adds the note, the label LSkippedFiles (empty), at the end of panel's layout.
QLabel* AddSkippedFilesNote(QWidget* panel);

// Sets the note of window to what problems left out ("N file non caricati"; none clears it)
// and, when anything was left out, shows the warning box that lists it.
void ReportSkippedFiles(QWidget* window, const TImportProblems& problems);

}  // namespace kyp
