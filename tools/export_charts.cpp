#include "tools/export_charts.h"

#include <vector>

#include "model/tipos.h"
#include "present/spectrum.h"
#include "present/sync_line.h"
#include "present/trace.h"
#include "tables/lista_standard.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;

ordered_json PointsJson(const std::vector<ChartPoint>& points) {
  ordered_json out = ordered_json::array();
  for (const ChartPoint& p : points) out.push_back(ordered_json::array({p.x, p.y}));
  return out;
}

ordered_json OrNull(std::optional<double> v) { return v ? ordered_json(*v) : ordered_json(nullptr); }

ordered_json PeakJson(std::optional<ChartPoint> peak) {
  if (!peak) return nullptr;
  return ordered_json{{"Frequency", peak->x}, {"Level", peak->y}};
}

}  // namespace

ordered_json SpectrumJson(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  const SpectrumView v = BuildSpectrum(m, oscillators);
  return ordered_json{{"LeftTitle", v.LeftTitle}, {"BottomTitle", v.BottomTitle}, {"Min", v.Min},
                      {"Max", v.Max},             {"Inverted", v.Inverted},       {"Marker", v.Marker},
                      {"MarkerLevel", OrNull(MarkerLevel(v.Points, v.Marker))}, {"Peak", PeakJson(SpectrumPeak(v.Points))},
                      {"Points", PointsJson(v.Points)}};
}

ordered_json SyncLineJson(const Tmedida& m) {
  const SyncLineView v = BuildSyncLine(m.VideoHeader, m.VideoData);
  if (!v.Reference) return nullptr;
  return ordered_json{{"Reference", *v.Reference}, {"Points", PointsJson(v.Points)}};
}

void AddChartsJson(ordered_json& j, const Tmedida& m, const TListaOscLocalFI& oscillators) {
  if (m.HasSpectrum()) j["Spectrum"] = SpectrumJson(m, oscillators);
  if (m.HasSyncLine())
    if (ordered_json line = SyncLineJson(m); !line.is_null()) j["SyncLine"] = std::move(line);
}

}  // namespace kyp
