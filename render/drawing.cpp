#include "render/drawing.h"

#include <QPainter>

#include "render/chart_painter.h"

namespace kyp::render {

// The words are RGB32's: the image takes them over, or copies them, as they are.
QImage ToImage(RgbPicture&& picture) {
  if (picture.Empty()) return {};
  auto* words = new std::vector<std::uint32_t>(std::move(picture.Pixels));
  return QImage(
      reinterpret_cast<uchar*>(words->data()), picture.Width, picture.Height, picture.Width * 4, QImage::Format_RGB32,
      [](void* held) { delete static_cast<std::vector<std::uint32_t>*>(held); }, words);
}

QImage ToImage(const RgbPicture& picture) { return ToImage(RgbPicture(picture)); }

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
