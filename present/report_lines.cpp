#include "present/report_lines.h"

#include "present/value_rows.h"

namespace kyp {

std::string ValueLine(std::string_view label, std::string_view value) {
  std::string line;
  line.reserve(label.size() + value.size() + 5);
  line.append(label).append(": ").append(value).append("   ");
  return line;
}

std::vector<std::string> BuildMeasureLines(const Tmedida& m, const TlistaStandard& standards,
                                           const TListaOscLocalFI& oscillators, char decimal) {
  return BuildMeasureLines(MeasureValueRows(m, standards, oscillators, decimal, RowOrder::Report));
}

std::vector<std::string> BuildMeasureLines(const ValueRows& rows) {
  std::vector<std::string> lines;
  lines.reserve(kMeasureLineCount);
  for (const ValueRow& row : rows) lines.push_back(ValueLine(row.Label, row.Value));
  while (lines.size() < static_cast<std::size_t>(kMeasureLineCount)) lines.emplace_back(kFillerLine);
  return lines;
}

}  // namespace kyp
