#pragma once
// The whole imported model as one JSON document (the fixed schema of kyp-export --json).
#include <nlohmann/json.hpp>
#include <string>

namespace kyp {

class Tdatalogger;
class TPrograma;
class Tmedida;

nlohmann::ordered_json ProgramJson(const TPrograma& p);
nlohmann::ordered_json MeasurementJson(const Tmedida& m);
nlohmann::ordered_json DataloggerJson(const Tdatalogger& d);

// Pretty-printed text; invalid UTF-8 in names is replaced, never fatal.
std::string DumpJson(const nlohmann::ordered_json& j);

}  // namespace kyp
