#include "ui/images.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace kyp {
namespace {

QPixmap Blank(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

void Folder(QPainter& p, bool open) {
  const QColor edge(150, 110, 0), back(230, 180, 20), front(255, 220, 70);
  p.setPen(edge);
  p.setBrush(back);
  p.drawPolygon(QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
  p.setBrush(front);
  if (open)
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {4.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}}));
  else
    p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

}  // namespace

QPixmap DrawTreeImage(int index) {
  QPixmap pm = Blank(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case kImgDatalogger:
      p.setPen(QColor(120, 0, 0));
      p.setBrush(QColor(220, 30, 30));
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      break;
    case kImgFolderClosed:
      Folder(p, false);
      break;
    case kImgFolderOpen:
      Folder(p, true);
      break;
    case kImgProgram:
      p.setPen(QColor(80, 80, 80));
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
      p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
      p.setPen(QColor(60, 90, 180));
      for (int y = 7; y <= 12; y += 2) p.drawLine(QPointF(5.5, y + 0.5), QPointF(11.5, y + 0.5));
      break;
    case kImgMeasurement:
      p.setPen(QColor(0, 90, 0));
      p.setBrush(QColor(40, 180, 40));
      p.drawRect(QRectF(2.5, 9.5, 3, 5));
      p.drawRect(QRectF(6.5, 5.5, 3, 9));
      p.drawRect(QRectF(10.5, 2.5, 3, 12));
      break;
    default:
      break;
  }
  return pm;
}

QIcon DrawCommandIcon(CommandIcon which) {
  QPixmap pm = Blank(24, 24);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (which) {
    case CommandIcon::Import: {
      p.scale(1.5, 1.5);
      Folder(p, true);
      p.resetTransform();
      p.setPen(QPen(QColor(20, 110, 20), 2.5));
      p.drawLine(QPointF(17, 1), QPointF(17, 10));
      p.drawLine(QPointF(13, 6), QPointF(17, 10));
      p.drawLine(QPointF(21, 6), QPointF(17, 10));
      break;
    }
    case CommandIcon::Print:
      p.setPen(QColor(60, 60, 60));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6.5, 2.5, 11, 8));
      p.setBrush(QColor(170, 170, 175));
      p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6.5, 15.5, 11, 7));
      p.setBrush(QColor(40, 180, 40));
      p.drawEllipse(QPointF(18, 12.5), 1.2, 1.2);
      break;
    case CommandIcon::Exit:
      p.setPen(QColor(80, 50, 20));
      p.setBrush(QColor(170, 110, 60));
      p.drawRect(QRectF(5.5, 2.5, 11, 19));
      p.setBrush(QColor(230, 200, 60));
      p.drawEllipse(QPointF(14, 12), 1.3, 1.3);
      p.setPen(QPen(QColor(200, 30, 30), 2.5));
      p.drawLine(QPointF(15, 7), QPointF(22, 7));
      p.drawLine(QPointF(19, 4), QPointF(22, 7));
      p.drawLine(QPointF(19, 10), QPointF(22, 7));
      break;
  }
  return QIcon(pm);
}

