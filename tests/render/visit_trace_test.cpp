#include "render/visit_trace.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace kyp::render {
namespace {

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kLime = qRgb(0, 255, 0);

// Today's area flat at 40 dBuV from 470 to 478 MHz; the earlier trace flat at 60 over the same span.
Chart TodayChart() {
  Chart c;
  c.Kind = ChartKind::Area;
  c.X = {470, 478};
  c.Y = {20, 80};
  for (int i = 0; i <= 80; ++i) c.Points.push_back({470 + i * 0.1, 40});
  return c;
}

std::vector<ChartPoint> Earlier(double level) {
  std::vector<ChartPoint> points;
  for (int i = 0; i <= 80; ++i) points.push_back({470 + i * 0.1, level});
  return points;
}

int CountInRow(const QImage& image, int y, int x0, int x1, QRgb colour) {
  int n = 0;
  for (int x = x0; x < x1; ++x) n += image.pixel(x, y) == colour;
  return n;
}

TEST(EarlierTrace, ABlueLineAtItsLevelOverTheAreaWithALegend) {
  const Chart chart = TodayChart();
  QImage image(600, 400, QImage::Format_RGB32);
  QPainter painter(&image);
  const ChartLayout layout = LayOutChart(chart, QRectF(0, 0, 600, 400));
  PaintChart(painter, chart, layout);
  const std::vector<ChartPoint> earlier = Earlier(60);
  PaintEarlierTrace(painter, chart, layout, earlier, {"03/05/2007", "14/03/2006"});
  painter.end();

  const int y = static_cast<int>(PixelOf(layout, {474, 60}, false).y());
  const int left = static_cast<int>(layout.Plot.left()), right = static_cast<int>(layout.Plot.right());
  // Along the whole plot but under the legend in the top right corner.
  EXPECT_GT(CountInRow(image, y, left, left + (right - left) / 2, kBlue), (right - left) / 2 - 2);
  const int area = static_cast<int>(PixelOf(layout, {474, 30}, false).y());
  EXPECT_EQ(image.pixel((left + right) / 2, area), kLime);  // the area stays under the line
  // The legend's swatches: lime for today, blue for the earlier visit, near the top right.
  const QRect corner(right - 150, static_cast<int>(layout.Plot.top()), 150, 50);
  int lime = 0, blue = 0;
  for (int yy = corner.top(); yy < corner.bottom(); ++yy) {
    lime += CountInRow(image, yy, corner.left(), corner.right(), kLime);
    blue += CountInRow(image, yy, corner.left(), corner.right(), kBlue);
  }
  EXPECT_GT(lime, 20);
  EXPECT_GT(blue, 20);
}

TEST(EarlierTrace, ALineOutsideTheShownRangeIsClippedToThePlot) {
  const Chart chart = TodayChart();
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const ChartLayout layout = LayOutChart(chart, QRectF(0, 0, 300, 200));
  const std::vector<ChartPoint> earlier = Earlier(95);  // above the axis' 80
  PaintEarlierTrace(painter, chart, layout, earlier, {"oggi", "prima"});
  painter.end();
  for (int y = 0; y < static_cast<int>(layout.Plot.top()); ++y)
    EXPECT_EQ(CountInRow(image, y, 0, 300, kBlue), 0) << y;
}

}  // namespace
}  // namespace kyp::render
