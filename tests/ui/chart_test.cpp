#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/tipos.h"
#include "render/chart_overlay.h"
#include "render/chart_painter.h"
#include "tables/lista_standard.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

namespace kyp {
namespace {

constexpr int kTerrestrial = 0;
constexpr int kSatellite = 1;
const QSize kSize{600, 400};

// A trace of n samples around centre kHz: a noise floor with one channel block.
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
    EXPECT_EQ(chart.Data().SeriesTitle, "Spettro");  // until the first spectrum
    const auto m = Spectrum(r.band, r.carrier, r.oscillator, r.frequency, r.centre, 20000, 401, 125);
    chart.ShowSpectrum(*m, oscillators);
    const Chart& c = chart.Data();
    EXPECT_EQ(chart.objectName(), "Chart1");
    EXPECT_EQ(c.Kind, ChartKind::Area);
    EXPECT_EQ(c.Title, "Spettro");
    EXPECT_EQ(c.SeriesTitle, "Spectrum Peak");
    EXPECT_EQ(c.LeftTitle, r.left);
    EXPECT_EQ(c.BottomTitle, "Frequenza in (MHz)");
    EXPECT_EQ(c.Points.size(), 401u);
    EXPECT_DOUBLE_EQ(chart.ShownY().Min, 22.5);
    EXPECT_DOUBLE_EQ(chart.ShownY().Max, 82.5);
    EXPECT_DOUBLE_EQ(chart.ShownX().Min, c.Points.front().x);
    EXPECT_DOUBLE_EQ(chart.ShownX().Max, c.Points.back().x);
    EXPECT_EQ(c.Reversed, r.reversed);
    EXPECT_DOUBLE_EQ(chart.CurrentFrec(), BuildSpectrum(*m, oscillators).Marker);
    EXPECT_FALSE(chart.IsZoomed());
  }
}

// The widget draws exactly what the painter draws for its layout: the reduced area, the marker.
TEST(SpectrumChartWidget, PaintsThroughThePainterAtItsSize) {
  TSpectrumChart chart;
  chart.resize(kSize);
  chart.ShowSpectrum(*Spectrum(kTerrestrial, 1, 0, 474000, 474000, 65538, 65535), TListaOscLocalFI{});
  const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), kSize);
  QImage expected(kSize, QImage::Format_RGB32);
  QPainter painter(&expected);
  render::PaintChart(painter, chart.Data(), chart.Layout());
  render::PaintOverlay(painter, chart.Data(), chart.Layout(), chart.Overlay());  // the marker's level
  painter.end();
  EXPECT_TRUE(shown == expected);
  const int columns = static_cast<int>(chart.Layout().Plot.width());
  EXPECT_LE(render::DrawnPoints(chart.Data(), chart.Layout(), columns).size(), static_cast<std::size_t>(columns) + 4);
}

