#include "ui/error_box.h"

#include <QMessageBox>

#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

QString& Title() {
  static QString title;
  return title;
}

ErrorBoxFunction& Box() {
  static ErrorBoxFunction box;
  return box;
}

ErrorBoxFunction& WarningBox() {
  static ErrorBoxFunction box;
  return box;
}

void Show(const std::string& message) {
  const QString text = Q(ErrorBoxText(message));
  if (Box()) {
    Box()(ApplicationTitle(), text);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), text, QMessageBox::Ok);
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Bytes of a multi-byte UTF-8 character are all above ".", as is the character itself.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

void SetApplicationTitle(const QString& title) { Title() = title; }
QString ApplicationTitle() { return Title(); }

void SetErrorBox(ErrorBoxFunction box) { Box() = std::move(box); }

void ShowException(const std::exception& e) { Show(e.what()); }

void ShowUnknownException() { Show(std::string(ui_text::kUnknownException)); }

void SetWarningBox(ErrorBoxFunction box) { WarningBox() = std::move(box); }

void ShowWarning(const std::string& text) {
  if (WarningBox()) {
    WarningBox()(ApplicationTitle(), Q(text));
    return;
  }
  QMessageBox box(QMessageBox::Warning, ApplicationTitle(), Q(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName("WarningBox");
  box.setTextFormat(Qt::PlainText);  // a file name may hold "<"
  box.exec();
}

KypApplication::KypApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KypApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowUnknownException();
  }
  return false;
}

}  // namespace kyp
