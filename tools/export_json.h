#pragma once
// The whole imported model as one JSON document (the fixed schema of kyp-export --json).
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "present/limits.h"
#include "present/measure_context.h"

namespace kyp {

class JsonWriter;
class Tdatalogger;
class TPrograma;
class Tmedida;

// {"Name", then every numeric field of kProgramFields}.
void WriteProgramJson(JsonWriter& w, const TPrograma& p);
// The measurement's object: its program's members, the texts and values measured, the data
// blocks, "ValueList" (the rows of the viewer's value list, numbers with "." whatever the
// context's separator), "ReportLines", the charts, then "Verdict" against the context's limits (none:
// unjudged, "Result" null). Returns the verdict.
Verdict WriteMeasurementJson(JsonWriter& w, const Tmedida& m, const MeasureContext& context);
// The whole document, written to out as it is built; each sample array on one line. True when
// a measurement written fails limits.
bool WriteDataloggerJson(std::ostream& out, const Tdatalogger& d, const MeasureContext& context);

// Pretty-printed text; invalid UTF-8 in names is replaced, never fatal.
std::string DumpJson(const nlohmann::ordered_json& j);

}  // namespace kyp
