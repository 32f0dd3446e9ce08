#include "render/drawing.h"

#include <QPainter>

#include "render/chart_painter.h"

namespace kyp::render {

QImage ToImage(const RgbPicture& picture) {
  if (picture.Empty()) return {};
  // RGB32 paints without a per-pixel conversion, unlike packed 24-bit RGB.
  const QImage view(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 3, QImage::Format_RGB888);
  return view.convertToFormat(QImage::Format_RGB32);
}

Drawing PictureDrawing(const RgbPicture& picture, QSize size) {
  QImage image = ToImage(picture);
  if (!image.isNull() && image.size() != size)
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return {std::move(image), QSizeF(size)};
}

Drawing ChartDrawing(Chart chart, QSizeF size) { return {std::move(chart), size}; }

void PaintDrawing(QPainter& painter, const QRectF& box, const Drawing& drawing) {
  if (const auto* image = std::get_if<QImage>(&drawing.Content)) {
    if (!image->isNull()) painter.drawImage(box, *image);
    return;
  }
  if (const auto* table = std::get_if<TableDrawing>(&drawing.Content)) {
    PaintTable(painter, box, *table);
    return;
  }
  const Chart& chart = std::get<Chart>(drawing.Content);
  if (drawing.Size.isEmpty()) return;
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(box.width() / drawing.Size.width(), box.height() / drawing.Size.height());
  PaintChart(painter, chart, LayOutChart(chart, QRectF(QPointF(0, 0), drawing.Size)));
  painter.restore();
}

}  // namespace kyp::render
