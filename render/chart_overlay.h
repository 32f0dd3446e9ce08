#pragma once
// What the chart tools add over a chart: thin lines of other traces (a reference, a max hold),
// dashed limit lines with their values, a second marker at the peak, the readouts in the
// plot's corner, a legend, and the cursor's cross-hair with its label. All computed in present/,
// drawn here into any QPainter.
#include <QColor>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "present/chart.h"
#include "present/chart_cursor.h"
#include "present/judged_rows.h"
#include "present/limit_lines.h"
#include "render/chart_painter.h"

class QPainter;

namespace kyp::render {

// The colour of a judged value, a failing tree node, the verdict row and a limit line; invalid
// for None.
QColor MarkColour(RowMark mark);

inline const QColor kReferenceColour(0, 0, 255);
inline const QColor kHoldColour(200, 0, 200);
inline const QColor kPeakColour(255, 102, 0);
inline const QColor kCursorColour(80, 80, 80);

struct OverlayTrace {
  std::span<const ChartPoint> Points;  // every point, ascending x, held by the caller; reduced to
                                       // the columns when drawn
  std::span<const ChartPoint> Coarse;  // CoarseEnvelope of Points, or none
  QColor Colour;
  std::string Legend;
};

struct ChartOverlay {
  std::vector<OverlayTrace> Traces;
  std::vector<LimitLine> Limits;
  std::optional<double> Peak;       // x of the peak marker
  std::vector<std::string> Corner;  // readouts, top left in the plot
  bool Empty() const { return Traces.empty() && Limits.empty() && !Peak && Corner.empty(); }
};

// Paints overlay over chart as laid out (after PaintChart).
void PaintOverlay(QPainter& painter, const Chart& chart, const ChartLayout& layout, const ChartOverlay& overlay);
// The cross-hair at cursor's point and its label, which never leaves the plot.
void PaintCursor(QPainter& painter, const Chart& chart, const ChartLayout& layout, const Readout& cursor);

}  // namespace kyp::render
