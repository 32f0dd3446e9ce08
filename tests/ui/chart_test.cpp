#include <QAreaSeries>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/tipos.h"
#include "tables/lista_standard.h"
#include "ui/chart_image.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

namespace kyp {
namespace {

constexpr int kTerrestrial = 0;
constexpr int kSatellite = 1;
const QSize kSize{600, 400};
// As small as the report's chart images.
const QSize kImageSize{286, 223};

// A trace of n samples around centre kHz: a noise floor with one channel block, so that the
// area has flat tops and steep sides.
std::unique_ptr<Tmedida> Spectrum(int band, int carrier, int oscillator, std::int32_t frequency,
                                  std::int32_t centre, std::int32_t span, std::uint16_t n,
                                  std::int16_t levelOffset = 0) {
  auto m = std::make_unique<Tmedida>(nullptr);
  m->Band = static_cast<std::uint8_t>(band);
  m->CarrierMode = static_cast<std::uint8_t>(carrier);
  m->StandardOrOscillator = static_cast<std::int16_t>(oscillator);
  m->Frequency = frequency;
  m->SpectrumHeader = {0, centre, span, n, levelOffset};
  std::uint32_t seed = 12345;
  for (std::uint16_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int noise = static_cast<int>((seed >> 16) % 60);
    const bool channel = i > n / 3 && i < n / 2;
    m->SpectrumData.Trace1.push_back(static_cast<std::int16_t>((channel ? 400 : 150) + noise));
  }
  return m;
}

// The view's render blends by a unit or so; nothing else on the chart is near red.
bool IsRed(QRgb c) { return qRed(c) > 240 && qGreen(c) < 16 && qBlue(c) < 16; }

int RedInColumn(const QImage& image, int x) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) red += IsRed(image.pixel(x, y));
  return red;
}

struct KindRow {
  const char* name;
  int band, carrier, oscillator;
  std::int32_t frequency, centre;
  const char* left;
  bool reversed;
};

TEST(SpectrumChartWidget, EachKindGetsItsTitlesLimitsAndDirection) {
  const KindRow rows[] = {
      {"digital terrestrial", kTerrestrial, 1, 0, 666000, 666000, "Potenza en (dBuV)", false},
      {"analogue terrestrial", kTerrestrial, 0, 0, 175250, 175250, "Livello en (dBuV)", false},
      {"satellite, two-band LNB", kSatellite, 1, 2, 1303000, 1303000, "Potenza en (dBuV)", false},
      {"satellite, C band", kSatellite, 1, 1, 1303000, 1303000, "Potenza en (dBuV)", true},
  };
  const TListaOscLocalFI oscillators{};
  for (const KindRow& r : rows) {
    SCOPED_TRACE(r.name);
    TSpectrumChart chart("Chart1");
    const auto m = Spectrum(r.band, r.carrier, r.oscillator, r.frequency, r.centre, 20000, 401, 125);
    chart.ShowSpectrum(*m, oscillators);
    const SpectrumView& v = chart.View();
    EXPECT_EQ(chart.objectName(), "Chart1");
    EXPECT_EQ(chart.chart()->title(), "Spettro");
    EXPECT_EQ(chart.Series()->name(), "Spectrum Peak");
    EXPECT_EQ(chart.AxisY()->titleText(), r.left);
    EXPECT_EQ(chart.AxisX()->titleText(), "Frequenza in (MHz)");
    EXPECT_DOUBLE_EQ(chart.AxisY()->min(), 22.5);
    EXPECT_DOUBLE_EQ(chart.AxisY()->max(), 82.5);
    EXPECT_DOUBLE_EQ(chart.AxisX()->min(), v.Points.front().x);
    EXPECT_DOUBLE_EQ(chart.AxisX()->max(), v.Points.back().x);
    EXPECT_EQ(chart.AxisX()->isReverse(), r.reversed);
    EXPECT_DOUBLE_EQ(chart.CurrentFrec(), v.Marker);
    EXPECT_EQ(chart.Series()->brush().color(), QColor(0, 255, 0));
    EXPECT_EQ(chart.Series()->pen().style(), Qt::NoPen);
    EXPECT_FALSE(chart.renderHints().testFlag(QPainter::Antialiasing));
  }
}

