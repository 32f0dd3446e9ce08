#pragma once
// The value list as judged against a limit set: which rows are coloured, the HI/LO arrow after a
// failing value and the verdict row at the end; and the failing measurements of a group, which
// the tree and the group panel mark.
#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "present/value_rows.h"

namespace kyp {

class TGrupo;
class Tmedida;

enum class RowMark { None, Pass, Fail };  // None: shown as always (not judged, or no limits)

struct JudgedRow {
  RowKey Key = RowKey::Group;  // RowKey::Verdict for the verdict row
  std::string Value;  // a failing value ends with " " and the arrow of its side
  RowMark Mark = RowMark::None;
  bool operator==(const JudgedRow&) const = default;
};
using JudgedRows = std::vector<JudgedRow>;

// rows (m's value rows) marked by set; with a set they end with the verdict row ("Esito":
// "PASS", "FAIL", or "---" when nothing was judged). Without a set: rows as they are.
JudgedRows JudgedValueRows(const Tmedida& m, const ValueRows& rows, const LimitSet* set);

// True when m fails the context's limits; false without limits.
bool MeasurementFails(const Tmedida& m, const MeasureContext& context);
// How many of the group's measurements fail the context's limits.
int FailingMeasurementCount(const TGrupo& g, const MeasureContext& context);

}  // namespace kyp
