#include "ui/image_export.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "files/errors.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

// A red frame one pixel inside the edges and a text, at whatever size is asked.
void Frame(QPainter& painter, QSize size) {
  painter.setPen(QPen(Qt::red, 0));
  painter.drawRect(QRect(QPoint(1, 1), size - QSize(3, 3)));
  painter.drawText(QPointF(10, 20), QStringLiteral("Spettro"));
}

QString QPath(const std::string& path) { return QString::fromStdString(path); }

TEST(ImageExport, PngAtTheSizeAsked) {
  test::TempDir dir;
  const QString path = QPath(dir / "a-spettro.png");
  WriteImageFile(path, Frame, {320, 200}, QStringLiteral("Spettro"));
  const QImage image(path);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(320, 200));
  EXPECT_EQ(image.pixelColor(1, 100), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(0, 100), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(160, 100), QColor(Qt::white));
}

TEST(ImageExport, SvgHoldsTheDrawingAsVectors) {
  test::TempDir dir;
  const QString path = QPath(dir / "a-spettro.svg");
  WriteImageFile(path, Frame, {640, 480}, QStringLiteral("Spettro"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 640 480\""));
  EXPECT_TRUE(svg.contains(">Spettro<"));  // the text as text, not pixels
  EXPECT_FALSE(svg.contains("<image"));
}

TEST(ImageExport, AFileThatCannotBeWrittenIsNamed) {
  test::TempDir dir;
  const std::string missing = dir / "no/such/folder/x.png";
  try {
    WriteImageFile(QPath(missing), Frame, {10, 10}, QString());
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("Unable to write to " + missing), std::string::npos) << e.what();
  }
}

TEST(ImageExport, SaveAsksThenWritesAndACancelWritesNothing) {
  test::TempDir dir;
  QString proposed;
  bool vector = false;
  SetImageTargetAsker([&](QWidget*, const QString& name, QSize shown, bool v) -> std::optional<ImageTarget> {
    proposed = name;
    vector = v;
    if (name.isEmpty()) return std::nullopt;
    return ImageTarget{QPath(dir / name.toStdString()), shown * 2};
  });
  EXPECT_TRUE(SaveImageAs(nullptr, QStringLiteral("G-P-M-spettro.png"), Frame, {100, 50}, true, QString()));
  EXPECT_EQ(proposed, QStringLiteral("G-P-M-spettro.png"));
  EXPECT_TRUE(vector);
  EXPECT_EQ(QImage(QPath(dir / "G-P-M-spettro.png")).size(), QSize(200, 100));
  EXPECT_FALSE(SaveImageAs(nullptr, QString(), Frame, {100, 50}, false, QString()));
  SetImageTargetAsker({});
}

}  // namespace
}  // namespace kyp
