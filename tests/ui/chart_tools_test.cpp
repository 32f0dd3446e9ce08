// The chart tools through the real widgets: what the pointer, the keys and the menu entries do.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>

#include "model/limit_sets.h"
#include "present/measure_context.h"
#include "render/chart_overlay.h"
#include "render/qt_text.h"
#include "tables/lista_standard.h"
#include "tests/support/temp_dir.h"
#include "ui/image_export.h"
#include "ui/measure_page.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

namespace kyp {
namespace {

const QSize kSize{600, 400};

// A digital terrestrial trace of 401 samples centred on centre kHz, 20 MHz wide: a floor and a
// channel block whose height is level tenths.
void SetSpectrum(Tmedida& m, std::int32_t centre, int level, std::uint32_t seed = 12345) {
  m.CarrierMode = 1;
  m.Frequency = centre;
  m.Level = std::to_string(level) + "dB";
  m.SpectrumHeader = {0, centre, 20000, 401, 0};
  m.SpectrumData.Trace1.clear();
  for (int i = 0; i < 401; ++i) {
    seed = seed * 1103515245u + 12345u;
    const bool channel = i > 140 && i < 260;
    m.SpectrumData.Trace1.push_back(static_cast<std::int16_t>((channel ? level : 150) + (seed >> 16) % 40));
  }
}

std::unique_ptr<Tmedida> Spectrum(std::int32_t centre, int level, std::uint32_t seed = 12345) {
  auto m = std::make_unique<Tmedida>(nullptr);
  SetSpectrum(*m, centre, level, seed);
  return m;
}

QPoint PlotPixel(const TChartView& chart, double fx, double fy) {
  const QRectF plot = chart.Layout().Plot;
  return QPointF(plot.left() + plot.width() * fx, plot.bottom() - plot.height() * fy).toPoint();
}

void Move(QWidget& w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &move);
}

QImage Shown(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int CountColour(const QImage& image, QColor colour, QRect inside = {}) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour.rgb() && (inside.isNull() || inside.contains(x, y))) ++n;
  return n;
}

QAction* Action(QWidget& w, const char* name) {
  auto* action = w.findChild<QAction*>(QLatin1String(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

const QColor kLabel(255, 255, 224);  // the cursor label's background

TEST(ChartCursor, AHoverGivesTheReadoutAndLeavingTakesItAway) {
  TSpectrumChart chart("Chart1");
  chart.resize(kSize);
  const auto m = Spectrum(474000, 500);
  chart.ShowSpectrum(*m, TListaOscLocalFI{});
  const QPoint at = PlotPixel(chart, 0.4, 0.5);
  Move(chart, at);
  ASSERT_TRUE(chart.Cursor());
  const double x = render::BottomValueAt(chart.Layout(), at.x(), false);
  EXPECT_EQ(chart.Cursor()->Text, SpectrumCursor(chart.Data().Points, x, nullptr, LocaleDecimal())->Text);
  EXPECT_TRUE(std::regex_match(chart.Cursor()->Text, std::regex(R"(4\d\d[.,]\d\d MHz  \d+[.,]\d dBuV)")))
      << chart.Cursor()->Text;
  const QRect plot = chart.Layout().Plot.toRect();
  EXPECT_GT(CountColour(Shown(chart), kLabel, plot), 100);

  // In the bottom right corner the label turns inward and stays in the plot.
  Move(chart, PlotPixel(chart, 0.999, 0.001));
  ASSERT_TRUE(chart.Cursor());
  const QImage corner = Shown(chart);
  EXPECT_GT(CountColour(corner, kLabel, plot), 100);
  EXPECT_EQ(CountColour(corner, kLabel), CountColour(corner, kLabel, plot));

  // Outside the plot, and when the pointer leaves: nothing.
  Move(chart, QPoint(2, 2));
  EXPECT_FALSE(chart.Cursor());
  Move(chart, at);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&chart, &leave);
  EXPECT_FALSE(chart.Cursor());
  EXPECT_EQ(CountColour(Shown(chart), kLabel), 0);
}

TEST(ChartCursor, TheSyncLineReadsTimeAndVoltage) {
  TSyncLineChart chart("Chart2");
  chart.resize(kSize);
  Tmedida m(nullptr);
  m.VideoHeader.Samples = 400;
  for (int i = 0; i < 400; ++i) m.VideoData.Samples.push_back(static_cast<std::uint8_t>(i < 30 ? 50 : 178));
  chart.ShowSyncLine(m);
  Move(chart, PlotPixel(chart, 0.5, 0.5));
  ASSERT_TRUE(chart.Cursor());
  EXPECT_TRUE(std::regex_match(chart.Cursor()->Text, std::regex(R"(3\d[.,]\d\d µs  1[.,]004 V)")))
      << chart.Cursor()->Text;
}

TEST(ChartKeyboard, TabGivesTheFocusAndShiftArrowsStepSampleBySample) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  auto* chart = new TSpectrumChart("Chart1", &window);
  column->addWidget(edit);
  column->addWidget(chart);
  window.resize(kSize);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  const auto m = Spectrum(474000, 500);
  chart->ShowSpectrum(*m, TListaOscLocalFI{});
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), chart);

  const auto& points = chart->Data().Points;
  QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_TRUE(chart->Cursor());
  EXPECT_DOUBLE_EQ(chart->Cursor()->At.x, points[200].x);  // the sample in the middle first
  QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(chart->Cursor()->At.x, points[201].x);
  QTest::keyClick(chart, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(chart->Cursor()->At.x, points[191].x);
  // The screen reader hears the reading.
  EXPECT_TRUE(chart->accessibleDescription().endsWith(Q(chart->Cursor()->Text)));
  QTest::keyClick(chart, Qt::Key_Escape);
  EXPECT_FALSE(chart->Cursor());
}

