#pragma once
// Paints the cells of a text-only item view with texts shaped once: the toolkit's delegate lays
// every text out again at every paint, which costs a value list as much as decoding the
// picture beside it.
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <vector>

namespace kyp {

class TStaticTextDelegate : public QStyledItemDelegate {
 public:
  explicit TStaticTextDelegate(QObject* parent = nullptr);

  // The style's background, selection and focus, then the text; a text wider than its cell is
  // left to the toolkit, which elides it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Texts shaped so far, over all fonts.
  int ShapedCount() const;

 private:
  // A text shaped in a font, and the toolkit's size hint for a cell holding it.
  struct Shaped {
    QStaticText Text;
    QSize Hint;  // invalid until asked for
  };
  Shaped& ShapedText(const QString& text, const QFont& font) const;

  struct FontTexts {
    QFont Font;
    QHash<QString, Shaped> Texts;
  };
  mutable std::vector<FontTexts> shaped_;
};

}  // namespace kyp
