#pragma once
// What the navigation tree computes: which nodes hold a failing measurement (marked red, and
// kept by the "Solo fuori limiti" filter), which nodes a search finds, and the tooltip of a
// measurement node.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "present/measure_context.h"

namespace kyp {

class TCompoBase;
class Tdatalogger;
class TGrupo;
class Tmedida;

// The failing measurements and every object above them: point, point list, group, datalogger.
// Computed once per import and limit set; the tree only looks objects up in it.
class TreeFailures {
 public:
  TreeFailures() = default;
  // Nothing fails without limits.
  TreeFailures(const Tdatalogger& d, const MeasureContext& context);

  // True for a failing measurement and for what holds one.
  bool Holds(const TCompoBase* o) const { return failing_.contains(o); }
  // What the filter keeps: the datalogger always, else what holds a failure.
  bool KeptByFilter(const TCompoBase* o, const Tdatalogger& d) const;
  int FailingMeasurements() const { return measurements_; }
  // How many of g's measurements fail: the group panel's count, kept until the set or the
  // model changes. 0 for a group that was not judged.
  int FailingMeasurementsOf(const TGrupo& g) const;

 private:
  std::unordered_set<const TCompoBase*> failing_;
  std::unordered_map<const TGrupo*, int> per_group_;
  int measurements_ = 0;
};

// The groups, points and measurements that query finds, in the order of the tree (a group,
// then its points, each followed by its measurements). A name is found by any part of it,
// ignoring case; a measurement also by its channel (all of it: "C45", "c45") and by its
// frequency in MHz as the value list shows it, to the digits given: "666" finds 666.00 MHz and
// 666.25 MHz, "175.2" (or "175,2") finds 175.25 MHz. A blank query finds nothing. With only
// set, only what the filter keeps.
std::vector<const TCompoBase*> SearchHits(const Tdatalogger& d, const MeasureContext& context, std::string_view query,
                                          const TreeFailures* only = nullptr);

// The hit after current among count hits, from the first again after the last; -1 for none.
int NextHit(int current, std::size_t count);

// The tooltip of a measurement node, one line each: type, frequency, channel, date and time
// (each when it has one), and the verdict when there are limits ("Esito: FAIL").
std::string MeasurementToolTip(const Tmedida& m, const MeasureContext& context);

}  // namespace kyp
