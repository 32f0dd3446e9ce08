#pragma once
// A table of texts painted into a box of any QPainter: the report prints a group's comparison
// of two visits with it, a line per band. And the colours of a compared row's marks, which the
// window and the report share.
#include <QColor>
#include <QRectF>

#include <string>
#include <vector>

#include "present/visit_compare.h"

class QPainter;

namespace kyp::render {

struct TableLine {
  std::vector<std::string> Cells;
  QColor Colour = QColor(0, 0, 0);
  bool Bold = false;
};

struct TableDrawing {
  std::vector<double> Widths;    // each column's share of the box's width
  std::vector<TableLine> Lines;  // each an equal part of the box's height
  double FontPoints = 6;
  bool RuleBelow = false;        // a thin line under the last line (under a header)
};

// Each cell left-aligned in its column; a text runs on over the empty cells after it, and what
// is still too long is cut with "…".
void PaintTable(QPainter& painter, const QRectF& box, const TableDrawing& table);

// The colour of a marked row or arrow: red for a turn to FAIL, green for one to PASS, amber for
// a level that moved; invalid for None.
QColor CompareToneColour(CompareTone tone);

}  // namespace kyp::render
