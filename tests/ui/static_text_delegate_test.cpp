#include "ui/static_text_delegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

#include "ui/cached_scroll_bar.h"

namespace kyp {
namespace {

// A value list as the Measures tab has one: a bold row, a coloured value, a selected row.
void Fill(QTreeWidget& list) {
  list.setColumnCount(2);
  list.setRootIsDecorated(false);
  list.setUniformRowHeights(true);
  QFont bold = list.font();
  bold.setBold(true);
  for (int i = 0; i < 14; ++i) {
    auto* item = new QTreeWidgetItem({QString("Riga %1:").arg(i), QString("%1.25 dBuV").arg(40 + i)});
    if (i == 3) item->setForeground(1, QColor(200, 0, 0));
    if (i == 13)
      for (int column : {0, 1}) item->setFont(column, bold);
    list.addTopLevelItem(item);
  }
  list.resizeColumnToContents(0);
  list.resizeColumnToContents(1);
  list.topLevelItem(5)->setSelected(true);
}

QImage Painted(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Pixels unlike the top left one: a paint that drew nothing would compare equal too.
int Drawn(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != image.pixel(0, 0);
  return n;
}

TEST(StaticTextDelegate, PaintsAndMeasuresAsTheToolkitDoes) {
  QTreeWidget plain, shaped;
  for (QTreeWidget* list : {&plain, &shaped}) list->resize(260, 200);
  auto* delegate = new TStaticTextDelegate(&shaped);
  shaped.setItemDelegate(delegate);
  Fill(plain);
  Fill(shaped);
  for (int column : {0, 1}) EXPECT_EQ(shaped.columnWidth(column), plain.columnWidth(column)) << column;
  EXPECT_EQ(shaped.visualItemRect(shaped.topLevelItem(1)), plain.visualItemRect(plain.topLevelItem(1)));
  EXPECT_EQ(Painted(shaped), Painted(plain));
  EXPECT_GT(Drawn(Painted(shaped)), 2000);

  // Painted again, nothing is shaped again.
  const int texts = delegate->ShapedCount();
  EXPECT_GT(texts, 0);
  for (int i = 0; i < 3; ++i) (void)shaped.grab();
  EXPECT_EQ(delegate->ShapedCount(), texts);

  // A column too narrow for its text: elided as the toolkit elides it.
  for (QTreeWidget* list : {&plain, &shaped}) list->setColumnWidth(1, 30);
  EXPECT_EQ(Painted(shaped), Painted(plain));
}

TEST(CachedScrollBar, PaintsAsTheToolkitDoesAndDrawsOnlyWhatChanged) {
  QScrollBar plain(Qt::Vertical);
  TCachedScrollBar cached(Qt::Vertical);
  for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&cached)}) {
    bar->setRange(0, 40);
    bar->setPageStep(10);
    bar->resize(15, 200);
  }
  EXPECT_EQ(Painted(cached), Painted(plain));
  EXPECT_GT(Drawn(Painted(cached)), 200);
  const int drawn = cached.Drawn();
  for (int i = 0; i < 3; ++i) (void)cached.grab();
  EXPECT_EQ(cached.Drawn(), drawn);

  for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&cached)}) bar->setValue(25);
  EXPECT_EQ(Painted(cached), Painted(plain));
  EXPECT_EQ(cached.Drawn(), drawn + 1);
  for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&cached)}) bar->resize(15, 120);
  EXPECT_EQ(Painted(cached), Painted(plain));
  EXPECT_EQ(cached.Drawn(), drawn + 2);
}

}  // namespace
}  // namespace kyp
