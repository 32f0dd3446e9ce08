#pragma once
// The spectrum chart: the lime area of a measurement's trace and the red marker at its
// tuned frequency; the area is drawn with one point per pixel column.
#include "ui/chart_view.h"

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
  double CurrentFrec() const { return Data().Marker; }
};

}  // namespace kyp
