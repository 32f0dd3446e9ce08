#pragma once
// The level window of a limit set drawn over a spectrum: a dashed line per bound, coloured as
// the level's judgement.
#include <string>
#include <vector>

#include "present/judged_rows.h"

namespace kyp {

class Tmedida;
struct LimitSet;

struct LimitLine {
  double Level;     // dBuV
  std::string Text; // "Min 35.0 dBuV", "Max 70.0 dBuV"
  RowMark Mark;     // Pass when the level lies within the window, Fail when outside
  bool operator==(const LimitLine&) const = default;
};

// The lines of the window set gives m's level (minimum first); none without a set, without a
// bound for m's kind, or when the level is no number (it is not judged then).
std::vector<LimitLine> SpectrumLimitLines(const Tmedida& m, const LimitSet* set, char decimal = '.');

}  // namespace kyp
