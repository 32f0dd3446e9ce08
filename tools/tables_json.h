#pragma once
// The broadcast tables as one JSON document (the fixed schema of kyp-export --tables).
#include <nlohmann/json.hpp>

namespace kyp {

class TlistaStandard;
class TListaOscLocalFI;

// {"Standards": [...], "Oscillators": [...], "ValueLists": {name: [texts], ...}} in table
// order, frequencies in kHz.
nlohmann::ordered_json TablesJson(const TlistaStandard& standards, const TListaOscLocalFI& oscillators);

}  // namespace kyp
