#include "app/command_line.h"

#include "render/qt_text.h"
#include "ui/version_info.h"

namespace kyp {
namespace {

// The options QApplication and its X11 and Wayland platforms take out of the arguments, with
// one or two dashes and an optional "=value".
bool IsQtOption(QString a) {
  static const char* const kNames[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
      "qwindowicon", "qwindowtitle", "reverse", "session", "style", "stylesheet", "widgetcount",
      "display", "geometry", "title", "name", "visual", "ncols", "cmap", "nograb", "dograb", "sync",
  };
  a.remove(0, a.startsWith(QLatin1String("--")) ? 2 : 1);
  a.truncate(a.indexOf(QLatin1Char('=')) < 0 ? a.size() : a.indexOf(QLatin1Char('=')));
  for (const char* name : kNames)
    if (a == QLatin1String(name)) return true;
  return false;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& args) {
  TCommandLine out;
  bool options_done = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    if (!options_done && a == QLatin1String("--")) {
      options_done = true;
      continue;
    }
    if (!options_done && a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
      if (a == QLatin1String("--help") || a == QLatin1String("-h")) return {TCommandLine::Action::Help, {}, {}};
      if (a == QLatin1String("--version")) return {TCommandLine::Action::Version, {}, {}};
      return {TCommandLine::Action::Usage, {}, QStringLiteral("unknown option '%1'").arg(a), IsQtOption(a)};
    }
    if (!out.Folder.isEmpty()) return {TCommandLine::Action::Usage, {}, QStringLiteral("only one FOLDER is taken")};
    out.Folder = a;
  }
  return out;
}

bool ChoosesOffscreenPlatform(const QStringList& args, const QString& platform_variable) {
  QString platform = platform_variable.section(QLatin1Char(';'), 0, 0);
  for (qsizetype i = 1; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("-platform") || args[i] == QLatin1String("--platform")) platform = args[++i];
  return platform.section(QLatin1Char(':'), 0, 0) == QLatin1String("offscreen");
}

QString UsageText() {
  return QStringLiteral(
      "Usage: kyp-viewer [FOLDER]\n"
      "       kyp-viewer --help | --version\n"
      "\n"
      "  FOLDER     import the datalogger in or at FOLDER (the folder named log, the folder\n"
      "             that holds it, or the memory card's mount point) once the window shows\n"
      "  --help     print this text\n"
      "  --version  print the program's version\n"
      "\n"
      "A folder can also be dropped onto the window.\n"
      "Exit status: 0 done, 2 wrong call.\n");
}

QString VersionLine() {
  return QStringLiteral("kyp-viewer %1\n").arg(Q(CompiledVersionStrings().at("FileVersion")));
}

}  // namespace kyp
