#pragma once
// The measurement's picture: decoded once, kept in memory, fitted into the control whenever it
// paints, so that a resize never decodes the file again; copied or saved from its context menu.
#include <QImage>
#include <QWidget>

class QAction;

#include <functional>
#include <string>

#include "present/chart_texts.h"
#include "present/picture.h"

namespace kyp {

class TPictureView : public QWidget {
 public:
  // Reads and decodes a picture file, upright. LoadShownPicture unless replaced.
  using Loader = std::function<ShownPicture(const std::string&)>;

  explicit TPictureView(QWidget* parent = nullptr);

  // Shows the picture at path: nothing when it is missing, "Immagine non leggibile" when it
  // does not decode at all, what decodes of a damaged one.
  void Load(const std::string& path);

  // The decoded picture; null when blank or unreadable.
  const QImage& Picture() const { return picture_; }
  // True while the word stands in place of a picture that cannot be read.
  bool Unreadable() const { return unreadable_; }
  // Where the picture is painted now; empty when blank.
  QRect PaintedRect() const;

  Loader Decode;

  // The measurement shown, for the name of its image.
  void SetNames(MeasurementNames names) { names_ = std::move(names); }
  // "Copia immagine" and "Salva immagine…" (PNG): the picture at the size shown. Nothing
  // without a picture.
  void CopyImage();
  void SaveImage();
  QString ProposedImageName() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QImage picture_;
  bool unreadable_ = false;
  // picture_ scaled to the last fitted size, so that repaints at one size scale once.
  QImage fitted_;
  MeasurementNames names_;
  QAction* copy_;
  QAction* save_;
};

}  // namespace kyp
