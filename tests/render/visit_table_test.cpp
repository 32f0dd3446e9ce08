#include "render/visit_table.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace kyp::render {
namespace {

// Pixels of colour in rect: the texts drawn there.
int Count(const QImage& image, const QRect& rect, const QColor& colour) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

QImage Painted(const TableDrawing& table) {
  QImage image(400, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  PaintTable(painter, QRectF(0, 0, 400, 40), table);
  return image;
}

TEST(PaintTable, LinesInTheirColourAndTextsRunOnOverEmptyCells) {
  TableDrawing table;
  table.Widths = {1, 1, 2};
  table.FontPoints = 9;
  table.Lines = {{{"a long heading that runs on", "", ""}, QColor(Qt::black), true},
                 {{"P001", "C56", "PASS → FAIL"}, QColor(Qt::red), false}};
  const QImage image = Painted(table);
  // The heading reaches into the second and third columns, which are empty on its line.
  EXPECT_GT(Count(image, QRect(110, 0, 90, 19), Qt::black), 10);
  EXPECT_EQ(Count(image, QRect(0, 0, 400, 19), Qt::red), 0);
  // The line below in red, in each of its three columns.
  for (const QRect column : {QRect(0, 21, 99, 18), QRect(101, 21, 98, 18), QRect(201, 21, 198, 18)})
    EXPECT_GT(Count(image, column, Qt::red), 5) << column.x();

  // A text too long for its column stops at the next non-empty cell.
  table.Lines = {{{"a long heading that runs on", "X", ""}, QColor(Qt::black), false}};
  const QImage cut = Painted(table);
  EXPECT_EQ(Count(cut, QRect(98, 0, 3, 39), Qt::black), 0);
}

}  // namespace
}  // namespace kyp::render
