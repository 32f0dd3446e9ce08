#pragma once
// The whole imported model as one JSON document (the fixed schema of kyp-export --json).
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "present/limits.h"

namespace kyp {

class JsonWriter;
class Tdatalogger;
class TPrograma;
class Tmedida;
class TlistaStandard;
class TListaOscLocalFI;
struct LimitSet;

// {"Name", then every numeric field of kProgramFields}.
void WriteProgramJson(JsonWriter& w, const TPrograma& p);
// The measurement's object: its program's members, the texts and values measured, the data
// blocks, "ValueList" (the rows of the viewer's value list, numbers with "." whatever the
// locale), "ReportLines", the charts, then "Verdict" against limits (no limits: unjudged,
// "Result" null). Returns the verdict.
Verdict WriteMeasurementJson(JsonWriter& w, const Tmedida& m, const TlistaStandard& standards,
                             const TListaOscLocalFI& oscillators, const LimitSet* limits = nullptr);
// The whole document, written to out as it is built; each sample array on one line. True when
// a measurement written fails limits.
bool WriteDataloggerJson(std::ostream& out, const Tdatalogger& d, const TlistaStandard& standards,
                         const TListaOscLocalFI& oscillators, const LimitSet* limits = nullptr);

// Pretty-printed text; invalid UTF-8 in names is replaced, never fatal.
std::string DumpJson(const nlohmann::ordered_json& j);

}  // namespace kyp
