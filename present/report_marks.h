#pragma once
// What the report adds to a measurement's lines when it is judged against a limit set: a mark
// beside each failing line, the measurement's verdict, and the conclusion of the whole report.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "present/limits.h"
#include "present/value_rows.h"

namespace kyp {

class Tmedida;

// "HI" for a value above its bound, "LO" below, empty within or not judged.
std::string_view MarkText(std::optional<RowOutcome> outcome);

// Exactly kMeasureLineCount marks, one beside each line BuildMeasureLines makes of rows: the
// mark of the row's key in judgement, and empty for the filler lines.
std::vector<std::string> LineMarks(const ValueRows& rows, const MeasureJudgement& judgement);

// The conclusion over the measurements of a report, as CollectMeasurements lists them, judged
// by the context's limits: FAIL when one fails, PASS when none fails and one passes, Unjudged
// when none was judged or there are no limits.
Verdict ReportConclusion(const std::vector<std::pair<std::string, Tmedida*>>& measures,
                         const MeasureContext& context);

}  // namespace kyp
