#pragma once
// The "Verdict" of a measurement in kyp-export --json.
#include "present/limits.h"

namespace kyp {

class JsonWriter;

// {"Result": "PASS" | "FAIL" | null, "Rows": [[label, "within" | "low" | "high"], ...]}
void WriteVerdictJson(JsonWriter& w, const MeasureJudgement& judgement);

}  // namespace kyp
