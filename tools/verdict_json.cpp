#include "tools/verdict_json.h"

namespace kyp {

namespace {

const char* OutcomeName(RowOutcome o) {
  switch (o) {
    case RowOutcome::Low: return "low";
    case RowOutcome::High: return "high";
    case RowOutcome::Within: break;
  }
  return "within";
}

}  // namespace

nlohmann::ordered_json VerdictJson(const MeasureJudgement& judgement) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const RowJudgement& row : judgement.Rows)
    rows.push_back(nlohmann::ordered_json::array({RowLabel(row.Key), OutcomeName(row.Outcome)}));
  nlohmann::ordered_json result = nullptr;
  if (judgement.Result != Verdict::Unjudged) result = std::string(VerdictText(judgement.Result));
  return {{"Result", std::move(result)}, {"Rows", std::move(rows)}};
}

}  // namespace kyp
