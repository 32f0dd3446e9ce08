#include "ui/images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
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

QIcon DrawSettingIcon(SettingIcon which) {
  QPixmap pm = Blank(20, 20);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 30, 30), 1.5));
  p.setBrush(Qt::NoBrush);
  switch (which) {
    case SettingIcon::Aerial:
      p.drawLine(QPointF(10, 4), QPointF(10, 18));
      for (int i = 0; i < 3; ++i) p.drawLine(QPointF(4 + i, 5 + 4 * i), QPointF(16 - i, 5 + 4 * i));
      break;
    case SettingIcon::Cable:
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(6, 2, 8, 9));
      p.drawLine(QPointF(8, 2), QPointF(8, 0));
      p.drawLine(QPointF(12, 2), QPointF(12, 0));
      p.setBrush(Qt::NoBrush);
      p.drawPath([] {
        QPainterPath path(QPointF(10, 11));
        path.cubicTo(QPointF(10, 16), QPointF(4, 14), QPointF(5, 19));
        return path;
      }());
      break;
    case SettingIcon::Satellite:
      p.drawArc(QRectF(2, 2, 16, 16), 200 * 16, 180 * 16);
      p.drawLine(QPointF(4, 15), QPointF(15, 4));
      p.drawLine(QPointF(10, 10), QPointF(14, 18));
      p.drawLine(QPointF(8, 18), QPointF(17, 18));
      break;
    case SettingIcon::Sine: {
      QPainterPath path(QPointF(1, 10));
      for (int x = 1; x <= 19; ++x) path.lineTo(x, 10 - 6 * std::sin((x - 1) * 3.14159 / 9));
      p.drawPath(path);
      break;
    }
    case SettingIcon::Square:
      p.drawPolyline(QPolygonF({{1, 15}, {1, 5}, {6, 5}, {6, 15}, {11, 15}, {11, 5}, {16, 5}, {16, 15}, {19, 15}}));
      break;
  }
  return QIcon(pm);
}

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
