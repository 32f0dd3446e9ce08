#pragma once
#include <QString>

class QMimeData;

namespace kyp {

// Asks for a folder with a modal dialog that lists folders only, starting at initial (or at
// root when initial is empty or gone). True with out_path the chosen folder's full path, without
// a trailing separator except for "/"; false with out_path empty when cancelled.
bool BrowseForFolder(const QString& title, const QString& root, const QString& initial, QString& out_path);

// The folder last imported, kept in the user's settings between runs; empty when none.
QString RememberedFolder();
void RememberFolder(const QString& folder);

// The folder a drag carries: exactly one local folder, cleaned; empty for anything else
// (files, several items, remote addresses).
QString DroppedFolder(const QMimeData* data);

}  // namespace kyp
