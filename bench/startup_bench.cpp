// kyp-bench-startup: the viewer's start, as kyp-viewer makes it, up to the first paint of the
// window; then it quits. Timed from outside, one process per run, it is the start-up a user
// waits for. Prints the time from main() to the first paint (and the import), in ms.
//   kyp-bench-startup [FOLDER]   with FOLDER: imported once the window shows, as the viewer does.
// Run it with a settings folder of its own (XDG_CONFIG_HOME) so that a remembered layout or
// limit set of the user's does not take part.
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/start_up.h"
#include "files/config_paths.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/report_dialog.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  kyp::KypApplication app(argc, argv);
  kyp::KypApplication::setOrganizationName(kyp::Q(kyp::kConfigFolderName));
  kyp::KypApplication::setApplicationName(QStringLiteral("kyp-viewer"));
  kyp::LoadQtTranslations(app);
  kyp::SetApplicationTitle(kyp::Q(kyp::ui_text::kAppTitleInitial));
  kyp::TForm1 form;
  form.ShowReportDialog = kyp::report::ShowReport;
  form.show();
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  // A zero timer fires once the show and the first paint are through. The import starts there
  // too, as the viewer's does, and the figure is taken once its tree is shown.
  QTimer::singleShot(0, &app, [&] {
    if (!folder.isEmpty()) kyp::RunGuarded([&] { form.ImportPath(folder); });
    // The import runs beside the window: until its tree is shown.
    while (form.Importing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("shown after %.1f ms, %d groups\n", ms, form.Datalogger->GroupCount());
    std::fflush(stdout);
    // The start-up ends here: closing the window (which keeps its layout) is not part of it.
    std::_Exit(0);
  });
  return app.exec();
}
