#pragma once
// The cursor of a chart: what it reads at a frequency (or time), where its label goes, and how
// the keyboard moves it sample by sample.
#include <optional>
#include <string>

#include "present/trace.h"

namespace kyp {

struct Readout {
  ChartPoint At;     // on the trace
  std::string Text;  // "471.25 MHz  52.3 dBuV"
};

// The spectrum's reading at x, with the difference to reference where both have a value;
// none outside the trace.
std::optional<Readout> SpectrumCursor(Trace points, double x, const Trace* reference, char decimal = '.');
// The sync line's reading at x (microseconds); none outside the line.
std::optional<Readout> SyncLineCursor(Trace points, double x, char decimal = '.');

// The top-left corner of a label of width x height beside the cursor at (x, y): below right of
// it, on the other side where that would leave plot, and never outside plot (its top-left
// corner when the label is larger than plot).
ChartPoint PlaceLabel(double x, double y, double width, double height, PlotArea plot);
// Distance of the label from the cursor, pixels.
inline constexpr double kLabelOffset = 8;

// The x of the sample steps samples on from the one nearest to x, kept among the samples
// visible; the visible sample nearest to the range's middle when x is NaN. None when no sample
// is visible.
std::optional<double> StepCursor(Trace points, double x, long steps, AxisRange visible);

}  // namespace kyp