TEST(ChartZoomKeys, FullViewComesBackAndNothingGoesBeyondIt) {
  TSpectrumChart chart("Chart1");
  chart.resize(kSize);
  const auto m = Spectrum(474000, 500);
  chart.ShowSpectrum(*m, TListaOscLocalFI{});
  const AxisRange full = chart.Data().X;

  QTest::keyClick(&chart, Qt::Key_Plus);
  EXPECT_NEAR(chart.ShownX().Max - chart.ShownX().Min, (full.Max - full.Min) / 2, 1e-9);
  EXPECT_NEAR(chart.ShownX().Min + chart.ShownX().Max, full.Min + full.Max, 1e-9);
  const double width = full.Max - full.Min;
  QTest::keyClick(&chart, Qt::Key_Right);  // a tenth of the shown width to the right
  EXPECT_NEAR(chart.ShownX().Min, full.Min + width / 4 + width / 20, 1e-9);
  for (int i = 0; i < 20; ++i) QTest::keyClick(&chart, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(chart.ShownX().Max, full.Max);  // stops at the edge
  QTest::keyClick(&chart, Qt::Key_Home);
  EXPECT_FALSE(chart.IsZoomed());

  const struct {
    const char* name;
    std::function<void()> restore;
  } ways[] = {
      {"double-click", [&] { QTest::mouseDClick(&chart, Qt::LeftButton, {}, PlotPixel(chart, 0.5, 0.5)); }},
      {"Home", [&] { QTest::keyClick(&chart, Qt::Key_Home); }},
      {"Vista completa", [&] { Action(chart, "AVistaCompleta")->trigger(); }},
  };
  for (const auto& way : ways) {
    chart.ZoomIn(QRectF(PlotPixel(chart, 0.3, 0.9), PlotPixel(chart, 0.6, 0.2)));
    ASSERT_TRUE(chart.IsZoomed()) << way.name;
    way.restore();
    EXPECT_FALSE(chart.IsZoomed()) << way.name;
    EXPECT_DOUBLE_EQ(chart.ShownX().Min, full.Min) << way.name;
    EXPECT_DOUBLE_EQ(chart.ShownY().Max, chart.Data().Y.Max) << way.name;
  }
}

TEST(ChartPeak, TheKeyPutsASecondMarkerOnTheVisiblePeak) {
  TSpectrumChart chart("Chart1");
  chart.resize(kSize);
  const auto m = Spectrum(474000, 500);
  chart.ShowSpectrum(*m, TListaOscLocalFI{});
  QTest::keyClick(&chart, Qt::Key_P);
  ASSERT_TRUE(chart.Peak());
  const auto whole = PeakInRange(chart.Data().Points, chart.Data().X);
  EXPECT_DOUBLE_EQ(chart.Peak()->x, whole->x);
  const char d = LocaleDecimal();
  const std::vector<std::string> corner = SpectrumCornerTexts(chart.Data().Points, 474, chart.Peak(), d);
  EXPECT_EQ(chart.Overlay().Corner, corner);
  ASSERT_EQ(corner.size(), 3u);
  EXPECT_EQ(corner[0].substr(0, 17), std::string("Marker 474") + d + "00 MHz");
  EXPECT_EQ(corner[1].substr(0, 6), "Picco ");
  EXPECT_EQ(corner[2].substr(0, 3), "Δf");
  EXPECT_GT(CountColour(Shown(chart), render::kPeakColour), 50);

  // Zoomed to the floor left of the channel: the peak of what is visible.
  chart.ZoomIn(QRectF(PlotPixel(chart, 0.0, 1.0), PlotPixel(chart, 0.3, 0.0)));
  Action(chart, "AMarkerPicco")->trigger();
  EXPECT_LE(chart.Peak()->x, chart.ShownX().Max);
  EXPECT_LT(chart.Peak()->y, 20.0);  // the floor, not the channel
  Action(chart, "ARimuoviMarkerPicco")->trigger();
  EXPECT_FALSE(chart.Peak());
  chart.ShowSpectrum(*m, TListaOscLocalFI{});
  EXPECT_FALSE(chart.Peak());
}

// A page over a datalogger held in memory: one point with two spectra on 464..484 MHz and one
// on another range, a second point with one spectrum.
class ChartToolsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    TGrupo* group = datalogger.AddGroup("CONDOMINIO_VIA_ROMA");
    TPuntodemedida* p1 = group->Points->AddPoint("P001");
    TPuntodemedida* p2 = group->Points->AddPoint("P002");
    const auto add = [](TPuntodemedida* point, const char* name, std::int32_t centre, int level, std::uint32_t seed) {
      auto m = std::make_unique<Tmedida>(point);
      m->SetName(name);
      SetSpectrum(*m, centre, level, seed);
      point->Add(std::move(m));
    };
    add(p1, "M0001", 474000, 450, 1);
    Tmedida& first = *p1->Measurements.front();  // with a sync line too
    first.VideoHeader.Samples = 400;
    for (int i = 0; i < 400; ++i) first.VideoData.Samples.push_back(static_cast<std::uint8_t>(i < 30 ? 50 : 178));
    add(p1, "M0002", 474000, 600, 2);
    add(p1, "M0003", 800000, 500, 3);
    add(p2, "M0001", 474000, 300, 4);
    page.resize(1000, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  }

  TSpectrumChart& Chart() { return *page.Chart1; }

  TlistaStandard standards;
  TListaOscLocalFI oscillators;
  LimitSet limits = [] {
    LimitSet set;
    set.Name = "Prova";
    set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {35, 70};
    return set;
  }();
  MeasureContext context{standards, oscillators, &limits, '.'};
  Tdatalogger datalogger;
  TMeasurePage page{context};
};

