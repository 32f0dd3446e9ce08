#include "present/status_texts.h"

#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;

std::string Counted(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string ImportSummaryText(const Tdatalogger& d) {
  int points = 0, measurements = 0;
  for (const auto& g : d.Groups) {
    points += g->Points->Count();
    measurements += g->Points->TotalMeasurementCount();
  }
  return std::string(t::kImportSummary) + Counted(d.GroupCount(), t::kGroupOne, t::kGroupMany) + ", " +
         Counted(points, t::kPointOne, t::kPointMany) + ", " +
         Counted(measurements, t::kMeasurementOne, t::kMeasurementMany);
}

std::string SearchStatusText(int hit, int count) {
  if (count <= 0 || hit < 0) return std::string(t::kSearchNone);
  return std::string(t::kSearchHit) + std::to_string(hit + 1) + std::string(t::kSearchOf) + std::to_string(count);
}

std::string SavedFileText(std::string_view path) { return std::string(t::kSavedFile) + std::string(path); }

}  // namespace kyp
