#pragma once
// kyp-export --compare --json: the pairs of two visits with both sides' values, differences and
// verdicts, what only one visit holds, the threshold and the limit set.
#include <nlohmann/json.hpp>
#include <string>

#include "present/visit_compare.h"

namespace kyp {

struct CompareSources {
  std::string BeforeFolder, TodayFolder;  // as given on the command line
  const LimitSet* Limits = nullptr;
};

nlohmann::ordered_json CompareJson(const VisitComparison& c, const CompareSources& sources);

}  // namespace kyp
