#pragma once
// The charts of a measurement drawn into images for the report: white images of the chart's
// size, the spectrum with its marker; a measurement without the data gets a white image and
// leaves the chart as it was.
#include <QImage>
#include <QSize>

namespace kyp {

class Tmedida;
class TListaOscLocalFI;
class TChartView;
class TSpectrumChart;
class TSyncLineChart;

// The chart as it stands, laid out at size and drawn onto white, foreground included.
QImage ChartImage(TChartView& chart, QSize size);

QImage SpectrumImage(TSpectrumChart& chart, const Tmedida& m, const TListaOscLocalFI& oscillators, QSize size);
QImage SyncLineImage(TSyncLineChart& chart, const Tmedida& m, QSize size);

}  // namespace kyp
