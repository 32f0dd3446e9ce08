#include "ui/spectrum_chart.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "model/tipos.h"
#include "present/spectrum.h"
#include "render/qt_text.h"
#include "tables/ui_texts.h"

namespace kyp {

namespace tx = ui_text;

TSpectrumChart::TSpectrumChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, ChartKind::Area, tx::kChart1Title, tx::kChart1SeriesTitle, ImageKind::Spectrum,
                 parent) {
  peak_action_ = NewAction("AMarkerPicco", tx::kChartPeakMarker, QKeySequence(Qt::Key_P));
  clear_peak_ = NewAction("ARimuoviMarkerPicco", tx::kChartClearPeakMarker);
  use_reference_ = NewAction("AUsaRiferimento", tx::kChartUseReference);
  clear_reference_ = NewAction("ARimuoviRiferimento", tx::kChartClearReference);
  max_hold_ = NewAction("AMaxHold", tx::kChartMaxHold);
  max_hold_->setCheckable(true);
  connect(peak_action_, &QAction::triggered, this, &TSpectrumChart::PlacePeak);
  connect(clear_peak_, &QAction::triggered, this, &TSpectrumChart::ClearPeak);
  connect(use_reference_, &QAction::triggered, this, &TSpectrumChart::UseAsReference);
  connect(clear_reference_, &QAction::triggered, this, &TSpectrumChart::ClearReference);
  connect(max_hold_, &QAction::triggered, this, &TSpectrumChart::ShowMaxHold);
  Rebuild();
}

void TSpectrumChart::ShowSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  peak_.reset();
  hold_.reset();
  hold_coarse_.clear();
  Show(SpectrumChart(BuildSpectrum(m, oscillators), Data().Title));
  Rebuild();
}

void TSpectrumChart::ShowChart(Chart chart, std::optional<Reference> reference) {
  peak_.reset();
  hold_.reset();
  hold_coarse_.clear();
  reference_ = std::move(reference);
  if (reference_) reference_->Coarse = CoarseEnvelope(reference_->Points);
  Show(std::move(chart));
  Rebuild();
}

void TSpectrumChart::UseAsReference() {
  if (Data().Points.empty()) return;
  reference_ = Reference{MeasurementTitle(Names()), Data().Points, CoarseEnvelope(Data().Points)};
  Rebuild();
}

void TSpectrumChart::ClearReference() {
  reference_.reset();
  Rebuild();
}

void TSpectrumChart::ShowMaxHold(bool on) {
  hold_.reset();
  if (on && hold_source_) {
    HeldTrace held = hold_source_();
    if (held.Held > 0) hold_ = std::move(held);
  }
  hold_coarse_ = hold_ ? CoarseEnvelope(hold_->Points) : std::vector<ChartPoint>{};
  Rebuild();
}

void TSpectrumChart::PlacePeak() {
  peak_ = PeakInRange(Data().Points, ShownX());
  Rebuild();
}

void TSpectrumChart::ClearPeak() {
  peak_.reset();
  Rebuild();
}

void TSpectrumChart::SetLimitLines(std::vector<LimitLine> lines) {
  limits_ = std::move(lines);
  Rebuild();
}

void TSpectrumChart::Rebuild() {
  const char decimal = LocaleDecimal();
  overlay_ = {};
  if (reference_)
    overlay_.Traces.push_back({reference_->Points, reference_->Coarse, render::kReferenceColour,
                               ReferenceLegendText(reference_->Title)});
  if (hold_)
    overlay_.Traces.push_back({hold_->Points, hold_coarse_, render::kHoldColour, MaxHoldLegendText(hold_->Held)});
  overlay_.Limits = limits_;
  if (peak_) overlay_.Peak = peak_->x;
  overlay_.Corner = SpectrumCornerTexts(Data().Points, Data().Marker, peak_, decimal);
  max_hold_->setChecked(hold_.has_value());
  Describe();
  update();
}

std::optional<Readout> TSpectrumChart::ReadoutAt(double x) const {
  if (!reference_) return SpectrumCursor(Data().Points, x, nullptr, LocaleDecimal());
  const Trace reference(reference_->Points);
  return SpectrumCursor(Data().Points, x, &reference, LocaleDecimal());
}

void TSpectrumChart::PaintTools(QPainter& painter, const render::ChartLayout& layout) const {
  render::PaintOverlay(painter, Data(), layout, overlay_);
}

std::string TSpectrumChart::Description() const {
  const char decimal = LocaleDecimal();
  std::optional<std::string> marker;
  if (const std::optional<double> level = MarkerLevel(Data().Points, Data().Marker))
    marker = MarkerReadoutText(Data().Marker, *level, decimal);
  return SpectrumDescription(Data().Title, ShownX(), ShownY(), !Data().Points.empty(), marker, decimal);
}

void TSpectrumChart::AddMenuEntries(QMenu& menu) {
  const bool points = !Data().Points.empty();
  peak_action_->setEnabled(points);
  menu.addAction(peak_action_);
  if (peak_) menu.addAction(clear_peak_);
  menu.addSeparator();
  use_reference_->setEnabled(points);
  clear_reference_->setEnabled(reference_.has_value());
  max_hold_->setEnabled(points && hold_source_ != nullptr);
  menu.addAction(use_reference_);
  menu.addAction(clear_reference_);
  menu.addAction(max_hold_);
  menu.addSeparator();
}

void TSpectrumChart::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_P && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    PlacePeak();
    event->accept();
    return;
  }
  TChartView::keyPressEvent(event);
}

}  // namespace kyp
