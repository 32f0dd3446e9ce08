#include "ui/sync_line_chart.h"

#include "model/tipos.h"
#include "present/sync_line.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp {

TSyncLineChart::TSyncLineChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, ChartKind::Line, ui_text::kChart2Title, ui_text::kChart2SeriesTitle,
                 ImageKind::SyncLine, parent) {
  Describe();
}

void TSyncLineChart::ShowSyncLine(const Tmedida& m) {
  Show(SyncLineChart(BuildSyncLine(m.VideoHeader, m.VideoData), Data().Title));
}

std::optional<Readout> TSyncLineChart::ReadoutAt(double x) const {
  return SyncLineCursor(Data().Points, x, LocaleDecimal());
}

std::string TSyncLineChart::Description() const {
  return SyncLineDescription(Data().Title, ShownX(), ShownY(), !Data().Points.empty(), LocaleDecimal());
}

}  // namespace kyp
