#pragma once
// The report's summary table: one row per reported measurement with what an installer looks
// for first (where, what, how strong, how clean, and its verdict), and the count of those
// outside their limits ("3 su 25 misure fuori limiti").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "present/limits.h"

namespace kyp {

class Tmedida;

struct SummaryRow {
  std::string Group, Point, Measurement, Type, Frequency;
  std::string Channel;  // empty when the measurement has no channel (always on satellite)
  std::string Level;    // "Potenza" of a digital measurement, "Livello" of an analogue one
  std::string Quality;  // "MER 29.00 dB" (digital), "C/N 33.90 dB" (analogue TV), empty (FM)
  Verdict Result = Verdict::Unjudged;
  bool operator==(const SummaryRow&) const = default;
};

// The rows of the measurements in report order, numbers with the context's decimal separator,
// judged by its limits (none: every row Unjudged).
std::vector<SummaryRow> ReportSummaryRows(const std::vector<std::pair<std::string, Tmedida*>>& measures,
                                          const MeasureContext& context);

// "3 su 25 misure fuori limiti": the failing rows among all rows; empty when no row was
// judged, so that a report without limits says nothing of them.
std::string FailCountText(const std::vector<SummaryRow>& rows);

// The colour of a verdict in the report, "#RRGGBB": green PASS, red FAIL, empty when unjudged.
std::string_view VerdictColor(Verdict v);

}  // namespace kyp
