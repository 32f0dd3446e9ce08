#pragma once
// The "Verdict" of a measurement in kyp-export --json.
#include <nlohmann/json.hpp>

#include "present/limits.h"

namespace kyp {

// {"Result": "PASS" | "FAIL" | null, "Rows": [[label, "within" | "low" | "high"], ...]}
nlohmann::ordered_json VerdictJson(const MeasureJudgement& judgement);

}  // namespace kyp
