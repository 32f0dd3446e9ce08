#include "ui/image_export.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QPainter>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgGenerator>

#include "files/errors.h"
#include "tables/ui_texts.h"
#include "render/qt_text.h"

namespace kyp {
namespace {

namespace tx = ui_text;

// The largest side a chosen size may have; the painting of a chart is cheap at any size,
// but a PNG of 20000 x 20000 is 1.6 GB in memory.
constexpr int kMaxImageSide = 8000;

ImageTargetAsker& Asker() {
  static ImageTargetAsker asker;
  return asker;
}

bool IsSvg(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

std::optional<QSize> AskSize(QWidget* parent, QSize shown) {
  QDialog dialog(parent);
  dialog.setObjectName("ImageSizeDialog");
  dialog.setWindowTitle(Q(tx::kImageSizeTitle));
  auto* form = new QFormLayout(&dialog);
  const auto spin = [&](int value, std::string_view label) {
    auto* box = new QSpinBox(&dialog);
    box->setRange(1, kMaxImageSide);
    box->setValue(value);
    box->setAccessibleName(Q(label));
    form->addRow(Q(label), box);
    return box;
  };
  QSpinBox* width = spin(shown.width(), tx::kImageWidth);
  QSpinBox* height = spin(shown.height(), tx::kImageHeight);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(width->value(), height->value());
}

std::optional<ImageTarget> DialogTarget(QWidget* parent, const QString& proposedName, QSize shown, bool vector) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QStringList filters{Q(tx::kSaveImagePng)};
  if (vector) filters.append(Q(tx::kSaveImageSvg));
  QString selected = filters.front();
  QString path = QFileDialog::getSaveFileName(parent, Q(tx::kSaveImageTitle), QDir(folder).filePath(proposedName),
                                              filters.join(QLatin1String(";;")), &selected);
  if (path.isEmpty()) return std::nullopt;
  // The filter chosen decides a name typed without its extension.
  const QString extension = selected == Q(tx::kSaveImageSvg) ? QStringLiteral(".svg") : QStringLiteral(".png");
  if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) && !IsSvg(path)) path += extension;
  QSize size = shown;
  if (vector) {
    const std::optional<QSize> chosen = AskSize(parent, shown);
    if (!chosen) return std::nullopt;
    size = *chosen;
  }
  return ImageTarget{path, size};
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw UnableToWrite(QFile::encodeName(path).toStdString(), reason.toStdString());
}

}  // namespace

QImage PaintedImage(const PaintFunction& paint, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, size);
  return image;
}

void CopyImageToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

void WriteImageFile(const QString& path, const PaintFunction& paint, QSize size, const QString& title) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
  if (IsSvg(path)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) Fail(path, file.errorString());
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paint(painter, size);
    painter.end();
  } else if (!PaintedImage(paint, size).save(&file, "PNG")) {
    Fail(path, file.errorString());
  }
  if (!file.commit()) Fail(path, file.errorString());
}

std::optional<ImageTarget> AskImageTarget(QWidget* parent, const QString& proposedName, QSize shown, bool vector) {
  if (Asker()) return Asker()(parent, proposedName, shown, vector);
  return DialogTarget(parent, proposedName, shown, vector);
}

void SetImageTargetAsker(ImageTargetAsker asker) { Asker() = std::move(asker); }

bool SaveImageAs(QWidget* parent, const QString& proposedName, const PaintFunction& paint, QSize shown, bool vector,
                 const QString& title) {
  const std::optional<ImageTarget> target = AskImageTarget(parent, proposedName, shown, vector);
  if (!target) return false;
  WriteImageFile(target->Path, paint, target->Size, title);
  return true;
}

}  // namespace kyp