TEST_F(ChartToolsPage, TheReferenceIsDrawnOnTheNextSpectraUntilRemoved) {
  page.ShowMeasurement(datalogger, 0, 0, 0);
  EXPECT_EQ(CountColour(Shown(Chart()), render::kReferenceColour), 0);
  Action(Chart(), "AUsaRiferimento")->trigger();
  ASSERT_TRUE(Chart().ReferenceTrace());
  EXPECT_EQ(Chart().ReferenceTrace()->Title, "CONDOMINIO_VIA_ROMA / P001 / M0001");

  page.ShowMeasurement(datalogger, 0, 1, 0);
  ASSERT_TRUE(Chart().ReferenceTrace());
  const QRect plot = Chart().Layout().Plot.toRect();
  EXPECT_GT(CountColour(Shown(Chart()), render::kReferenceColour, plot), 200);
  ASSERT_EQ(Chart().Overlay().Traces.size(), 1u);
  EXPECT_EQ(Chart().Overlay().Traces[0].Legend, "Riferimento: CONDOMINIO_VIA_ROMA / P001 / M0001");
  // The readout gives the difference: 30 dB lower in the channel, on the same frequency axis.
  Move(Chart(), PlotPixel(Chart(), 0.5, 0.5));
  ASSERT_TRUE(Chart().Cursor());
  const std::string text = Chart().Cursor()->Text;
  EXPECT_NE(text.find("Δ rif. -1"), std::string::npos) << text;

  Action(Chart(), "ARimuoviRiferimento")->trigger();
  EXPECT_FALSE(Chart().ReferenceTrace());
  EXPECT_EQ(CountColour(Shown(Chart()), render::kReferenceColour), 0);

  // Another import forgets it.
  Action(Chart(), "AUsaRiferimento")->trigger();
  page.ForgetImport();
  EXPECT_FALSE(Chart().ReferenceTrace());
}

TEST_F(ChartToolsPage, MaxHoldOfThePointHoldsTheSpectraOnTheSameRange) {
  page.ShowMeasurement(datalogger, 0, 0, 0);
  Action(Chart(), "AMaxHold")->trigger();
  ASSERT_TRUE(Chart().Hold());
  EXPECT_EQ(Chart().Hold()->Held, 2);  // M0003 lies on another range
  EXPECT_EQ(Chart().Overlay().Traces.back().Legend, "Max hold del punto: 2 spettri");
  EXPECT_TRUE(Action(Chart(), "AMaxHold")->isChecked());
  // The held trace follows the higher M0002 in the channel.
  const double middle = Chart().Data().Points[200].x;
  EXPECT_GE(*TraceValueAt(Chart().Hold()->Points, middle), 60.0);
  EXPECT_GT(CountColour(Shown(Chart()), render::kHoldColour, Chart().Layout().Plot.toRect()), 200);

  Action(Chart(), "AMaxHold")->trigger();  // off again
  EXPECT_FALSE(Chart().Hold());
  Action(Chart(), "AMaxHold")->trigger();
  page.ShowMeasurement(datalogger, 0, 1, 0);  // another measurement: its own point, not held yet
  EXPECT_FALSE(Chart().Hold());
  EXPECT_FALSE(Action(Chart(), "AMaxHold")->isChecked());
}

