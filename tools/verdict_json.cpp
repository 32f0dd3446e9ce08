#include "tools/verdict_json.h"

#include "tools/json_writer.h"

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

void WriteVerdictJson(JsonWriter& w, const MeasureJudgement& judgement) {
  w.BeginObject();
  w.Key("Result");
  if (judgement.Result == Verdict::Unjudged) {
    w.Null();
  } else {
    w.String(VerdictText(judgement.Result));
  }
  w.Key("Rows");
  w.BeginArray();
  for (const RowJudgement& row : judgement.Rows) {
    w.BeginArray();
    w.String(RowLabel(row.Key));
    w.String(OutcomeName(row.Outcome));
    w.EndArray();
  }
  w.EndArray();
  w.EndObject();
}

}  // namespace kyp
