// kyp-viewer: the datalogger viewer. kyp-viewer [FOLDER] imports FOLDER once the window shows.
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/start_up.h"
#include "files/config_paths.h"
#include "files/runtime_dir.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/report_dialog.h"

namespace {

// Prints what a call other than a run asks for; the exit status, or -1 to run.
int Answer(const kyp::TCommandLine& line) {
  switch (line.Do) {
    case kyp::TCommandLine::Action::Help:
      std::fputs(kyp::UsageText().toLocal8Bit().constData(), stdout);
      return 0;
    case kyp::TCommandLine::Action::Version:
      std::fputs(kyp::VersionLine().toLocal8Bit().constData(), stdout);
      return 0;
    case kyp::TCommandLine::Action::Usage:
      std::fprintf(stderr, "kyp-viewer: %s\n%s", line.Error.toLocal8Bit().constData(),
                   kyp::UsageText().toLocal8Bit().constData());
      return 2;
    case kyp::TCommandLine::Action::Run:
      break;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and a wrong call are answered without a display; one of Qt's own options
  // is left to the application, which takes it out of the arguments.
  QStringList raw;
  for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  const kyp::TCommandLine early = kyp::ParseCommandLine(raw);
  if (early.Do != kyp::TCommandLine::Action::Run && !early.QtOption) return Answer(early);

  // Offscreen runs (scripts, CI) are often outside a login session; Qt would say so on stderr.
  // A display session has its own runtime folder, which a private one must not hide.
  std::optional<kyp::PrivateRuntimeDir> runtime_dir;
  if (kyp::ChoosesOffscreenPlatform(raw, qEnvironmentVariable("QT_QPA_PLATFORM"))) runtime_dir.emplace();
  kyp::KypApplication app(argc, argv);
  // ~/.config/kyp/kyp-viewer.conf, beside the user's limit sets.
  kyp::KypApplication::setOrganizationName(kyp::Q(kyp::kConfigFolderName));
  kyp::KypApplication::setApplicationName(QStringLiteral("kyp-viewer"));
  const kyp::TCommandLine line = kyp::ParseCommandLine(kyp::KypApplication::arguments());
  if (const int status = Answer(line); status >= 0) return status;

  kyp::LoadQtTranslations(app);
  kyp::SetApplicationTitle(kyp::Q(kyp::ui_text::kAppTitleInitial));
  kyp::TForm1 form;
  form.ShowReportDialog = kyp::report::ShowReport;
  form.show();
  if (!line.Folder.isEmpty()) kyp::ImportWhenShown(form, line.Folder);
  return app.exec();
}