TEST_F(ChartToolsPage, TheLimitWindowIsDrawnInTheVerdictsColour) {
  page.ShowMeasurement(datalogger, 0, 0, 0);  // 45.0 dBuV: within 35..70
  ASSERT_EQ(Chart().Overlay().Limits.size(), 2u);
  EXPECT_EQ(Chart().Overlay().Limits[0].Mark, RowMark::Pass);
  EXPECT_EQ(Chart().Overlay().Limits[0].Level, 35);
  EXPECT_EQ(Chart().Overlay().Limits[1].Level, 70);
  const QImage image = Shown(Chart());
  const render::ChartLayout layout = Chart().Layout();
  const int row = static_cast<int>(std::round(render::PixelOf(layout, {474, 35}, false).y()));
  int green = 0;
  for (int x = static_cast<int>(layout.Plot.left()); x < layout.Plot.right(); ++x)
    green += image.pixel(x, row) == render::MarkColour(RowMark::Pass).rgb();
  EXPECT_GT(green, layout.Plot.width() / 4);  // dashed: a part of the row
  EXPECT_LT(green, layout.Plot.width() * 0.9);

  page.ShowMeasurement(datalogger, 0, 1, 0);  // 30.0 dBuV: low
  ASSERT_EQ(Chart().Overlay().Limits.size(), 2u);
  EXPECT_EQ(Chart().Overlay().Limits[0].Mark, RowMark::Fail);

  context.Limits = nullptr;
  page.FillMeasureList(*datalogger.GetGroup(0)->Points->Points[1]->Measurements[0]);
  EXPECT_TRUE(Chart().Overlay().Limits.empty());
}

TEST_F(ChartToolsPage, ACopyPutsAnImageOfTheChartsSizeOnTheClipboard) {
  page.ShowMeasurement(datalogger, 0, 0, 0);
  QApplication::clipboard()->clear();
  Action(Chart(), "ACopiaImmagine")->trigger();
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), Chart().size());
  // The chart as shown, without the cursor.
  QImage expected(Chart().size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  QPainter painter(&expected);
  Chart().PaintAt(painter, Chart().size());
  painter.end();
  EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) == expected);
}

TEST_F(ChartToolsPage, SaveProposesTheMeasurementsNameAndWritesPngOrSvg) {
  page.ShowMeasurement(datalogger, 0, 0, 0);
  test::TempDir dir;
  QString proposed;
  QString path = QString::fromStdString(dir / "chart.svg");
  SetImageTargetAsker([&](QWidget*, const QString& name, QSize shown, bool vector) -> std::optional<ImageTarget> {
    proposed = name;
    EXPECT_TRUE(vector);
    return ImageTarget{path, shown};
  });
  Action(Chart(), "ASalvaImmagine")->trigger();
  EXPECT_EQ(proposed, "CONDOMINIO_VIA_ROMA-P001-M0001-spettro.png");
  QFile svg(path);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.contains(">Spettro<"));
  EXPECT_TRUE(text.contains("Frequenza in (MHz)"));

  path = QString::fromStdString(dir / "chart.png");
  Action(*page.Chart2, "ASalvaImmagine")->trigger();
  EXPECT_EQ(proposed, "CONDOMINIO_VIA_ROMA-P001-M0001-sincronismo.png");
  EXPECT_EQ(QImage(path).size(), page.Chart2->size());
  SetImageTargetAsker({});
}

TEST_F(ChartToolsPage, EachChartDescribesWhatItShows) {
  page.ShowMeasurement(datalogger, 0, 0, 0);
  const std::string d = Chart().accessibleDescription().toStdString();
  const char sep = LocaleDecimal();
  EXPECT_EQ(d.rfind("Spettro, 464", 0), 0u) << d;
  EXPECT_NE(d.find(std::string(" MHz, 10") + sep + "0 – 70" + sep + "0 dBuV, "), std::string::npos) << d;
  EXPECT_NE(d.find(", Marker 474" + std::string(1, sep) + "00 MHz: "), std::string::npos) << d;
  Chart().ZoomBy(0.5);
  EXPECT_NE(Chart().accessibleDescription().toStdString(), d);
  EXPECT_TRUE(page.Chart2->accessibleDescription().startsWith(QStringLiteral("Línea di sincronismo")));
}

}  // namespace
}  // namespace kyp
