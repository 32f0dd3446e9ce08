#include "app/start_up.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "ui/error_box.h"
#include "ui/main_window.h"

namespace kyp {

bool LoadQtTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void ImportWhenShown(TForm1& form, const QString& folder) {
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  // A zero timer fires once the window's show and first paint events are through.
  QTimer::singleShot(0, &form, [&form, path] { RunGuarded([&] { form.ImportPath(path); }); });
}

}  // namespace kyp
