#pragma once
// The texts the chart tools show: cursor and marker readouts, legend entries, the proposed image
// name and the charts' accessible descriptions. The decimal separator is a parameter, as for
// the value list.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "present/spectrum.h"

namespace kyp {

// "471.25 MHz  52.3 dBuV"; with a reference, then "  Δ rif. +1.5 dB" (this trace minus it).
std::string SpectrumReadoutText(ChartPoint at, std::optional<double> referenceDelta, char decimal = '.');
// "12.35 µs  0.314 V".
std::string SyncLineReadoutText(ChartPoint at, char decimal = '.');
// "Marker 666.00 MHz: 44.1 dBuV".
std::string MarkerReadoutText(double mhz, double level, char decimal = '.');
// "Picco 668.50 MHz: 52.3 dBuV".
std::string PeakReadoutText(ChartPoint peak, char decimal = '.');
// The peak's distance from the tuned marker: "Δf +2.50 MHz  ΔdB +8.2 dB"; only Δf when the
// marker has no level.
std::string PeakDeltaText(ChartPoint peak, double markerMhz, std::optional<double> markerLevel, char decimal = '.');

// The lines of the spectrum's corner: the tuned marker's readout when it lies on the trace,
// then, with a peak marker, its readout and its distance from the tuned one.
std::vector<std::string> SpectrumCornerTexts(std::span<const ChartPoint> points, double marker,
                                             std::optional<ChartPoint> peak, char decimal = '.');

// Where a measurement sits, by the names of the model (as read, not yet decoded).
struct MeasurementNames {
  std::string Group;
  std::string Point;
  std::string Measurement;
};

// "CONDOMINIO_VIA_ROMA / P001 / M0001": a measurement named in full, as a legend shows it.
std::string MeasurementTitle(const MeasurementNames& names);
// "Riferimento: CONDOMINIO_VIA_ROMA / P001 / M0001".
std::string ReferenceLegendText(std::string_view title);
// "Max hold del punto: 3 spettri" ("1 spettro").
std::string MaxHoldLegendText(int held);

enum class ImageKind { Spectrum, SyncLine, Picture };
// "CONDOMINIO_VIA_ROMA-P001-M0001-spettro.png": the names as shown, every character a file
// name cannot hold (or should not: blanks, control characters) as "_"; empty names left out.
std::string ImageFileName(const MeasurementNames& names, ImageKind kind, std::string_view extension);

// "Spettro, 470.00 – 478.00 MHz, 22.5 – 82.5 dBuV, Marker 474.00 MHz: 52.3 dBuV": the chart's
// title, the ranges shown and the marker's readout when there is one; "Spettro, nessun dato"
// for a chart without points.
std::string SpectrumDescription(std::string_view title, AxisRange x, AxisRange y, bool hasPoints,
                                std::optional<std::string> markerReadout, char decimal = '.');
// "Línea di sincronismo, 0.00 – 63.84 µs, -0.392 – 1.004 V".
std::string SyncLineDescription(std::string_view title, AxisRange x, AxisRange y, bool hasPoints,
                                char decimal = '.');

}  // namespace kyp
