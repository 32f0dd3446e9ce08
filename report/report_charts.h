#pragma once
// The report's spectrum and sync-line images, drawn by the viewer's own charts (the spectrum
// with its red marker), so that the report shows what the screen shows.
#include "report/connections.h"

namespace kyp {
class TListaOscLocalFI;
class TSpectrumChart;
class TSyncLineChart;
}  // namespace kyp

namespace kyp::report {

// Renderers over two charts that serve only as drawing surfaces; the charts and the
// oscillators must outlive the reading.
ChartImages ViewerChartImages(TSpectrumChart& spectrum, TSyncLineChart& sync_line,
                              const TListaOscLocalFI& oscillators);

}  // namespace kyp::report
