#include "render/chart_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/tipos.h"
#include "tables/lista_standard.h"

namespace kyp::render {
namespace {

constexpr int kTerrestrial = 0;
constexpr int kSatellite = 1;
const QSize kScreen{600, 400};
// As large as the report's chart boxes.
const QSize kReportBox{286, 223};
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kLime = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
// Under the chart: a colour the chart never paints.
const QRgb kUnder = qRgb(10, 20, 250);

// A trace of n samples around centre kHz: a noise floor with one channel block, so that the
// area has flat tops and steep sides.
std::unique_ptr<Tmedida> Spectrum(int band, int oscillator, std::int32_t frequency, std::int32_t centre,
                                  std::int32_t span, std::uint16_t n) {
  auto m = std::make_unique<Tmedida>(nullptr);
  m->Band = static_cast<std::uint8_t>(band);
  m->CarrierMode = 1;
  m->StandardOrOscillator = static_cast<std::int16_t>(oscillator);
  m->Frequency = frequency;
  m->SpectrumHeader = {0, centre, span, n, 0};
  std::uint32_t seed = 12345;
  for (std::uint16_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int noise = static_cast<int>((seed >> 16) % 60);
    const bool channel = i > n / 3 && i < n / 2;
    m->SpectrumData.Trace1.push_back(static_cast<std::int16_t>((channel ? 400 : 150) + noise));
  }
  return m;
}

Chart SpectrumOf(const Tmedida& m) { return SpectrumChart(BuildSpectrum(m, TListaOscLocalFI{}), "Spettro"); }

// The chart painted onto kUnder, so that whatever the chart leaves unpainted shows.
QImage Painted(const Chart& chart, QSize size, const ChartLayout& layout) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kUnder);
  QPainter painter(&image);
  PaintChart(painter, chart, layout);
  return image;
}
QImage Painted(const Chart& chart, QSize size) {
  return Painted(chart, size, LayOutChart(chart, QRectF(QPointF(0, 0), QSizeF(size))));
}

int CountInColumn(const QImage& image, int x, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) n += image.pixel(x, y) == colour;
  return n;
}

long MarkerColumn(const Chart& chart, const ChartLayout& layout) {
  return AxisColumn(chart.Marker, layout.X, PlotOf(layout), chart.Reversed);
}

TEST(ChartPainter, TheSpectrumIsALimeAreaOnWhiteWithoutOutline) {
  const auto m = Spectrum(kTerrestrial, 0, 700000, 666000, 20000, 401);  // marker outside the trace
  const Chart chart = SpectrumOf(*m);
  const ChartLayout layout = LayOutChart(chart, QRectF(0, 0, kScreen.width(), kScreen.height()));
  const QImage image = Painted(chart, kScreen, layout);
  const QRect plot = layout.Plot.toRect();
  // Everything is painted: no grey left anywhere, corners white.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_NE(image.pixel(x, y), kUnder) << x << "," << y;
  EXPECT_EQ(image.pixel(0, 0), kWhite);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), kWhite);
  // Inside the channel block the area reaches from its top down to the plot's bottom, lime
  // only: no outline, no other colour at its edge.
  const int x = plot.left() + plot.width() * 5 / 12;
  int lime_from = -1;
  for (int y = plot.top(); y < plot.top() + plot.height(); ++y)
    if (image.pixel(x, y) == kLime) {
      lime_from = y;
      break;
    }
  ASSERT_GT(lime_from, plot.top());
  for (int y = lime_from; y < plot.top() + plot.height(); ++y) ASSERT_EQ(image.pixel(x, y), kLime) << y;
  const QRgb above = image.pixel(x, lime_from - 1);
  EXPECT_TRUE(above == kWhite || qRed(above) == qGreen(above)) << std::hex << above;  // white or grey grid
  for (int c = 0; c < image.width(); ++c) ASSERT_EQ(CountInColumn(image, c, kRed), 0) << c;
}

struct MarkerRow {
  const char* name;
  int band, oscillator;
  std::int32_t frequency;
  bool drawn;
};

