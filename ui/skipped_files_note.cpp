#include "ui/skipped_files_note.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "present/skipped_files.h"
#include "ui/error_box.h"
#include "render/qt_text.h"

namespace kyp {

QLabel* AddSkippedFilesNote(QWidget* panel) {
  auto* note = new QLabel(panel);
  note->setObjectName("LSkippedFiles");
  if (panel->layout() != nullptr) panel->layout()->addWidget(note);
  return note;
}

void ReportSkippedFiles(QWidget* window, const TImportProblems& problems) {
  if (auto* note = window->findChild<QLabel*>("LSkippedFiles")) {
    note->setText(Q(SkippedFilesStatus(problems)));
    note->repaint();
  }
  if (!problems.empty()) ShowWarning(SkippedFilesText(problems));
}

}  // namespace kyp
