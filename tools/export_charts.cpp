#include "tools/export_charts.h"

#include <optional>

#include "model/tipos.h"
#include "present/spectrum.h"
#include "present/sync_line.h"
#include "present/trace.h"
#include "tables/lista_standard.h"
#include "tools/json_writer.h"

namespace kyp {

void WriteChartsJson(JsonWriter& w, const Tmedida& m, const TListaOscLocalFI& oscillators) {
  if (m.HasSpectrum()) {
    const SpectrumView v = BuildSpectrum(m, oscillators);
    w.Key("Spectrum");
    w.BeginObject();
    w.Key("LeftTitle");
    w.String(v.LeftTitle);
    w.Key("BottomTitle");
    w.String(v.BottomTitle);
    w.Key("Min");
    w.Double(v.Min);
    w.Key("Max");
    w.Double(v.Max);
    w.Key("Inverted");
    w.Bool(v.Inverted);
    w.Key("Marker");
    w.Double(v.Marker);
    w.Key("MarkerLevel");
    if (const std::optional<double> level = MarkerLevel(v.Points, v.Marker)) {
      w.Double(*level);
    } else {
      w.Null();
    }
    w.Key("Peak");
    if (const std::optional<ChartPoint> peak = SpectrumPeak(v.Points)) {
      w.BeginObject();
      w.Key("Frequency");
      w.Double(peak->x);
      w.Key("Level");
      w.Double(peak->y);
      w.EndObject();
    } else {
      w.Null();
    }
    w.Key("Points");
    w.PointArray(v.Points);
    w.EndObject();
  }
  if (m.HasSyncLine()) {
    const SyncLineView v = BuildSyncLine(m.VideoHeader, m.VideoData);
    if (v.Reference) {
      w.Key("SyncLine");
      w.BeginObject();
      w.Key("Reference");
      w.Integer(*v.Reference);
      w.Key("Points");
      w.PointArray(v.Points);
      w.EndObject();
    }
  }
}

}  // namespace kyp
