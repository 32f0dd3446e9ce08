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
  // A judged value's bounds and, when it fails, by how much it misses them
  // ("Limiti: 57,00 … 74,00 dBuV; 0,50 sotto il minimo"); empty for a row not judged.
  std::string Tip;
  bool operator==(const JudgedRow&) const = default;
};
using JudgedRows = std::vector<JudgedRow>;

// rows (m's value rows) marked by the context's limits, numbers in its decimal separator; with
// limits the verdict row ("Esito": "PASS", "FAIL", or "---" when nothing was judged) comes
// first, so that it is always in view. Without limits: rows as they are.
JudgedRows JudgedValueRows(const Tmedida& m, const ValueRows& rows, const MeasureContext& context);

// The tip of a judged row: "Limiti: " and the bounds (both: "57,00 … 74,00 dBuV", one:
// "≥ 20,00 dB", "≤ 1,0E-04", "≤ 10"), then for a miss "; " and how far the value lies past
// the bound it misses ("0,50 sotto il minimo", "2,0E-04 sopra il massimo").
std::string LimitTip(RowKey key, const LimitRange& range, double value, char decimal);

// True when m fails the context's limits; false without limits.
bool MeasurementFails(const Tmedida& m, const MeasureContext& context);
// How many of the group's measurements fail the context's limits.
int FailingMeasurementCount(const TGrupo& g, const MeasureContext& context);

}  // namespace kyp
