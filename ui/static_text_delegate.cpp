#include "ui/static_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kyp {
namespace {

// A value list's texts, over all the measurements shown, in a few fonts; past that the cache
// starts again rather than grow without end.
constexpr qsizetype kMaxShaped = 1024;

const QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

// The text's margins in its cell, as the toolkit's view item has them.
int TextMargin(const QStyleOptionViewItem& option) {
  return StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

}  // namespace

TStaticTextDelegate::TStaticTextDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

TStaticTextDelegate::Shaped& TStaticTextDelegate::ShapedText(const QString& text, const QFont& font) const {
  auto fonts = std::find_if(shaped_.begin(), shaped_.end(), [&](const FontTexts& f) { return f.Font == font; });
  if (fonts == shaped_.end()) {
    if (ShapedCount() >= kMaxShaped) shaped_.clear();
    shaped_.push_back({font, {}});
    fonts = shaped_.end() - 1;
  } else if (ShapedCount() >= kMaxShaped && !fonts->Texts.contains(text)) {
    fonts->Texts.clear();
  }
  auto it = fonts->Texts.find(text);
  if (it == fonts->Texts.end()) {
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);
    shaped.prepare(QTransform(), font);
    it = fonts->Texts.insert(text, {shaped, QSize()});
  }
  return *it;
}

int TStaticTextDelegate::ShapedCount() const {
  qsizetype n = 0;
  for (const FontTexts& f : shaped_) n += f.Texts.size();
  return static_cast<int>(n);
}

void TStaticTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const int margin = TextMargin(opt);
  const QRect text_rect = opt.rect.adjusted(margin, 0, -margin, 0);
  const QStaticText& shaped = ShapedText(opt.text, opt.font).Text;
  const QSize text_size(static_cast<int>(std::ceil(shaped.size().width())), static_cast<int>(std::ceil(shaped.size().height())));
  if (text_size.width() > text_rect.width() || (opt.features & QStyleOptionViewItem::HasDecoration)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Background, selection and focus as the style draws them: the cell without its text. A
  // plain cell has none of them.
  if ((opt.state & (QStyle::State_Selected | QStyle::State_HasFocus)) || opt.backgroundBrush.style() != Qt::NoBrush) {
    QStyleOptionViewItem frame = opt;
    frame.text.clear();
    frame.features &= ~QStyleOptionViewItem::HasDisplay;
    StyleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &frame, painter, opt.widget);
  }

  const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                          : QPalette::Inactive;
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect at = QStyle::alignedRect(opt.direction, opt.displayAlignment, text_size, text_rect);
  painter->drawStaticText(at.topLeft(), shaped);
  painter->restore();
}

// The toolkit's own hint, found once per text and font: it shapes the text to measure it.
QSize TStaticTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (opt.features & QStyleOptionViewItem::HasDecoration) return QStyledItemDelegate::sizeHint(option, index);
  Shaped& shaped = ShapedText(opt.text, opt.font);
  if (!shaped.Hint.isValid()) shaped.Hint = QStyledItemDelegate::sizeHint(option, index);
  return shaped.Hint;
}

}  // namespace kyp
