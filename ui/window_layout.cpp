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
  form.Tabmeasures->KeepSplit(settings.value(kMeasuresKey).toSize());
  return true;
}

void SaveWindowLayout(const TForm1& form) {
  QSettings settings;
  // A layout as it was is not written again: each write syncs the file to the disk.
  const auto keep = [&settings](const char* key, const QVariant& value) {
    if (settings.value(key) != value) settings.setValue(key, value);
  };
  keep(kGeometryKey, form.saveGeometry());
  keep(kTreeKey, form.Splitter1->saveState());
  if (const auto split = form.Tabmeasures->Split()) keep(kMeasuresKey, *split);
}

}  // namespace kyp
