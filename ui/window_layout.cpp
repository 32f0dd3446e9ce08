#include "ui/window_layout.h"

#include <QSettings>
#include <QSplitter>

#include "ui/main_window.h"
#include "ui/measure_page.h"

namespace kyp {
namespace {

constexpr const char* kGeometryKey = "window/geometry";
constexpr const char* kTreeKey = "window/tree";
constexpr const char* kMeasuresKey = "window/measures";

}  // namespace

bool RestoreWindowLayout(TForm1& form) {
  const QSettings settings;
  const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
  if (geometry.isEmpty() || !form.restoreGeometry(geometry)) return false;
  form.Splitter1->restoreState(settings.value(kTreeKey).toByteArray());
  const QList<QVariant> split = settings.value(kMeasuresKey).toList();
  if (split.size() == 2) form.Tabmeasures->KeepSplit({split[0].toInt(), split[1].toInt()});
  return true;
}

void SaveWindowLayout(const TForm1& form) {
  QSettings settings;
  settings.setValue(kGeometryKey, form.saveGeometry());
  settings.setValue(kTreeKey, form.Splitter1->saveState());
  if (const auto split = form.Tabmeasures->Split()) settings.setValue(kMeasuresKey, QList<QVariant>{split->width(), split->height()});
}

}  // namespace kyp