// The layer kept between paints is painted again when the layout would change.
TEST(SpectrumChartWidget, ThePartKeptBetweenPaintsFollowsRangesSizeAndData) {
  TSpectrumChart chart;
  chart.resize(kSize);
  auto expected = [&chart] {
    QImage image(chart.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    render::PaintChart(painter, chart.Data(), chart.Layout());
    render::PaintOverlay(painter, chart.Data(), chart.Layout(), chart.Overlay());
    return image;
  };
  auto shown = [&chart] { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const auto first = Spectrum(kTerrestrial, 1, 0, 474000, 474000, 8000, 401);
  const auto second = Spectrum(kTerrestrial, 1, 0, 666000, 666000, 20000, 401);
  chart.ShowSpectrum(*first, TListaOscLocalFI{});
  EXPECT_TRUE(shown() == expected()) << "first";
  EXPECT_TRUE(shown() == expected()) << "painted again";
  chart.ShowSpectrum(*second, TListaOscLocalFI{});
  EXPECT_TRUE(shown() == expected()) << "other range";
  chart.ZoomBy(0.5);
  EXPECT_TRUE(shown() == expected()) << "zoomed";
  chart.resize(kSize - QSize(120, 60));
  EXPECT_TRUE(shown() == expected()) << "resized";
  chart.ShowSpectrum(*first, TListaOscLocalFI{});
  EXPECT_TRUE(shown() == expected()) << "first again";
}

TEST(SpectrumChartWidget, ANewMeasurementUndoesTheZoomAndShowsItsOwnRange) {
  TSpectrumChart chart;
  chart.resize(kSize);
  const auto first = Spectrum(kTerrestrial, 1, 0, 474000, 474000, 8000, 401);
  const auto second = Spectrum(kTerrestrial, 1, 0, 666000, 666000, 20000, 401);
  chart.ShowSpectrum(*first, TListaOscLocalFI{});
  const QRectF plot = chart.Layout().Plot;
  chart.ZoomIn(plot.adjusted(plot.width() / 4, 0, -plot.width() / 4, 0));
  ASSERT_TRUE(chart.IsZoomed());
  EXPECT_GT(chart.ShownX().Min, 470.0);

  chart.ShowSpectrum(*second, TListaOscLocalFI{});
  EXPECT_FALSE(chart.IsZoomed());
  const double lo = chart.Data().Points.front().x, hi = chart.Data().Points.back().x;
  EXPECT_DOUBLE_EQ(lo, 656.025);
  EXPECT_DOUBLE_EQ(chart.ShownX().Min, lo);
  EXPECT_DOUBLE_EQ(chart.ShownX().Max, hi);
  // A later zoom and reset comes back to this measurement, not to the first.
  chart.ZoomIn(plot.adjusted(0, 0, -plot.width() / 2, 0));
  chart.ZoomReset();
  EXPECT_DOUBLE_EQ(chart.ShownX().Min, lo);
  EXPECT_DOUBLE_EQ(chart.ShownX().Max, hi);
}

// Drags a rubber band from one point to another with the left button, as a user does.
void Drag(QWidget& w, QPoint from, QPoint to) {
  QTest::mousePress(&w, Qt::LeftButton, {}, from);
  for (int i = 1; i <= 5; ++i) QTest::mouseMove(&w, from + (to - from) * i / 5);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, to);
}

// Widget pixel of fractions (fx from the left, fy from the bottom) of the plot.
QPoint At(const TChartView& chart, double fx, double fy) {
  const QRectF plot = chart.Layout().Plot;
  return QPointF(plot.left() + plot.width() * fx, plot.bottom() - plot.height() * fy).toPoint();
}

TEST(ChartZoom, TheBandZoomsInAndMinusOutByTwo) {
  for (const int oscillator : {0, 1}) {
    SCOPED_TRACE(oscillator == 1 ? "reversed axis" : "plain axis");
    const int band = oscillator == 1 ? kSatellite : kTerrestrial;
    TSpectrumChart chart;
    chart.resize(kSize);
    chart.ShowSpectrum(*Spectrum(band, 1, oscillator, 1303000, 1303000, 20000, 401), TListaOscLocalFI{});
    const AxisRange x = chart.ShownX(), y = chart.ShownY();
    const bool reversed = chart.Data().Reversed;
    ASSERT_EQ(reversed, oscillator == 1);

    Drag(chart, At(chart, 0.3, 0.5), At(chart, 0.7, 0.9));
    ASSERT_TRUE(chart.IsZoomed());
    const double span = x.Max - x.Min;
    const AxisRange zx = chart.ShownX(), zy = chart.ShownY();
    EXPECT_NEAR(zx.Min, x.Min + span * 0.3, span / 100);
    EXPECT_NEAR(zx.Max, x.Max - span * 0.3, span / 100);
    EXPECT_NEAR(zy.Min, (y.Min + y.Max) / 2, 0.5);
    EXPECT_NEAR(zy.Max, y.Min + (y.Max - y.Min) * 0.9, 0.5);

    // "-" (or "Riduci zoom" of the menu the right button opens): twice as wide around the same
    // centre, inside the whole range.
    QTest::keyClick(&chart, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(chart.ShownX().Max - chart.ShownX().Min, 2 * (zx.Max - zx.Min));
    EXPECT_DOUBLE_EQ(chart.ShownX().Min + chart.ShownX().Max, zx.Min + zx.Max);
    EXPECT_DOUBLE_EQ(chart.ShownY().Max - chart.ShownY().Min, 2 * (zy.Max - zy.Min));
    // Never beyond the measurement's whole range, however often.
    for (int i = 0; i < 5; ++i) QTest::keyClick(&chart, Qt::Key_Minus);
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_DOUBLE_EQ(chart.ShownY().Min, y.Min);
    EXPECT_DOUBLE_EQ(chart.ShownY().Max, y.Max);
  }
}

TEST(ChartZoom, AClickOrABandOutsideThePlotZoomsNothing) {
  TSyncLineChart chart;
  chart.resize(kSize);
  Tmedida m(nullptr);
  m.VideoHeader.Samples = 400;
  for (int i = 0; i < 400; ++i) m.VideoData.Samples.push_back(static_cast<std::uint8_t>(i < 30 ? 50 : 178));
  chart.ShowSyncLine(m);
  const QPoint middle = At(chart, 0.5, 0.5);
  Drag(chart, middle, middle + QPoint(1, 1));  // a click that slipped
  EXPECT_FALSE(chart.IsZoomed());
  Drag(chart, QPoint(2, 2), middle);  // started on the title, outside the plot
  EXPECT_FALSE(chart.IsZoomed());
  // A band over the plot's edge stops at the edge.
  Drag(chart, At(chart, 0.5, 0.5), QPoint(kSize.width() - 1, 0));
  ASSERT_TRUE(chart.IsZoomed());
  EXPECT_NEAR(chart.ShownX().Max, chart.Data().X.Max, 1e-9);
  EXPECT_NEAR(chart.ShownY().Max, chart.Data().Y.Max, 1e-9);
}

// The toolkit passes an event the widget leaves unaccepted on to the page around it.
TEST(ChartZoom, TheWheelIsLeftToThePageAroundTheChart) {
  TSpectrumChart chart;
  chart.resize(kSize);
  chart.ShowSpectrum(*Spectrum(kTerrestrial, 1, 0, 474000, 474000, 20000, 401), TListaOscLocalFI{});
  const QPointF at = At(chart, 0.5, 0.5);
  QWheelEvent wheel(at, chart.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&chart, &wheel);
  EXPECT_FALSE(wheel.isAccepted());
  EXPECT_FALSE(chart.IsZoomed());
}

int RedInColumn(const QImage& image, int x) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) red += image.pixel(x, y) == qRgb(255, 0, 0);
  return red;
}

