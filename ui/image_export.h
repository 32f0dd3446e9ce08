#pragma once
// "Copia immagine" and "Salva immagine…" of the charts and the picture: the view painted again
// at the size asked, onto the clipboard or into a PNG, or an SVG for a chart.
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

namespace kyp {

// Paints the view into painter, whose device is size large.
using PaintFunction = std::function<void(QPainter& painter, QSize size)>;

// The painting on white.
QImage PaintedImage(const PaintFunction& paint, QSize size);
void CopyImageToClipboard(const QImage& image);

// Writes the painting to path: an SVG drawing when path ends in ".svg", else a PNG image. The
// file is written in full or left as it was; throws IoError naming path when it cannot be.
void WriteImageFile(const QString& path, const PaintFunction& paint, QSize size, const QString& title);

struct ImageTarget {
  QString Path;
  QSize Size;
};
// Asks where to save, proposing proposedName; for a chart (vector: SVG offered too) also the
// size, shown proposed. None when the user cancels.
using ImageTargetAsker =
    std::function<std::optional<ImageTarget>(QWidget* parent, const QString& proposedName, QSize shown, bool vector)>;
std::optional<ImageTarget> AskImageTarget(QWidget* parent, const QString& proposedName, QSize shown, bool vector);
// Replaces the dialogs (tests); an empty function restores them.
void SetImageTargetAsker(ImageTargetAsker asker);

// The whole command: asks, then writes; false when cancelled.
bool SaveImageAs(QWidget* parent, const QString& proposedName, const PaintFunction& paint, QSize shown, bool vector,
                 const QString& title);

}  // namespace kyp