TEST(SpectrumChartWidget, ALongTraceReachesTheSeriesOnePointPerColumn) {
  TSpectrumChart chart;
  const auto m = Spectrum(kTerrestrial, 1, 0, 474000, 474000, 65538, 65535);
  chart.resize(kSize);
  chart.LayOut();
  chart.ShowSpectrum(*m, TListaOscLocalFI{});
  chart.LayOut();
  const int width = static_cast<int>(chart.chart()->plotArea().width());
  ASSERT_GT(width, 100);
  EXPECT_EQ(chart.View().Points.size(), 65535u);
  EXPECT_LE(chart.Series()->upperSeries()->count(), width + 4);
  EXPECT_GT(chart.Series()->upperSeries()->count(), width / 2);
  // A narrower chart gets fewer points.
  chart.resize(300, 200);
  chart.LayOut();
  const int narrower = static_cast<int>(chart.chart()->plotArea().width());
  ASSERT_LT(narrower, width);
  EXPECT_LE(chart.Series()->upperSeries()->count(), narrower + 4);
}

TEST(SpectrumChartWidget, ANewMeasurementUndoesTheZoomAndShowsItsOwnRange) {
  TSpectrumChart chart;
  chart.resize(kSize);
  chart.LayOut();
  const auto first = Spectrum(kTerrestrial, 1, 0, 474000, 474000, 8000, 401);
  const auto second = Spectrum(kTerrestrial, 1, 0, 666000, 666000, 20000, 401);
  chart.ShowSpectrum(*first, TListaOscLocalFI{});
  const QRectF plot = chart.chart()->plotArea();
  chart.chart()->zoomIn(plot.adjusted(plot.width() / 4, 0, -plot.width() / 4, 0));
  ASSERT_TRUE(chart.chart()->isZoomed());
  EXPECT_GT(chart.AxisX()->min(), 470.0);
  // The zoomed series is reduced again for the narrower range.
  EXPECT_GE(chart.Series()->upperSeries()->at(1).x(), chart.AxisX()->min());

  chart.ShowSpectrum(*second, TListaOscLocalFI{});
  EXPECT_FALSE(chart.chart()->isZoomed());
  const double lo = chart.View().Points.front().x, hi = chart.View().Points.back().x;
  EXPECT_DOUBLE_EQ(lo, 656.025);
  EXPECT_DOUBLE_EQ(chart.AxisX()->min(), lo);
  EXPECT_DOUBLE_EQ(chart.AxisX()->max(), hi);
  // A later zoom and reset comes back to this measurement, not to the first.
  chart.chart()->zoomIn(plot.adjusted(0, 0, -plot.width() / 2, 0));
  chart.chart()->zoomReset();
  EXPECT_DOUBLE_EQ(chart.AxisX()->min(), lo);
  EXPECT_DOUBLE_EQ(chart.AxisX()->max(), hi);
}

struct MarkerRow {
  const char* name;
  int band, oscillator;
  std::int32_t frequency;
  bool drawn;
};

TEST(SpectrumChartWidget, TheMarkerIsPartOfTheImage) {
  const MarkerRow rows[] = {
      {"inside", kTerrestrial, 0, 662000, true},
      {"outside the trace", kTerrestrial, 0, 700000, false},
      {"inside, inverted axis", kSatellite, 1, 1298000, true},
      {"conversion fails", kSatellite, 1, 100, false},
  };
  for (const MarkerRow& r : rows) {
    SCOPED_TRACE(r.name);
    TSpectrumChart chart;
    const std::int32_t centre = r.band == kSatellite ? 1303000 : 666000;
    const auto m = Spectrum(r.band, 1, r.oscillator, r.frequency, centre, 20000, 401);
    const QImage image = SpectrumImage(chart, *m, TListaOscLocalFI{}, kImageSize);
    ASSERT_EQ(image.size(), kImageSize);
    const QPointF at = chart.chart()->mapToPosition(QPointF(chart.CurrentFrec(), 0), chart.Series());
    const int column = static_cast<int>(std::lround(at.x()));
    if (r.drawn) {
      ASSERT_TRUE(column >= 1 && column + 1 < image.width()) << column;
      for (int x : {column - 1, column + 1}) EXPECT_EQ(RedInColumn(image, x), 0) << x;
      EXPECT_GT(RedInColumn(image, column), chart.chart()->plotArea().height() * 0.9);
    } else {
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(RedInColumn(image, x), 0) << x;
    }
  }
}

