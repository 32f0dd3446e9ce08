#pragma once
// kyp-export --compare: two visits of a site side by side, as JSON or CSV.
#include "present/measure_context.h"
#include "tools/limit_options.h"

namespace kyp {

// argv[1] is "--compare", the limit options and --keep-going already taken out. Prints the comparison of the
// earlier visit and today's on stdout, which the caller flushes and checks; returns the status (0, 1 a failed import or limits
// file, 2 a wrong call, 3 a verdict turned to FAIL under --fail-on-limits, 4 keep_going left
// something out of either visit).
int RunCompareExport(int argc, char** argv, const LimitOptions& limits, bool keep_going, const MeasureContext& tables);

}  // namespace kyp
