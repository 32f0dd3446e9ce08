#pragma once
// The spectrum chart of a measurement as data: points, axis limits and titles, the tuned
// frequency marker and the per-column reduction that keeps the drawing cost flat. A chart
// widget maps and draws what these functions return.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/tipos.h"
#include "tables/lista_standard.h"

namespace kyp {

struct ChartPoint {
  double x;
  double y;
};

// A range of axis values, Min below Max.
struct AxisRange {
  double Min;
  double Max;
};

// The plot rectangle in the widget's pixel (scene) coordinates.
struct PlotArea {
  double Left;
  double Top;
  double Width;
  double Height;
};

// Level span of the left axis, dB.
inline constexpr double kSpectrumLevelRange = 60.0;
// Tuned frequencies below this (MHz) draw no marker.
inline constexpr double kMarkerMinFrequency = 5.0;

struct SpectrumView {
  std::string SeriesTitle;  // "Spectrum Peak"
  std::string LeftTitle;    // "Potenza en (dBuV)" or "Livello en (dBuV)"
  std::string BottomTitle;  // "Frequenza in (MHz)"
  double Min = 0;           // left axis, dBuV
  double Max = 0;
  bool Inverted = false;    // bottom axis runs from high to low frequencies
  double Marker = -1;       // CurrentFrec, MHz
  std::vector<ChartPoint> Points;  // (MHz, dBuV), ascending x; equal x keep sample order
};

// Frequency in kHz of sample i of a trace of `points` samples. Wide traces, where
// (points div 2) x span leaves 32 bits, are placed without wrapping; 0 when points is 0.
std::int64_t SpectrumSampleFrequency(std::size_t i, std::uint16_t points, std::int32_t span,
                                     std::int32_t centre);

// The whole chart of one measurement's Trace1; oscillators converts satellite frequencies.
SpectrumView BuildSpectrum(const Tmedida& m, const TListaOscLocalFI& oscillators);

// Pixel column (rounded to the nearest) of value on a bottom axis showing range over area;
// high values on the left when inverted.
long AxisColumn(double value, AxisRange range, PlotArea area, bool inverted);

struct IndexRange {
  std::size_t First;
  std::size_t Last;
};
// Indexes of the first and last points (ascending x) whose x lies within range, both ends
// included; none when no point does.
std::optional<IndexRange> VisiblePoints(std::span<const ChartPoint> points, AxisRange range);

// The vertical marker line, in pixels.
struct MarkerLine {
  long X;
  double Top;
  double Bottom;
};

// The marker at currentFrec (MHz) over points (ascending x) on a bottom axis showing visible:
// drawn when its column lies from the smaller end column (first and last visible point) up
// to, not including, the larger; never below kMarkerMinFrequency or when no point is visible.
std::optional<MarkerLine> FrecMarker(double currentFrec, std::span<const ChartPoint> points,
                                     AxisRange visible, PlotArea area, bool inverted);

// The points (ascending x) an area series needs over visible at pixelWidth columns: per
// column the highest visible sample, the first and last visible points kept as they are
// (so FrecMarker gives the same answer), and the nearest point outside each end so the area
// reaches the plot's edges. A range or width that cannot be split gives the points unchanged.
std::vector<ChartPoint> ReduceToColumns(std::span<const ChartPoint> points, AxisRange visible,
                                        int pixelWidth);

}  // namespace kyp
