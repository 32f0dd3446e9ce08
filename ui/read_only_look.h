#pragma once
// The look of the display-only panels: disabled, so that neither the mouse nor the keys change
// anything on them, yet drawn in the enabled colours so that they read as text; a pressed
// button gets a frame and a tinted background, so that it is plainly told from the others.
class QWidget;

namespace kyp {

// Disables panel and gives it that look, now and whenever the style or the desktop's colours
// change.
void MakeReadableReadOnly(QWidget* panel);

}  // namespace kyp
