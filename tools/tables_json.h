#pragma once
// The broadcast tables as one JSON document (the fixed schema of kyp-export --tables).
#include <nlohmann/json.hpp>

#include "present/measure_context.h"

namespace kyp {

// {"Standards": [...], "Oscillators": [...], "ValueLists": {name: [texts], ...}} of the
// context's tables, in table order, frequencies in kHz.
nlohmann::ordered_json TablesJson(const MeasureContext& tables);

}  // namespace kyp