// Pixels of a that differ from b, where no pixel of b within one column or row matches.
int Mismatches(const QImage& a, const QImage& b) {
  int bad = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int u = x + dx, v = y + dy;
          near = u >= 0 && v >= 0 && u < b.width() && v < b.height() && b.pixel(u, v) == a.pixel(x, y);
        }
      bad += !near;
    }
  return bad;
}

TEST(SpectrumChartWidget, TheReducedTraceDrawsTheAreaOfTheFullOne) {
  // Detail finer than a column differs by design (the reduction keeps each column's peak,
  // a full aliased fill shows the sample under the pixel centre): compare a trace that is
  // smooth at pixel scale, with a block whose sides slope over a few columns.
  const auto m = Spectrum(kTerrestrial, 1, 0, 474000, 474000, 65538, 0);
  for (int i = 0; i < 65535; ++i) {
    const double ramp = std::clamp((i - 20000) / 1500.0, 0.0, 1.0) * std::clamp((45000 - i) / 800.0, 0.0, 1.0);
    m->SpectrumData.Trace1.push_back(static_cast<std::int16_t>(150 + 250 * ramp + 40 * std::sin(i / 3000.0)));
  }
  m->SpectrumHeader.Points = 65535;
  TSpectrumChart chart;
  chart.ShowSpectrum(*m, TListaOscLocalFI{});
  const QImage reduced = ChartImage(chart, kSize);
  QList<QPointF> all;
  for (const ChartPoint& p : chart.View().Points) all.append({p.x, p.y});
  chart.Series()->upperSeries()->replace(all);
  const QImage full = ChartImage(chart, kSize);
  EXPECT_EQ(Mismatches(reduced, full), 0);
  EXPECT_EQ(Mismatches(full, reduced), 0);
}

TEST(ChartImage, AMeasurementWithoutTheDataGivesAWhiteImage) {
  TSpectrumChart spectrum;
  TSyncLineChart syncLine;
  const Tmedida none(nullptr);
  for (const QImage& image : {SpectrumImage(spectrum, none, TListaOscLocalFI{}, kImageSize),
                               SyncLineImage(syncLine, none, kImageSize)}) {
    ASSERT_EQ(image.size(), kImageSize);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
  }
}

std::unique_ptr<Tmedida> SyncLine(std::size_t samples) {
  auto m = std::make_unique<Tmedida>(nullptr);
  m->CarrierMode = 0;
  m->AudioCarrierIndex = 1;
  m->VideoHeader.Samples = static_cast<std::uint16_t>(samples);
  for (std::size_t i = 0; i < samples; ++i) m->VideoData.Samples.push_back(i < 30 ? 50 : 178);
  return m;
}

TEST(SyncLineChartWidget, TheLineIsRedWithItsTitlesAndAShortLineLeavesItEmpty) {
  const struct {
    std::size_t samples;
    int points;
  } rows[] = {{400, 400}, {36, 36}, {35, 0}, {1, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.samples);
    TSyncLineChart chart("Chart2");
    const auto long_line = SyncLine(400);
    chart.ShowSyncLine(*long_line);  // a short line must not keep the last one
    chart.ShowSyncLine(*SyncLine(r.samples));
    EXPECT_EQ(chart.objectName(), "Chart2");
    EXPECT_EQ(chart.chart()->title(), QString::fromUtf8("Línea di sincronismo"));
    EXPECT_EQ(chart.AxisX()->titleText(), "Tempo in (uS)");
    EXPECT_EQ(chart.AxisY()->titleText(), "Tensione in (V)");
    EXPECT_EQ(chart.Series()->count(), r.points);
    EXPECT_EQ(chart.Series()->pen().color(), QColor(Qt::red));
    if (r.points > 0) {
      EXPECT_DOUBLE_EQ(chart.AxisX()->min(), 0.0);
      EXPECT_DOUBLE_EQ(chart.AxisX()->max(), chart.Series()->at(r.points - 1).x());
      EXPECT_DOUBLE_EQ(chart.AxisY()->max(), 128 * 2.0 / 255);
    }
  }
}

}  // namespace
}  // namespace kyp