TEST(ChartZoom, TheMarkerIsRepaintedAfterAZoom) {
  TSpectrumChart chart;
  chart.resize(kSize);
  chart.ShowSpectrum(*Spectrum(kTerrestrial, 1, 0, 662000, 666000, 20000, 401), TListaOscLocalFI{});
  auto column = [&] {
    return static_cast<int>(AxisColumn(chart.CurrentFrec(), chart.ShownX(), render::PlotOf(chart.Layout()), false));
  };
  const int before = column();
  const QImage first = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_GT(RedInColumn(first, before), 100);
  Drag(chart, At(chart, 0.2, 0.1), At(chart, 0.6, 0.9));  // the marker stays inside, elsewhere
  const int after = column();
  ASSERT_NE(after, before);
  const QImage zoomed = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(RedInColumn(zoomed, after), 100);
  EXPECT_EQ(RedInColumn(zoomed, before), 0);
  // Zoomed past the tuned frequency: no marker at all.
  Drag(chart, At(chart, 0.8, 0.1), At(chart, 0.99, 0.9));
  const QImage away = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int x = 0; x < away.width(); ++x) ASSERT_EQ(RedInColumn(away, x), 0) << x;
}

std::unique_ptr<Tmedida> SyncLine(std::size_t samples) {
  auto m = std::make_unique<Tmedida>(nullptr);
  m->CarrierMode = 0;
  m->AudioCarrierIndex = 1;
  m->VideoHeader.Samples = static_cast<std::uint16_t>(samples);
  for (std::size_t i = 0; i < samples; ++i) m->VideoData.Samples.push_back(i < 30 ? 50 : 178);
  return m;
}

TEST(SyncLineChartWidget, TheLineHasItsTitlesAndAShortLineLeavesItEmpty) {
  const struct {
    std::size_t samples;
    std::size_t points;
  } rows[] = {{400, 400}, {36, 36}, {35, 0}, {1, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.samples);
    TSyncLineChart chart("Chart2");
    chart.ShowSyncLine(*SyncLine(400));
    chart.ShowSyncLine(*SyncLine(r.samples));  // a short line must not keep the last one
    const Chart& c = chart.Data();
    EXPECT_EQ(chart.objectName(), "Chart2");
    EXPECT_EQ(c.Kind, ChartKind::Line);
    EXPECT_EQ(c.Title, "Línea di sincronismo");
    EXPECT_EQ(c.SeriesTitle, "Línea di sincronismo");
    EXPECT_EQ(c.BottomTitle, "Tempo in (uS)");
    EXPECT_EQ(c.LeftTitle, "Tensione in (V)");
    EXPECT_EQ(c.Points.size(), r.points);
    EXPECT_FALSE(chart.IsZoomed());
    if (r.points > 0) {
      EXPECT_DOUBLE_EQ(chart.ShownX().Min, 0.0);
      EXPECT_DOUBLE_EQ(chart.ShownX().Max, c.Points.back().x);
      EXPECT_DOUBLE_EQ(chart.ShownY().Max, 128 * 2.0 / 255);
    }
  }
}

}  // namespace
}  // namespace kyp
