#pragma once
// The limit set the viewer judges by: read at start-up, chosen with "Limiti…", remembered in the
// user's settings between runs.
#include <QColor>
#include <QStringList>

#include <optional>

#include "present/judged_rows.h"
#include "present/limit_choice.h"
#include "model/limit_sets.h"
#include "render/chart_overlay.h"

class QWidget;

namespace kyp {

// The colours of judged values: the same on the list, the tree and the spectrum's limit lines.
using render::MarkColour;

LimitChoice RememberedLimitChoice();
void RememberLimitChoice(const LimitChoice& choice);

// The user's limits file, else the shipped one. A damaged user's file goes to the error box
// here, once, and nothing is judged: the viewer is still of use without limits.
std::optional<LimitFile> StartupLimitFile();

// Asks with a modal list; true with chosen the entry taken, false when cancelled.
bool AskLimitChoice(QWidget* parent, const QStringList& items, int current, int& chosen);

}  // namespace kyp
