#include "present/report_marks.h"

#include "model/tipos.h"
#include "present/report_lines.h"
#include "tables/ui_texts.h"

namespace kyp {

std::string_view MarkText(std::optional<RowOutcome> outcome) {
  if (outcome == RowOutcome::High) return ui_text::kMarkHigh;
  if (outcome == RowOutcome::Low) return ui_text::kMarkLow;
  return {};
}

std::vector<std::string> LineMarks(const ValueRows& rows, const MeasureJudgement& judgement) {
  std::vector<std::string> marks(static_cast<std::size_t>(kMeasureLineCount));
  // Lines beyond the count are not reported, so neither are their marks.
  for (std::size_t i = 0; i < rows.size() && i < marks.size(); ++i)
    marks[i] = MarkText(judgement.Outcome(rows[i].Key));
  return marks;
}

Verdict ReportConclusion(const std::vector<std::pair<std::string, Tmedida*>>& measures,
                         const MeasureContext& context) {
  Verdict conclusion = Verdict::Unjudged;
  if (context.Limits == nullptr) return conclusion;
  for (const auto& [name, m] : measures) {
    const MeasureJudgement judgement = JudgeMeasurement(*m, MeasureValueRows(*m, context), *context.Limits);
    conclusion = CombineVerdicts(conclusion, judgement.Result);
  }
  return conclusion;
}

}  // namespace kyp
