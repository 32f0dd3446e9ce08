#pragma once
#include <QString>

namespace kyp {

// Asks for a folder with a modal dialog that lists folders only, starting at initial (or at
// root when initial is empty or gone). True with out_path the chosen folder's full path, without
// a trailing separator except for "/"; false with out_path empty when cancelled.
bool BrowseForFolder(const QString& title, const QString& root, const QString& initial, QString& out_path);

}  // namespace kyp
