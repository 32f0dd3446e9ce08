#include "render/drawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "render/chart_painter.h"

namespace kyp::render {
namespace {

const QRgb kUnder = qRgb(10, 20, 250);

// Left half red, right half blue.
RgbPicture Halves(int width, int height) {
  RgbPicture p{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool left = x < width / 2;
      p.Pixels.push_back(RgbWord(left ? 255 : 0, 0, left ? 0 : 255));
    }
  return p;
}

QImage Under(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kUnder);
  return image;
}

TEST(Drawing, APictureIsScaledOnceToItsSizeAndStretchedOverTheBox) {
  const Drawing drawing = PictureDrawing(Halves(640, 480), QSize(241, 181));
  const auto* image = std::get_if<QImage>(&drawing.Content);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(241, 181));
  EXPECT_EQ(drawing.Size, QSizeF(241, 181));

  // Stretched, the aspect ratio not kept: the whole box is covered.
  QImage page = Under({300, 100});
  QPainter painter(&page);
  PaintDrawing(painter, QRectF(0, 0, 300, 100), drawing);
  painter.end();
  EXPECT_EQ(page.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(page.pixel(299, 99), qRgb(0, 0, 255));
  EXPECT_EQ(page.pixel(100, 50), qRgb(255, 0, 0));
  EXPECT_EQ(page.pixel(200, 50), qRgb(0, 0, 255));
}

TEST(Drawing, NoPictureLeavesTheBoxAsItWas) {
  const Drawing drawing = PictureDrawing(RgbPicture{}, QSize(241, 181));
  EXPECT_TRUE(std::get<QImage>(drawing.Content).isNull());
  QImage page = Under({100, 100});
  QPainter painter(&page);
  PaintDrawing(painter, QRectF(10, 10, 50, 50), drawing);
  painter.end();
  EXPECT_EQ(page.pixel(30, 30), kUnder);
}

TEST(Drawing, AChartIsLaidOutAtItsSizeAndScaledOntoTheBox) {
  Chart chart;
  chart.Kind = ChartKind::Area;
  chart.Title = "Spettro";
  chart.X = {470, 478};
  chart.Y = {0, 60};
  chart.Marker = 474;
  for (int i = 0; i <= 80; ++i) chart.Points.push_back({470 + i / 10.0, 40});
  const QSizeF size(286, 223);
  const ChartLayout layout = LayOutChart(chart, QRectF(QPointF(0, 0), size));
  const long column = AxisColumn(chart.Marker, layout.X, PlotOf(layout), false);

  // The box three times the size, away from the corner, as on a page of higher resolution.
  const QRectF box(30, 20, 3 * size.width(), 3 * size.height());
  QImage page = Under({920, 710});
  QPainter painter(&page);
  PaintDrawing(painter, box, ChartDrawing(chart, size));
  painter.end();
  EXPECT_EQ(page.pixel(29, 19), kUnder);
  EXPECT_EQ(page.pixel(30, 20), qRgb(255, 255, 255));
  // The marker: one chart unit wide, three pixels, at three times its column.
  const int y = static_cast<int>(box.top() + 3 * (layout.Plot.top() + layout.Plot.height() / 2));
  const int x = static_cast<int>(box.left() + 3 * column);
  int red = 0;
  for (int dx = -3; dx <= 3; ++dx) red += page.pixel(x + dx, y) == qRgb(255, 0, 0);
  EXPECT_EQ(red, 3);
  EXPECT_EQ(page.pixel(x - 5, y), qRgb(0, 255, 0));
  EXPECT_EQ(page.pixel(x + 5, y), qRgb(0, 255, 0));
}

TEST(Drawing, TheImageOfAPicturePaintsWithoutConversion) {
  const QImage image = ToImage(Halves(4, 2));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(3, 0), qRgb(0, 0, 255));
  EXPECT_TRUE(ToImage(RgbPicture{}).isNull());

  // A picture handed over lends the image its words, which live as long as the image does.
  RgbPicture picture = Halves(4, 2);
  const std::uint32_t* words = picture.Pixels.data();
  QImage taken = ToImage(std::move(picture));
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(taken.constBits()), words);
  const QImage kept = taken;
  taken = QImage();
  EXPECT_EQ(kept.pixel(3, 1), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace kyp::render