// A view keeps the back layer between paints: what the front paints over it must leave the
// labels and titles alone, the axis lines and ticks at the plot's edges aside.
TEST(ChartPainter, TheFrontLayerStaysOnThePlotAndItsAxisLines) {
  for (const bool reversed : {false, true}) {
    const auto m = Spectrum(kTerrestrial, 1, 474000, 474000, 8000, 401);
    Chart chart = SpectrumOf(*m);
    chart.Reversed = reversed;
    const ChartLayout layout = LayOutChart(chart, QRectF(QPointF(0, 0), QSizeF(kScreen)));
    QImage back(kScreen, QImage::Format_RGB32), both(kScreen, QImage::Format_RGB32);
    {
      QPainter p(&back);
      PaintChartBack(p, chart, layout);
    }
    {
      QPainter p(&both);
      PaintChartBack(p, chart, layout);
      PaintChartFront(p, chart, layout);
    }
    EXPECT_EQ(both, Painted(chart, kScreen, layout)) << "the two layers are the chart";
    const QRect lines = layout.Plot.toAlignedRect().adjusted(-6, 0, 0, 6);  // the ticks stand out by 5
    int changed = 0;
    for (int y = 0; y < kScreen.height(); ++y)
      for (int x = 0; x < kScreen.width(); ++x)
        if (back.pixel(x, y) != both.pixel(x, y)) {
          ++changed;
          EXPECT_TRUE(lines.contains(x, y)) << x << "," << y;
        }
    EXPECT_GT(changed, 1000) << "the area is painted";
  }
}

TEST(ChartPainter, TheMarkerCoversThePlotHeightAtTheTunedFrequency) {
  const MarkerRow rows[] = {
      {"inside", kTerrestrial, 0, 662000, true},
      {"outside the trace", kTerrestrial, 0, 700000, false},
      {"inside, reversed axis", kSatellite, 1, 1298000, true},
      {"conversion fails", kSatellite, 1, 100, false},
  };
  for (const QSize size : {kScreen, kReportBox}) {
    for (const MarkerRow& r : rows) {
      SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(size.width()));
      const std::int32_t centre = r.band == kSatellite ? 1303000 : 666000;
      const auto m = Spectrum(r.band, r.oscillator, r.frequency, centre, 20000, 401);
      const Chart chart = SpectrumOf(*m);
      const ChartLayout layout = LayOutChart(chart, QRectF(QPointF(0, 0), QSizeF(size)));
      const QImage image = Painted(chart, size, layout);
      if (!r.drawn) {
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(CountInColumn(image, x, kRed), 0) << x;
        continue;
      }
      const int column = static_cast<int>(MarkerColumn(chart, layout));
      ASSERT_TRUE(column > layout.Plot.left() && column < layout.Plot.right()) << column;
      for (int x : {column - 1, column + 1}) EXPECT_EQ(CountInColumn(image, x, kRed), 0) << x;
      // Over the area too: the marker is painted last.
      EXPECT_GE(CountInColumn(image, column, kRed), static_cast<int>(layout.Plot.height()));
    }
  }
}

TEST(ChartPainter, AReversedAxisPutsTheHighFrequenciesOnTheLeft) {
  Chart chart;
  chart.Kind = ChartKind::Area;
  chart.X = {470, 478};
  chart.Y = {0, 60};
  // Low on the low frequencies, high on the high ones.
  for (int i = 0; i <= 80; ++i) chart.Points.push_back({470 + i / 10.0, i < 40 ? 10.0 : 50.0});
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "not reversed");
    chart.Reversed = reversed;
    const ChartLayout layout = LayOutChart(chart, QRectF(0, 0, kScreen.width(), kScreen.height()));
    const QImage image = Painted(chart, kScreen, layout);
    const QRect plot = layout.Plot.toRect();
    const int left = CountInColumn(image, plot.left() + plot.width() / 4, kLime);
    const int right = CountInColumn(image, plot.left() + plot.width() * 3 / 4, kLime);
    EXPECT_EQ(left > right, reversed) << left << " " << right;
    EXPECT_EQ(layout.TicksX.front(), 470);  // the ticks themselves run low to high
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

TEST(ChartPainter, TheReducedTraceDrawsTheAreaOfTheFullOne) {
  // Detail finer than a column differs by design (the reduction keeps each column's peak,
  // a full aliased fill shows the sample under the pixel centre): compare a trace that is
  // smooth at pixel scale, with a block whose sides slope over a few columns.
  Tmedida m(nullptr);
  m.CarrierMode = 1;
  m.Frequency = 474000;
  m.SpectrumHeader = {0, 474000, 65538, 65535, 0};
  for (int i = 0; i < 65535; ++i) {
    const double ramp = std::clamp((i - 20000) / 1500.0, 0.0, 1.0) * std::clamp((45000 - i) / 800.0, 0.0, 1.0);
    m.SpectrumData.Trace1.push_back(static_cast<std::int16_t>(150 + 250 * ramp + 40 * std::sin(i / 3000.0)));
  }
  const Chart chart = SpectrumOf(m);
  const ChartLayout layout = LayOutChart(chart, QRectF(0, 0, kScreen.width(), kScreen.height()));
  const int columns = static_cast<int>(layout.Plot.width());
  EXPECT_LE(DrawnPoints(chart, layout, columns).size(), static_cast<std::size_t>(columns) + 4);
  const QImage reduced = Painted(chart, kScreen, layout);
  QImage full(kScreen, QImage::Format_RGB32);
  QPainter painter(&full);
  PaintChart(painter, chart, layout, chart.Points);
  painter.end();
  EXPECT_EQ(Mismatches(reduced, full), 0);
  EXPECT_EQ(Mismatches(full, reduced), 0);
}

