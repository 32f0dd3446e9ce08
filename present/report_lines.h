#pragma once
// The text lines of one measurement in the report: the value-list rows in the report's order,
// each as one line, padded with filler lines to a fixed count so that the report's string
// columns are filled by position.
#include <string>
#include <string_view>
#include <vector>

#include "present/value_rows.h"

namespace kyp {

class Tmedida;

// Lines per measurement: the longest row set (16 rows) plus at least one filler.
inline constexpr int kMeasureLineCount = 17;

// label, ": ", value and three blanks ("Gruppo: G1   ").
std::string ValueLine(std::string_view label, std::string_view value);

// Exactly kMeasureLineCount lines: the rows of RowOrder::Report, then filler lines
// (ui_text::kReportFillerLine).
std::vector<std::string> BuildMeasureLines(const ValueRows& rows);
std::vector<std::string> BuildMeasureLines(const Tmedida& m, const MeasureContext& context);

}  // namespace kyp
