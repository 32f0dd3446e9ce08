#pragma once
// Controls created under their object names, in the shapes the pages use.
#include <string_view>

#include "ui/images.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kyp {

QLabel* NewLabel(QWidget* parent, const char* name);
// A drop-down list: not editable.
QComboBox* NewList(QWidget* parent, const char* name);
QLineEdit* NewEdit(QWidget* parent, const char* name, std::string_view text);
QGroupBox* NewBox(QWidget* parent, const char* name);
QWidget* NewPanel(QWidget* parent, const char* name);
// A checkable button of group, one of a set of which one is pressed.
QToolButton* NewSpeedButton(QWidget* parent, const char* name, SettingIcon icon, QButtonGroup* group);
// A page's content scrolls, so that the window can be made smaller than the panels.
QWidget* ScrollingContent(QWidget* page);

}  // namespace kyp
