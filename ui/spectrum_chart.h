#pragma once
// The spectrum chart: the lime area of a measurement's trace and the red marker at its
// tuned frequency, drawn with one point per pixel column; and the tools of a spectrum reader:
// the marker's level, a peak marker, a reference trace kept across measurements, the max hold
// of the measurement's point and the limit lines of the level's window.
#include <functional>
#include <optional>
#include <vector>

#include "present/limit_lines.h"
#include "present/trace.h"
#include "render/chart_overlay.h"
#include "ui/chart_view.h"

namespace kyp {

class Tmedida;
class TListaOscLocalFI;

class TSpectrumChart : public TChartView {
  Q_OBJECT
 public:
  explicit TSpectrumChart(const QString& objectName = QString(), QWidget* parent = nullptr);

  // Shows the trace of m (satellite frequencies through oscillators) with the zoom undone; the
  // peak marker and the max hold go, the reference stays.
  void ShowSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators);
  // The tuned frequency of the marker, MHz; -1 before the first spectrum.
  double CurrentFrec() const { return Data().Marker; }

  struct Reference {
    std::string Title;  // "CONDOMINIO_VIA_ROMA / P001 / M0001"
    std::vector<ChartPoint> Points;
    std::vector<ChartPoint> Coarse;  // drawn on every paint: its envelope kept
  };
  // Shows chart, a spectrum made elsewhere (its ranges its own), as ShowSpectrum shows one;
  // reference replaces the reference trace (none: no reference).
  void ShowChart(Chart chart, std::optional<Reference> reference);
  // "Usa come riferimento": the trace shown becomes the reference of every spectrum shown next.
  void UseAsReference();
  // "Rimuovi riferimento"; also what another import does.
  void ClearReference();
  const std::optional<Reference>& ReferenceTrace() const { return reference_; }

  // Computes the max hold of the measurement shown; none: the command is off.
  using HoldSource = std::function<HeldTrace()>;
  void SetHoldSource(HoldSource source) { hold_source_ = std::move(source); }
  // "Max hold del punto", on or off.
  void ShowMaxHold(bool on);
  const std::optional<HeldTrace>& Hold() const { return hold_; }

  // "Marker sul picco" (key P): a second marker on the highest sample of the visible range.
  void PlacePeak();
  void ClearPeak();
  const std::optional<ChartPoint>& Peak() const { return peak_; }

  // The level window of the limits judging the measurement shown; none without limits.
  void SetLimitLines(std::vector<LimitLine> lines);

  // What the tools draw over the chart now.
  const render::ChartOverlay& Overlay() const { return overlay_; }

 protected:
  std::optional<Readout> ReadoutAt(double x) const override;
  void PaintTools(QPainter& painter, const render::ChartLayout& layout) const override;
  std::string Description() const override;
  void AddMenuEntries(QMenu& menu) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // overlay_ from the state; it points into reference_ and hold_.
  void Rebuild();

  std::optional<Reference> reference_;
  HoldSource hold_source_;
  std::optional<HeldTrace> hold_;
  std::vector<ChartPoint> hold_coarse_;
  std::optional<ChartPoint> peak_;
  std::vector<LimitLine> limits_;
  render::ChartOverlay overlay_;
  QAction* peak_action_;
  QAction* clear_peak_;
  QAction* use_reference_;
  QAction* clear_reference_;
  QAction* max_hold_;
};

}  // namespace kyp
