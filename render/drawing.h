#pragma once
// What an image item of the report shows: a picture or a chart, drawn into any box of any
// QPainter. The engine gets it from a data connection and only passes it on.
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <variant>

#include "present/chart.h"
#include "present/picture.h"
#include "render/visit_table.h"

class QPainter;

namespace kyp::render {

struct Drawing {
  // A picture, stretched over the whole box (its aspect ratio not kept); a chart; or a table,
  // laid out in the box itself.
  std::variant<QImage, Chart, TableDrawing> Content;
  // The box the drawing is laid out for, in the units its margins and texts refer to.
  QSizeF Size;
};

// The picture scaled once to size, the size at which it prints; a null image for none.
Drawing PictureDrawing(const RgbPicture& picture, QSize size);
Drawing ChartDrawing(Chart chart, QSizeF size);

// Paints drawing into box: a picture stretched over it, a chart laid out at drawing.Size and
// scaled onto it, a table in the box at its font's size. A null picture leaves the box as it was.
void PaintDrawing(QPainter& painter, const QRectF& box, const Drawing& drawing);

// The picture as an image that paints without a per-pixel conversion; null for none. From a
// picture handed over, its pixels are taken over, not copied.
QImage ToImage(RgbPicture&& picture);
QImage ToImage(const RgbPicture& picture);

}  // namespace kyp::render
