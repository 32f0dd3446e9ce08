#include "ui/measure_page.h"

#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "present/picture.h"
#include "present/value_rows.h"
#include "tests/support/jpeg_writer.h"
#include "render/chart_painter.h"
#include "tests/ui/window_fixture.h"
#include "ui/error_box.h"
#include "ui/picture_view.h"

namespace kyp {
namespace {

using namespace test;

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Places in examples/log, in model order (first group CONDOMINIO_VIA_ROMA).
struct Place {
  int g, p, m;
};
constexpr Place kDigitalTerrestrial{0, 0, 0};  // spectrum and picture
constexpr Place kAnalogueSatellite{0, 0, 1};   // spectrum, sync line and picture
constexpr Place kAnalogueCable{0, 0, 3};       // spectrum and sync line, no picture
constexpr Place kDigitalCable{0, 1, 0};        // picture only

class MeasurePageTest : public MainWindowTest {
 protected:
  void Select(Place at) {
    QTreeWidgetItem* points = form->TV1->topLevelItem(0)->child(at.g)->child(1);
    form->TV1->setCurrentItem(points->child(at.p)->child(at.m));
  }
  const Tmedida& Measurement(Place at) const {
    return *form->Datalogger->GetGroup(at.g)->Points->Points[at.p]->Measurements[at.m];
  }
  // The list as shown: one "label\tvalue" per row.
  std::vector<std::string> ListRows() const {
    std::vector<std::string> out;
    for (int i = 0; i < form->Tabmeasures->LVMedida->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = form->Tabmeasures->LVMedida->topLevelItem(i);
      out.push_back((item->text(0) + "\t" + item->text(1)).toStdString());
    }
    return out;
  }
  std::vector<std::string> ExpectedRows(Place at, char decimal) const {
    std::vector<std::string> out;
    const MeasureContext context{*form->Standards, *form->Oscillators, nullptr, decimal};
    for (const ValueRow& r : MeasureValueRows(Measurement(at), context))
      out.push_back(std::string(RowLabel(r.Key)) + ":\t" + r.Value);
    return out;
  }
};

TEST_F(MeasurePageTest, SelectingAMeasurementFillsTheListWithTheLocalesSeparator) {
  form->ApplyLimitSet(nullptr);  // the rows as measured, without a verdict row
  Import(kSampleLog);
  Select(kDigitalTerrestrial);
  EXPECT_EQ(form->PageControl1->currentIndex(), kMeasuresTab);
  ASSERT_EQ(ListRows(), ExpectedRows(kDigitalTerrestrial, '.'));
  EXPECT_EQ(ListRows().front(), "Gruppo:\tCONDOMINIO_VIA_ROMA");
  EXPECT_EQ(ListRows()[4], "Frequenza:\t666.00 MHz");

  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  Select(kAnalogueSatellite);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(ListRows(), ExpectedRows(kAnalogueSatellite, ','));
  EXPECT_EQ(ListRows()[4], "Frequenza:\t11053,00 MHz");
}

TEST_F(MeasurePageTest, ChartsAreShownExactlyForWhatTheMeasurementHolds) {
  Import(kSampleLog);
  const struct {
    const char* name;
    Place at;
    bool spectrum, sync_line;
  } cases[] = {
      {"digital terrestrial", kDigitalTerrestrial, true, false},
      {"analogue satellite", kAnalogueSatellite, true, true},
      {"analogue cable", kAnalogueCable, true, true},
      {"digital cable", kDigitalCable, false, false},
      {"digital terrestrial again", kDigitalTerrestrial, true, false},
  };
  for (const auto& c : cases) {
    Select(c.at);
    EXPECT_EQ(form->Tabmeasures->Chart1->isVisibleTo(form.get()), c.spectrum) << c.name;
    EXPECT_EQ(form->Tabmeasures->Chart2->isVisibleTo(form.get()), c.sync_line) << c.name;
  }
}

TEST_F(MeasurePageTest, AnIndexOutsideItsListLeavesThePage) {
  Import(kSampleLog);
  Select(kAnalogueSatellite);
  const std::vector<std::string> rows = ListRows();
  const QImage picture = form->Tabmeasures->Image1->Picture();
  ASSERT_FALSE(picture.isNull());
  const Place outside[] = {{-1, 0, 0}, {3, 0, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, -1}, {0, 0, 4}};
  for (const Place& at : outside) {
    form->ShowMeasurement(at.g, at.p, at.m);
    EXPECT_EQ(ListRows(), rows) << at.g << " " << at.p << " " << at.m;
    EXPECT_TRUE(form->Tabmeasures->Chart2->isVisibleTo(form.get()));
    EXPECT_EQ(form->Tabmeasures->Image1->Picture().cacheKey(), picture.cacheKey());
  }
}

TEST_F(MeasurePageTest, APictureIsShownThenBlankedByAMeasurementWithout) {
  Import(kSampleLog);
  Select(kDigitalTerrestrial);
  EXPECT_EQ(form->Tabmeasures->Image1->Picture().size(), QSize(160, 120));
  EXPECT_EQ(form->Tabmeasures->Image1->parentWidget(), form->Tabmeasures->Panel3);
  Select(kAnalogueCable);
  EXPECT_TRUE(form->Tabmeasures->Image1->Picture().isNull());
  EXPECT_TRUE(form->Tabmeasures->Image1->PaintedRect().isEmpty());
}

// Every picture shown right, or a word that it cannot be; never a message box.
TEST_F(MeasurePageTest, EachPictureShownUprightPartlyOrAsUnreadable) {
  TempDir dir;
  std::filesystem::copy(kSampleLog, dir / "log", std::filesystem::copy_options::recursive);
  const std::string jpg = dir / "log/CONDOMINIO_VIA_ROMA/meas/P001/M0001.jpg";
  const std::vector<std::uint8_t> sample = ReadBytes(jpg);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    QSize shown;      // 0 x 0: no picture
    bool unreadable;
    QColor top_left;  // of the picture shown, when there is one
  } cases[] = {
      {"the sample's", sample, {160, 120}, false, {}},
      {"cut in half: what decodes", {sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2)},
       {160, 120}, false, {}},
      {"a portrait lying on its side", WriteJpeg(QuadrantsRgb(64, 32), 64, 32, {.orientation = 6}), {32, 64}, false,
       Qt::blue},  // the stored bottom left comes to the top left
      {"Adobe CMYK", WriteJpeg(QuadrantsCmyk(64, 32, true), 64, 32, {.colour = JpegOptions::Colour::Ycck}), {64, 32},
       false, Qt::red},
      {"not a JPEG", {'n', 'o'}, {0, 0}, true, {}},
      {"empty", {}, {0, 0}, true, {}},
  };
  std::vector<QString> shown;
  SetErrorBox([&](const QString&, const QString& text) { shown.push_back(text); });
  Import(dir.path());
  for (const auto& c : cases) {
    std::ofstream(jpg, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    Select(kAnalogueCable);  // no picture: blank, and no word either
    EXPECT_TRUE(form->Tabmeasures->Image1->Picture().isNull()) << c.what;
    EXPECT_FALSE(form->Tabmeasures->Image1->Unreadable()) << c.what;
    Select(kDigitalTerrestrial);
    const QImage& picture = form->Tabmeasures->Image1->Picture();
    EXPECT_EQ(picture.size(), c.shown) << c.what;
    EXPECT_EQ(form->Tabmeasures->Image1->Unreadable(), c.unreadable) << c.what;
    if (c.top_left.isValid() && !picture.isNull()) {
      const QColor got = picture.pixelColor(4, 4);
      EXPECT_LT(std::abs(got.red() - c.top_left.red()) + std::abs(got.green() - c.top_left.green()) +
                    std::abs(got.blue() - c.top_left.blue()),
                90)
          << c.what << " " << got.name().toStdString();
    }
    // The word is painted, centred: dark pixels in the middle row of the panel, none at its edges.
    const QImage painted = form->Tabmeasures->Image1->grab().toImage();
    const int y = painted.height() / 2;
    int dark = 0;
    for (int x = 0; x < painted.width(); ++x) dark += painted.pixelColor(x, y).lightness() < 100;
    if (c.unreadable) {
      EXPECT_GT(dark, 0) << c.what;
      EXPECT_GT(painted.pixelColor(2, y).lightness(), 100) << c.what;
    }
  }
  SetErrorBox(nullptr);
  EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
}

TEST_F(MeasurePageTest, AResizeRefitsThePictureWithoutDecoding) {
  int decodes = 0;
  form->Tabmeasures->Image1->Decode = [&](const std::string& path) {
    ++decodes;
    return LoadShownPicture(path);
  };
  Import(kSampleLog);
  Select(kDigitalTerrestrial);
  ASSERT_EQ(decodes, 1);
  // Small enough that the 160 x 120 picture is scaled down, then large enough for its own size.
  std::vector<int> widths;
  for (const QSize window : {QSize(420, 300), QSize(1000, 800)}) {
    form->resize(window);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    form->Tabmeasures->Image1->grab();
    const QSize panel = form->Tabmeasures->Image1->size();
    const PictureRect fit = FitPicture(160, 120, panel.width(), panel.height());
    EXPECT_EQ(form->Tabmeasures->Image1->PaintedRect(), QRect(fit.X, fit.Y, fit.Width, fit.Height)) << panel.width();
    widths.push_back(fit.Width);
  }
  EXPECT_LT(widths[0], 160);
  EXPECT_EQ(widths[1], 160);
  EXPECT_EQ(decodes, 1);
}

TEST_F(MainWindowTest, ResizeSplitsTheMeasuresTabInHalves) {
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::processEvents();
  const QSize tab = form->Tabmeasures->size();
  form->resize(form->size() + QSize(537 - tab.width(), 401 - tab.height()));
  for (int i = 0; i < 100 && form->Tabmeasures->size() != QSize(537, 401); ++i) QTest::qWait(10);
  ASSERT_EQ(form->Tabmeasures->size(), QSize(537, 401))
      << "window " << form->width() << "x" << form->height() << ", minimum " << form->minimumSizeHint().width() << "x"
      << form->minimumSizeHint().height();
  EXPECT_EQ(form->Tabmeasures->Panel2->height(), 200);
  EXPECT_EQ(form->Tabmeasures->Panel2->width(), 537);
  EXPECT_EQ(form->Tabmeasures->Panel4->width(), 537);
  EXPECT_EQ(form->Tabmeasures->LVMedida->width(), 268);
  EXPECT_EQ(form->Tabmeasures->Panel3->width(), 268);

  // Either vertical splitter drags the other along.
  const int rest = form->Tabmeasures->Splitter2->width() - form->Tabmeasures->Splitter2->handleWidth() - 300;
  form->Tabmeasures->Splitter2->setSizes({300, rest});
  emit form->Tabmeasures->Splitter2->splitterMoved(300, 1);
  EXPECT_EQ(form->Tabmeasures->LVMedida->width(), 300);
  EXPECT_EQ(form->Tabmeasures->Panel3->width(), 300);
  form->Tabmeasures->Splitter4->setSizes({250, rest + 50});
  emit form->Tabmeasures->Splitter4->splitterMoved(250, 1);
  EXPECT_EQ(form->Tabmeasures->Panel3->width(), 250);
  EXPECT_EQ(form->Tabmeasures->LVMedida->width(), 250);
}

TEST_F(MainWindowTest, MeasuresTabIsSplitAlsoWhenShownAfterTheResize) {
  form->resize(900, 700);
  QApplication::processEvents();
  form->PageControl1->setCurrentIndex(kMeasuresTab);
  QApplication::processEvents();
  const QSize tab = form->Tabmeasures->size();
  EXPECT_EQ(form->Tabmeasures->Panel2->height(), tab.height() / 2);
  EXPECT_EQ(form->Tabmeasures->LVMedida->width(), tab.width() / 2);
  EXPECT_EQ(form->Tabmeasures->Panel3->width(), tab.width() / 2);
}

// Collects what a widget is asked to repaint.
class PaintedRegion : public QObject {
 public:
  QRegion region;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

// A zoom that moves the marker repaints where it was, or the screen keeps pieces of the old
// line above the area.
TEST_F(MeasurePageTest, AZoomRepaintsWhereTheMarkerWas) {
  Import(kSampleLog);
  Select(kDigitalTerrestrial);
  QTest::qWait(50);
  auto* chart = form->findChild<TSpectrumChart*>("Chart1");
  const QRectF plot = chart->Layout().Plot;
  // A rubber band over the fractions a..b of the plot's width, dragged as a user does.
  const auto drag = [&](double a, double b) {
    const QPoint from = QPointF(plot.left() + plot.width() * a, plot.top() + 5).toPoint();
    const QPoint to = QPointF(plot.left() + plot.width() * b, plot.bottom() - 5).toPoint();
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 5; ++i) QTest::mouseMove(chart, from + (to - from) * i / 5);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    QTest::qWait(50);
  };
  drag(0.25, 0.75);  // the marker stays inside
  ASSERT_TRUE(chart->IsZoomed());
  const long at = AxisColumn(chart->CurrentFrec(), chart->ShownX(), render::PlotOf(chart->Layout()), false);
  ASSERT_GT(at, plot.left());
  ASSERT_LT(at, plot.left() + plot.width() * 0.7);
  const QRect old(static_cast<int>(at) - 1, static_cast<int>(plot.top()), 3, static_cast<int>(plot.height()));
  PaintedRegion painted;
  chart->installEventFilter(&painted);
  drag(0.75, 0.99);  // right of the marker
  chart->removeEventFilter(&painted);
  // (QRegion::contains(QRect) only asks for an overlap.)
  EXPECT_TRUE((QRegion(old) - painted.region).isEmpty());
}

}  // namespace

}  // namespace kyp
