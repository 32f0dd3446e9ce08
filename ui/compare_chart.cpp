#include "ui/compare_chart.h"

#include <QPainter>

#include "tables/ui_texts.h"

namespace kyp {

TCompareChart::TCompareChart(const QString& objectName, QWidget* parent)
    : TChartView(objectName, ChartKind::Area, ui_text::kChart1Title, ui_text::kChart1SeriesTitle, parent) {}

void TCompareChart::ShowPair(VisitSpectrum spectrum, render::VisitLegend legend) {
  earlier_ = std::move(spectrum.Before);
  legend_ = std::move(legend);
  Show(std::move(spectrum.Today));
}

void TCompareChart::paintEvent(QPaintEvent* event) {
  TChartView::paintEvent(event);
  QPainter painter(this);
  render::PaintEarlierTrace(painter, Data(), Layout(), earlier_, legend_);
}

}  // namespace kyp
