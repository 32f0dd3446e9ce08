#include "ui/limits_choice.h"

#include <QInputDialog>
#include <QSettings>

#include "render/qt_text.h"
#include "tables/ui_texts.h"
#include "ui/error_box.h"

namespace kyp {
namespace {

constexpr const char* kJudgeKey = "limits/judge";
constexpr const char* kSetKey = "limits/set";

}  // namespace

LimitChoice RememberedLimitChoice() {
  const QSettings settings;
  return {settings.value(kJudgeKey, true).toBool(), settings.value(kSetKey).toString().toStdString()};
}

void RememberLimitChoice(const LimitChoice& choice) {
  QSettings settings;
  settings.setValue(kJudgeKey, choice.Judge);
  settings.setValue(kSetKey, Q(choice.Set));
}

std::optional<LimitFile> StartupLimitFile() {
  std::optional<LimitFile> file;
  RunGuarded([&] { file = DefaultLimitFile(); });
  return file;
}

bool AskLimitChoice(QWidget* parent, const QStringList& items, int current, int& chosen) {
  bool ok = false;
  const QString item = QInputDialog::getItem(parent, Q(ui_text::kALimiti1Hint), Q(ui_text::kLimitsPrompt), items,
                                             current, false, &ok);
  if (!ok) return false;
  chosen = static_cast<int>(items.indexOf(item));
  return chosen >= 0;
}

}  // namespace kyp
