#pragma once
// What the program does before and just after its window first shows.
#include <QString>

class QCoreApplication;

namespace kyp {

class TForm1;

// Installs Qt's own Italian texts (file and print dialogs, standard buttons) whatever the
// system's language; false, leaving Qt's English, when the translation file is missing.
bool LoadQtTranslations(QCoreApplication& app);

// Imports folder, relative to the working folder, once the event loop runs after the window has
// shown; an error goes to the error box.
void ImportWhenShown(TForm1& form, const QString& folder);

}  // namespace kyp
