#include "present/report_lines.h"

#include "present/value_rows.h"
#include "tables/ui_texts.h"

namespace kyp {

std::string ValueLine(std::string_view label, std::string_view value) {
  std::string line;
  line.reserve(label.size() + ui_text::kReportLineSeparator.size() + value.size() + ui_text::kReportLineTrailer.size());
  line.append(label).append(ui_text::kReportLineSeparator).append(value).append(ui_text::kReportLineTrailer);
  return line;
}

std::vector<std::string> BuildMeasureLines(const Tmedida& m, const MeasureContext& context) {
  return BuildMeasureLines(MeasureValueRows(m, context, RowOrder::Report));
}

std::vector<std::string> BuildMeasureLines(const ValueRows& rows) {
  std::vector<std::string> lines;
  lines.reserve(kMeasureLineCount);
  for (const ValueRow& row : rows) lines.push_back(ValueLine(RowLabel(row.Key), row.Value));
  while (lines.size() < static_cast<std::size_t>(kMeasureLineCount)) lines.emplace_back(ui_text::kReportFillerLine);
  return lines;
}

}  // namespace kyp
