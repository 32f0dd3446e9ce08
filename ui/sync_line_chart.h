#pragma once
// The sync-line chart: one video line of an analogue measurement as a red line, volts over
// microseconds, referred to the level found near its start; the cursor reads time and voltage.
#include "ui/chart_view.h"

namespace kyp {

class Tmedida;

class TSyncLineChart : public TChartView {
  Q_OBJECT
 public:
  explicit TSyncLineChart(const QString& objectName = QString(), QWidget* parent = nullptr);

  // Shows the line of m with the zoom undone; a line too short to refer stays empty.
  void ShowSyncLine(const Tmedida& m);

 protected:
  std::optional<Readout> ReadoutAt(double x) const override;
  std::string Description() const override;
};

}  // namespace kyp
