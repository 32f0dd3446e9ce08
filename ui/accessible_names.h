#pragma once
// The names a screen reader reads for the window's unlabelled controls: an edit or a list
// takes the text of its label, a picture button what it stands for.
#include <string_view>
#include <vector>

class QWidget;

namespace kyp {

struct TAccessibleName {
  const char* Object;     // object name of the control
  std::string_view Text;  // UTF-8, from the text table or a value list
  bool Sentence;          // shown in sentence case ("DIGITALE" → "Digitale")
  const char* Label = nullptr;  // object name of the label beside the control, if any
};

const std::vector<TAccessibleName>& AccessibleNames();

// Names the controls of window found by object name, and gives the navigation tree's hidden
// header a name.
void ApplyAccessibleNames(QWidget& window);

}  // namespace kyp
