#include "ui/chart_image.h"

#include <QPainter>

#include "model/tipos.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

namespace kyp {
namespace {

QImage WhiteImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

QImage ChartImage(TChartView& chart, QSize size) {
  chart.resize(size);
  chart.LayOut();
  QImage image = WhiteImage(size);
  QPainter painter(&image);
  // The view's own render ends with drawForeground, where the marker is drawn. One view
  // pixel to one image pixel: a scaled copy would blend the marker and move it a column.
  const QRect source(chart.mapFromScene(chart.sceneRect().topLeft()), size);
  chart.render(&painter, QRectF(QPointF(0, 0), size), source);
  return image;
}

QImage SpectrumImage(TSpectrumChart& chart, const Tmedida& m, const TListaOscLocalFI& oscillators, QSize size) {
  if (!m.HasSpectrum()) return WhiteImage(size);
  chart.ShowSpectrum(m, oscillators);
  return ChartImage(chart, size);
}

QImage SyncLineImage(TSyncLineChart& chart, const Tmedida& m, QSize size) {
  if (!m.HasSyncLine()) return WhiteImage(size);
  chart.ShowSyncLine(m);
  return ChartImage(chart, size);
}

}  // namespace kyp