TEST(ChartPainter, TheAreaIsReducedToTheDevicesColumnsAndALineIsNot) {
  const auto m = Spectrum(kTerrestrial, 0, 474000, 474000, 65538, 65535);
  const Chart chart = SpectrumOf(*m);
  const ChartLayout layout = LayOutChart(chart, QRectF(0, 0, kReportBox.width(), kReportBox.height()));
  QImage image(kReportBox * 3, QImage::Format_RGB32);
  QPainter painter(&image);
  const int width = static_cast<int>(layout.Plot.width());
  EXPECT_EQ(DeviceColumns(painter, layout), width);
  painter.scale(3, 3);  // as a page of higher resolution draws it
  EXPECT_EQ(DeviceColumns(painter, layout), 3 * width);
  const std::size_t drawn = DrawnPoints(chart, layout, DeviceColumns(painter, layout)).size();
  EXPECT_LE(drawn, static_cast<std::size_t>(3 * width) + 4);
  EXPECT_GT(drawn, static_cast<std::size_t>(width) * 3 / 2);

  Chart line = chart;
  line.Kind = ChartKind::Line;
  EXPECT_EQ(DrawnPoints(line, layout, width).size(), 65535u);
}

TEST(ChartPainter, TheLayoutKeepsTodaysTickStepsAndStaysInItsBox) {
  Chart chart;
  chart.Title = "Spettro";
  chart.X = {656.025, 675.975};
  chart.Y = {0, 60};
  struct Case {
    QRectF box;
    double step_x, step_y;
  };
  for (const Case& c : {Case{QRectF(0, 0, 286, 223), 10, 20}, Case{QRectF(0, 0, 600, 400), 5, 10},
                        Case{QRectF(40, 30, 286, 223), 10, 20}}) {
    SCOPED_TRACE(c.box.width());
    const ChartLayout l = LayOutChart(chart, c.box);
    EXPECT_TRUE(c.box.contains(l.Plot)) << l.Plot.left() << " " << l.Plot.top();
    EXPECT_GT(l.Plot.width(), c.box.width() * 0.7);
    EXPECT_GT(l.Plot.height(), c.box.height() * 0.6);
    // Whole units, so that the axis lines fall on pixels.
    EXPECT_EQ(l.Plot.left(), std::round(l.Plot.left()));
    EXPECT_EQ(l.Plot.bottom(), std::round(l.Plot.bottom()));
    EXPECT_EQ(l.TicksX, Ticks(chart.X, c.step_x));
    EXPECT_EQ(l.TicksY, Ticks(chart.Y, c.step_y));
  }
  // Painted into a part of an image, the rest of the image stays as it was.
  const QRectF box(40, 30, 286, 223);
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(kUnder);
  QPainter painter(&image);
  PaintChart(painter, chart, LayOutChart(chart, box));
  painter.end();
  EXPECT_EQ(image.pixel(39, 29), kUnder);
  EXPECT_EQ(image.pixel(40, 30), kWhite);
  EXPECT_EQ(image.pixel(325, 252), kWhite);
  EXPECT_EQ(image.pixel(326, 253), kUnder);
}

TEST(ChartPainter, TheSyncLineIsRed) {
  Chart chart = SyncLineChart(SyncLineView{"Tempo in (uS)", "Tensione in (V)", 50, {{0, -0.4}, {32, 1}, {64, 0.2}}},
                              "Línea di sincronismo");
  const QImage image = Painted(chart, kReportBox);
  int red = 0, lime = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      red += image.pixel(x, y) == kRed;
      lime += image.pixel(x, y) == kLime;
    }
  EXPECT_GT(red, 150);
  EXPECT_EQ(lime, 0);
}

}  // namespace
}  // namespace kyp::render
