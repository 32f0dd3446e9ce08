#include "report/report_charts.h"

#include "ui/chart_image.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

namespace kyp::report {

ChartImages ViewerChartImages(TSpectrumChart& spectrum, TSyncLineChart& sync_line,
                              const TListaOscLocalFI& oscillators) {
  return {
      [&spectrum, &oscillators](const Tmedida& m, QSize size) { return SpectrumImage(spectrum, m, oscillators, size); },
      [&sync_line](const Tmedida& m, QSize size) { return SyncLineImage(sync_line, m, size); },
  };
}

}  // namespace kyp::report
