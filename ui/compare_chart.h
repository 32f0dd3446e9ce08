#pragma once
// Chart3: today's spectrum of a compared pair with the earlier visit's trace over it.
#include <span>
#include <vector>

#include "present/visit_spectrum.h"
#include "render/visit_trace.h"
#include "ui/chart_view.h"

namespace kyp {

class TCompareChart : public TChartView {
  Q_OBJECT
 public:
  explicit TCompareChart(const QString& objectName = QString(), QWidget* parent = nullptr);

  // Shows the pair's spectrum with the zoom undone; legend names the two visits.
  void ShowPair(VisitSpectrum spectrum, render::VisitLegend legend);
  // The earlier trace, every point.
  std::span<const ChartPoint> Earlier() const { return earlier_; }
  const render::VisitLegend& Legend() const { return legend_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<ChartPoint> earlier_;
  render::VisitLegend legend_;
};

}  // namespace kyp
