#pragma once
// Judges a measurement against a limit set: the viewer marks the rows of its value list, the
// report its lines, and kyp-export prints the verdicts, all from this one function.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/limit_sets.h"
#include "present/value_rows.h"

namespace kyp {

class Tmedida;

enum class RowOutcome { Within, Low, High };
enum class Verdict { Unjudged, Pass, Fail };

// One judged row: Level, Power, CN, MER, BerBefore, BerAfter, Errors or VA.
struct RowJudgement {
  RowKey Key = RowKey::Level;
  RowOutcome Outcome = RowOutcome::Within;
  bool operator==(const RowJudgement&) const = default;
};

struct MeasureJudgement {
  Verdict Result = Verdict::Unjudged;
  std::vector<RowJudgement> Rows;  // the judged rows only, in the order of the rows given

  // The judgement of the row with that key, or none when that row was not judged.
  std::optional<RowOutcome> Outcome(RowKey key) const;
};

// The number m's row of that key stands for, read as the limits read it ("<1.0E-8" is
// 1.0E-8); none for a row that is not measured or a text that is no number ("---").
std::optional<double> RowNumber(const Tmedida& m, RowKey key);

// What a row is judged by: the bounds of its kind and the number read from its text.
struct RowBounds {
  LimitRange Range;
  double Value = 0;
};
// The bounds and value of m's row key under rules; none when that row is not judged (no bound,
// or a text that is no number).
std::optional<RowBounds> BoundsOf(const Tmedida& m, RowKey key, const LimitRules& rules);
// The rules of m's kind in set; none for a band the lists do not know.
const LimitRules* RulesFor(const Tmedida& m, const LimitSet& set);

// The kind of measurement whose rules apply to m.
LimitBand BandOf(const Tmedida& m);
LimitSignal SignalOf(const Tmedida& m);

// Judges the measured rows among rows (m's value rows, in either order) by the rules of m's
// kind in set. A row is judged when its bound is in the set and the accessor can read its text
// as a number ("---" and empty texts are not judged); "<1.0E-8" counts as 1.0E-8 against a
// maximum; a value exactly on a bound is within. FAIL when a judged row fails, PASS when every
// judged row passes, Unjudged when none was judged.
MeasureJudgement JudgeMeasurement(const Tmedida& m, const ValueRows& rows, const LimitSet& set);
// The same from the rows' keys alone (MeasureRowKeys): no text need be made.
MeasureJudgement JudgeMeasurement(const Tmedida& m, std::span<const RowKey> keys, const LimitSet& set);

// The verdict of several measurements (a report, a folder): FAIL when one fails, PASS when
// none fails and one passes, Unjudged when none was judged.
Verdict CombineVerdicts(Verdict a, Verdict b);

// "PASS", "FAIL", or empty for Unjudged: for drawing only, never to decide on.
std::string_view VerdictText(Verdict v);

}  // namespace kyp
