#pragma once
// The measurement's picture: decoded once, kept in memory, fitted into the control whenever it
// paints, so that a resize never decodes the file again.
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

#include "present/picture.h"

namespace kyp {

class TPictureView : public QWidget {
 public:
  // Reads and decodes a picture file; empty for no picture. LoadPicture unless replaced.
  using Loader = std::function<RgbPicture(const std::string&)>;

  explicit TPictureView(QWidget* parent = nullptr);

  // Shows the picture at path, or nothing when it is missing or does not decode.
  void Load(const std::string& path);

  // The decoded picture; null when blank.
  const QImage& Picture() const { return picture_; }
  // Where the picture is painted now; empty when blank.
  QRect PaintedRect() const;

  Loader Decode;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  // picture_ scaled to the last fitted size, so that repaints at one size scale once.
  QImage fitted_;
};

}  // namespace kyp
