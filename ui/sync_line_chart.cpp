#include "ui/sync_line_chart.h"

#include "model/tipos.h"
#include "present/sync_line.h"
#include "tables/ui_texts.h"

namespace kyp {

TSyncLineChart::TSyncLineChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, ChartKind::Line, ui_text::kChart2Title, ui_text::kChart2SeriesTitle, parent) {}

void TSyncLineChart::ShowSyncLine(const Tmedida& m) {
  Show(SyncLineChart(BuildSyncLine(m.VideoHeader, m.VideoData), Data().Title));
}

}  // namespace kyp
