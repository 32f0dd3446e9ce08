#pragma once
// The value list as judged against a limit set: which rows are coloured, the HI/LO arrow after a
// failing value and the verdict row at the end; and the failing measurements of a group, which
// the tree and the group panel mark.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/limit_sets.h"
#include "present/value_rows.h"

namespace kyp {

class Tdatalogger;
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

// Which measurements of a datalogger fail a limit set, judged once: the tree marks them and
// the group panel counts them until the set or the model changes.
class FailingMeasurements {
 public:
  // Nothing fails.
  FailingMeasurements() = default;
  // Judges every measurement of d by the context's limits; without limits nothing fails.
  FailingMeasurements(const Tdatalogger& d, const MeasureContext& context);

  bool Fails(const Tmedida& m) const { return failing_.contains(&m); }
  // How many of g's measurements fail; 0 for a group that was not judged.
  int Count(const TGrupo& g) const;

 private:
  std::unordered_set<const Tmedida*> failing_;
  std::unordered_map<const TGrupo*, int> counts_;
};

}  // namespace kyp
