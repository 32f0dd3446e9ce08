#pragma once
// The spectrum chart: the lime area of a measurement's trace and the red marker at its
// tuned frequency. The series only ever holds one point per pixel column of the plot.
#include "present/spectrum.h"
#include "ui/chart_view.h"

class QAreaSeries;
class QLineSeries;

namespace kyp {

class Tmedida;
class TListaOscLocalFI;

class TSpectrumChart : public TChartView {
  Q_OBJECT
 public:
  explicit TSpectrumChart(const QString& objectName = QString(), QWidget* parent = nullptr);

  // Shows the trace of m (satellite frequencies through oscillators) with the zoom undone.
  void ShowSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators);
  // The tuned frequency of the marker, MHz; -1 before the first spectrum.
  double CurrentFrec() const { return view_.Marker; }
  // Every point of the trace, before the reduction.
  const SpectrumView& View() const { return view_; }
  QAreaSeries* Series() const { return series_; }

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  AxisRange VisibleRange() const;
  PlotArea Plot() const;
  // Refills the series for the visible range and the plot's width in pixels.
  void Reduce();

  SpectrumView view_;
  QLineSeries* upper_;
  QAreaSeries* series_;
  // While a new spectrum sets its ranges: reduced once, after the layout settled.
  bool showing_ = false;
};

}  // namespace kyp
