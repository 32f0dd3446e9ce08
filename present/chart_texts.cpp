#include "present/chart_texts.h"

#include <cmath>

#include "files/text.h"
#include "present/number_format.h"
#include "present/trace.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;

// Decimals of each quantity the readouts show.
constexpr int kMhzDecimals = 2;
constexpr int kLevelDecimals = 1;
constexpr int kMicrosecondDecimals = 2;
constexpr int kVoltDecimals = 3;

std::string WithUnit(double value, int decimals, std::string_view unit, char decimal) {
  return FixedText(value, decimals, decimal) + ' ' + std::string(unit);
}

// A difference with its sign; one that rounds to zero has none ("0.0", never "-0.0").
std::string Signed(double value, int decimals, std::string_view unit, char decimal) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  if (rounded == 0) return WithUnit(0.0, decimals, unit, decimal);
  return (rounded > 0 ? "+" : "") + WithUnit(rounded, decimals, unit, decimal);
}

std::string RangeText(AxisRange r, int decimals, std::string_view unit, char decimal) {
  return FixedText(r.Min, decimals, decimal) + std::string(t::kRangeDash) + WithUnit(r.Max, decimals, unit, decimal);
}

std::string Labelled(std::string_view label, double mhz, double level, char decimal) {
  return std::string(label) + ' ' + WithUnit(mhz, kMhzDecimals, t::kUnitMHz, decimal) +
         std::string(t::kReadoutValueSeparator) + WithUnit(level, kLevelDecimals, t::kUnitDBuV, decimal);
}

bool FileNameSafe(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= ' ' || u == 0x7f) return false;
  for (char bad : std::string_view("\\/:*?\"<>|")) if (c == bad) return false;
  return true;
}

std::string_view KindWord(ImageKind kind) {
  switch (kind) {
    case ImageKind::Spectrum: return t::kImageNameSpectrum;
    case ImageKind::SyncLine: return t::kImageNameSyncLine;
    case ImageKind::Picture: break;
  }
  return t::kImageNamePicture;
}

}  // namespace

std::string SpectrumReadoutText(ChartPoint at, std::optional<double> referenceDelta, char decimal) {
  std::string text = WithUnit(at.x, kMhzDecimals, t::kUnitMHz, decimal) + std::string(t::kReadoutSeparator) +
                     WithUnit(at.y, kLevelDecimals, t::kUnitDBuV, decimal);
  if (referenceDelta)
    text += std::string(t::kReadoutSeparator) + std::string(t::kReferenceDeltaLabel) + ' ' +
            Signed(*referenceDelta, kLevelDecimals, t::kUnitDB, decimal);
  return text;
}

std::string SyncLineReadoutText(ChartPoint at, char decimal) {
  return WithUnit(at.x, kMicrosecondDecimals, t::kUnitMicroseconds, decimal) + std::string(t::kReadoutSeparator) +
         WithUnit(at.y, kVoltDecimals, t::kUnitVolt, decimal);
}

std::string MarkerReadoutText(double mhz, double level, char decimal) {
  return Labelled(t::kMarkerReadoutLabel, mhz, level, decimal);
}

std::string PeakReadoutText(ChartPoint peak, char decimal) {
  return Labelled(t::kPeakReadoutLabel, peak.x, peak.y, decimal);
}

std::string PeakDeltaText(ChartPoint peak, double markerMhz, std::optional<double> markerLevel, char decimal) {
  std::string text =
      std::string(t::kDeltaFrequencyLabel) + ' ' + Signed(peak.x - markerMhz, kMhzDecimals, t::kUnitMHz, decimal);
  if (markerLevel)
    text += std::string(t::kReadoutSeparator) + std::string(t::kDeltaLevelLabel) + ' ' +
            Signed(peak.y - *markerLevel, kLevelDecimals, t::kUnitDB, decimal);
  return text;
}

std::vector<std::string> SpectrumCornerTexts(std::span<const ChartPoint> points, double marker,
                                             std::optional<ChartPoint> peak, char decimal) {
  std::vector<std::string> lines;
  const std::optional<double> level = MarkerLevel(points, marker);
  if (level) lines.push_back(MarkerReadoutText(marker, *level, decimal));
  if (peak) {
    lines.push_back(PeakReadoutText(*peak, decimal));
    if (marker >= kMarkerMinFrequency) lines.push_back(PeakDeltaText(*peak, marker, level, decimal));
  }
  return lines;
}

std::string MeasurementTitle(const MeasurementNames& names) {
  return DecodeText(names.Group) + " / " + DecodeText(names.Point) + " / " + DecodeText(names.Measurement);
}

std::string ReferenceLegendText(std::string_view title) { return std::string(t::kReferenceLegend) + std::string(title); }

std::string MaxHoldLegendText(int held) {
  return std::string(t::kMaxHoldLegend) + std::to_string(held) +
         std::string(held == 1 ? t::kMaxHoldOneTrace : t::kMaxHoldTraces);
}

std::string ImageFileName(const MeasurementNames& names, ImageKind kind, std::string_view extension) {
  std::string name;
  for (const std::string& part : {names.Group, names.Point, names.Measurement}) {
    std::string shown = DecodeText(part);
    if (shown.empty()) continue;
    for (char& c : shown)
      if (!FileNameSafe(c)) c = '_';
    name += shown;
    name += t::kImageNameSeparator;
  }
  name += KindWord(kind);
  name += '.';
  name += extension;
  return name;
}

std::string SpectrumDescription(std::string_view title, AxisRange x, AxisRange y, bool hasPoints,
                                std::optional<std::string> markerReadout, char decimal) {
  std::string text(title);
  const std::string sep(t::kDescriptionSeparator);
  if (!hasPoints) return text + sep + std::string(t::kDescriptionEmpty);
  text += sep + RangeText(x, kMhzDecimals, t::kUnitMHz, decimal);
  text += sep + RangeText(y, kLevelDecimals, t::kUnitDBuV, decimal);
  if (markerReadout) text += sep + *markerReadout;
  return text;
}

std::string SyncLineDescription(std::string_view title, AxisRange x, AxisRange y, bool hasPoints, char decimal) {
  std::string text(title);
  const std::string sep(t::kDescriptionSeparator);
  if (!hasPoints) return text + sep + std::string(t::kDescriptionEmpty);
  text += sep + RangeText(x, kMicrosecondDecimals, t::kUnitMicroseconds, decimal);
  text += sep + RangeText(y, kVoltDecimals, t::kUnitVolt, decimal);
  return text;
}

}  // namespace kyp
