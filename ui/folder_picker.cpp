#include "ui/folder_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace kyp {
namespace {

constexpr const char* kLastFolderKey = "import/lastFolder";

}  // namespace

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

QString RememberedFolder() { return QSettings().value(kLastFolderKey).toString(); }

void RememberFolder(const QString& folder) { QSettings().setValue(kLastFolderKey, folder); }

QString DroppedFolder(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QFileInfo info(urls.front().toLocalFile());
  if (!info.isDir()) return {};
  return QDir::cleanPath(info.absoluteFilePath());
}

}  // namespace kyp
