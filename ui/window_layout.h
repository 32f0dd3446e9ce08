#pragma once
// The window's size, place, maximised state and splitter positions, kept in the user's settings
// (beside the last folder and the limit set) from one run to the next.

namespace kyp {

class TForm1;

// Puts back what the last run left; false on a first start (nothing kept), when the window
// keeps the size and place it gives itself.
bool RestoreWindowLayout(TForm1& form);
void SaveWindowLayout(const TForm1& form);

}  // namespace kyp