namespace {

// The setting symbols on a 20 x 20 grid; the painter is scaled to the target.
void PaintSettingSymbol(QPainter& p, SettingIcon which, const QColor& ink) {
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(ink, 1.5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (which) {
    case SettingIcon::Aerial:
      // A roof aerial: a boom with its elements, on a mast.
      p.drawLine(QPointF(10, 6), QPointF(10, 19));
      p.drawLine(QPointF(3, 6), QPointF(18, 6));
      for (int i = 0; i < 4; ++i) {
        const double x = 4.5 + 4 * i, half = 4.5 - i;
        p.drawLine(QPointF(x, 6 - half), QPointF(x, 6 + half));
      }
      p.drawLine(QPointF(7, 19), QPointF(13, 19));
      break;
    case SettingIcon::Cable: {
      // A coaxial plug: the pin, the nut and the cable leaving it.
      p.drawLine(QPointF(10, 1), QPointF(10, 4));
      p.setBrush(ink.lighter(260));
      p.drawRect(QRectF(6, 4, 8, 6));
      p.drawRect(QRectF(7.5, 10, 5, 3));
      p.setBrush(Qt::NoBrush);
      QPainterPath cable(QPointF(10, 13));
      cable.cubicTo(QPointF(10, 18), QPointF(4, 15), QPointF(4, 19.5));
      QPen thick = pen;
      thick.setWidthF(2.5);
      p.setPen(thick);
      p.drawPath(cable);
      break;
    }
    case SettingIcon::Satellite: {
      // A dish on its foot, the feed arm holding the converter at the focus.
      QPainterPath dish(QPointF(3, 3));
      dish.quadTo(QPointF(3, 14), QPointF(14, 14));
      dish.closeSubpath();
      p.setBrush(ink.lighter(260));
      p.drawPath(dish);
      p.setBrush(ink);
      p.drawLine(QPointF(8, 9), QPointF(15, 3.5));
      p.drawEllipse(QPointF(15.5, 3), 1.6, 1.6);
      p.drawLine(QPointF(9, 12), QPointF(9, 19));
      p.drawLine(QPointF(5, 19), QPointF(13, 19));
      break;
    }
    case SettingIcon::Sine: {
      QPainterPath wave(QPointF(1, 10));
      for (double x = 1.25; x <= 19.01; x += 0.25) wave.lineTo(x, 10 - 6 * std::sin((x - 1) * M_PI / 9));
      p.drawPath(wave);
      break;
    }
    case SettingIcon::Square:
      p.drawPolyline(QPolygonF({{1, 15}, {1, 5}, {6, 5}, {6, 15}, {11, 15}, {11, 5}, {16, 5}, {16, 15}, {19, 15}}));
      break;
  }
}

// Draws its symbol at the size and pixel ratio asked for, so it stays sharp on any screen.
class TSettingIconEngine : public QIconEngine {
 public:
  explicit TSettingIconEngine(SettingIcon which) : which_(which) {}

  // The buttons are display-only, disabled for good: they draw in full ink in every mode.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const QColor ink(30, 30, 30);
    const double side = std::min(rect.width(), rect.height());
    painter->save();
    painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter->scale(side / 20.0, side / 20.0);
    PaintSettingSymbol(*painter, which_, ink);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The toolkit asks for the size in device pixels, with the ratio it will show them at.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    QPixmap pm = Blank(std::max(1, size.width()), std::max(1, size.height()));
    {
      QPainter p(&pm);
      paint(&p, pm.rect(), mode, state);
    }
    pm.setDevicePixelRatio(scale);
    return pm;
  }

  QIconEngine* clone() const override { return new TSettingIconEngine(which_); }

 private:
  SettingIcon which_;
};

}  // namespace

QIcon DrawSettingIcon(SettingIcon which) { return QIcon(new TSettingIconEngine(which)); }

QPixmap DrawMeterPicture(int width, int height) {
  QPixmap pm = Blank(width, height);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(width / 200.0, height / 101.0);
  // Case and carrying handle.
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(QColor(70, 75, 90));
  p.drawRoundedRect(QRectF(8, 8, 184, 88), 10, 10);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(60, 8), QPointF(70, 2));
  p.drawLine(QPointF(70, 2), QPointF(130, 2));
  p.drawLine(QPointF(130, 2), QPointF(140, 8));
  // Screen with a spectrum trace.
  p.setPen(QPen(QColor(20, 20, 20), 1.5));
  p.setBrush(QColor(20, 50, 40));
  p.drawRect(QRectF(20, 18, 104, 66));
  QPainterPath trace(QPointF(24, 78));
  const double peaks[] = {78, 74, 76, 50, 30, 32, 52, 75, 73, 77, 60, 40, 42, 62, 76, 78};
  for (int i = 0; i < 16; ++i) trace.lineTo(24 + i * 6.4, peaks[i]);
  p.setPen(QPen(QColor(90, 240, 120), 1.5));
  p.drawPath(trace);
  // Keys and the tuning knob.
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(200, 200, 205));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) p.drawRoundedRect(QRectF(136 + col * 14, 20 + row * 12, 10, 8), 2, 2);
  p.setBrush(QColor(210, 40, 40));
  p.drawEllipse(QPointF(164, 72), 14, 14);
  p.setBrush(QColor(150, 20, 20));
  p.drawEllipse(QPointF(164, 72), 5, 5);
  return pm;
}

}  // namespace kyp
