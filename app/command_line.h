#pragma once
// The viewer's command line: kyp-viewer [FOLDER] | --help | --version.
#include <QString>
#include <QStringList>

namespace kyp {

struct TCommandLine {
  enum class Action { Run, Help, Version, Usage };
  Action Do = Action::Run;
  QString Folder;  // Run: the folder to import once the window shows; empty for none
  QString Error;   // Usage: what was wrong, naming the unknown option if there was one
  bool QtOption = false;  // Usage: the unknown option is one of Qt's own ("-platform"), which the application takes
};

// args with the program first: as main() gets them, or as QCoreApplication::arguments() gives
// them once Qt has taken its own options.
TCommandLine ParseCommandLine(const QStringList& args);

// True when Qt is to start on the offscreen platform: the last "-platform NAME" (or
// "--platform") of args, else the first choice of platform_variable (QT_QPA_PLATFORM, which may
// list several, ";" between them, each with ":options"). Read before the application exists.
bool ChoosesOffscreenPlatform(const QStringList& args, const QString& platform_variable);

// The text --help prints.
QString UsageText();
// The text --version prints.
QString VersionLine();

}  // namespace kyp
