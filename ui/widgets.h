#pragma once
// Small controls the window needs that the toolkit lacks in this shape.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <vector>

namespace kyp {

// A framed group of mutually exclusive radio buttons laid out in columns; one item is selected.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

  int ItemCount() const { return static_cast<int>(Items.size()); }
  // -1 when no item is selected.
  int ItemIndex() const;
  void SetItemIndex(int index);
  void SetItemText(int index, const QString& text);
  QString ItemText(int index) const;

  std::vector<QRadioButton*> Items;

 private:
  QButtonGroup* group_;
};

}  // namespace kyp
