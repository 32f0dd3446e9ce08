#include "ui/folder_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kyp {

bool BrowseForFolder(const QString& title, const QString& root, const QString& initial, QString& out_path) {
  out_path.clear();
  // The root "\" stands for the top of the file system.
  QString top = root;
  top.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString start = !initial.isEmpty() && QFileInfo(initial).isDir() ? initial : top;
  // Qt's own dialog: it preselects the start folder on every desktop.
  const QString chosen = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), title, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return false;
  out_path = QDir::cleanPath(chosen);
  return true;
}

}  // namespace kyp
