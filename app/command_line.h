#pragma once
// The viewer's command line: kyp-viewer [FOLDER] | --help | --version.
#include <QString>
#include <QStringList>

namespace kyp {

struct TCommandLine {
  enum class Action { Run, Help, Version, Usage };
  Action Do = Action::Run;
  QString Folder;  // Run: the folder to import once the window shows; empty for none
  QString Error;   // Usage: what was wrong
};

// args as QCoreApplication::arguments() gives them, the program first.
TCommandLine ParseCommandLine(const QStringList& args);

// The text --help prints.
QString UsageText();
// The text --version prints.
QString VersionLine();

}  // namespace kyp
