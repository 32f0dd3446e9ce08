#include "ui/spectrum_chart.h"

#include "model/tipos.h"
#include "present/spectrum.h"
#include "tables/ui_texts.h"

namespace kyp {

TSpectrumChart::TSpectrumChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, ChartKind::Area, ui_text::kChart1Title, ui_text::kChart1SeriesTitle, parent) {}

void TSpectrumChart::ShowSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  Show(SpectrumChart(BuildSpectrum(m, oscillators), Data().Title));
}

}  // namespace kyp
