#pragma once
// The application's error box: an exception that reaches the application is shown in a
// message box titled with the application title, and the application keeps running.
#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace kyp {

// The message as the box shows it: a full stop is added when the code of the last character is
// greater than that of "." (a message ending in "." or ")" stays as it is).
std::string ErrorBoxText(std::string_view message);

// The application title, used as the title of the error box.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Shows the box; replaceable so that tests can read what would be shown.
using ErrorBoxFunction = std::function<void(const QString& title, const QString& text)>;
// An empty function restores the message box.
void SetErrorBox(ErrorBoxFunction box);

void ShowException(const std::exception& e);
void ShowUnknownException();

// The warning box (what an import left out), titled as the error box; text shown as it stands.
// Replaceable as the error box is; an empty function restores the message box.
void SetWarningBox(ErrorBoxFunction box);
void ShowWarning(const std::string& text);

// Runs a command handler; whatever it throws goes to the error box before it can unwind
// through the toolkit's own frames.
template <class F>
void RunGuarded(F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowUnknownException();
  }
}

// Catches what an event handler throws, so that the event loop goes on.
class KypApplication : public QApplication {
 public:
  KypApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kyp
