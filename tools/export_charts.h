#pragma once
// The charts of a measurement as JSON: what the spectrum and sync-line views are given,
// every point before the per-column reduction.

namespace kyp {

class JsonWriter;
class Tmedida;
class TListaOscLocalFI;

// Inside the measurement's object: "Spectrum" when m has one, {"LeftTitle", "BottomTitle",
// "Min", "Max", "Inverted", "Marker", "MarkerLevel", "Peak": {"Frequency", "Level"}, "Points":
// [[x, y], ...]} (MarkerLevel and Peak null without a value), and "SyncLine" when it has one
// that can be referred, {"Reference", "Points": [[x, y], ...]}.
void WriteChartsJson(JsonWriter& w, const Tmedida& m, const TListaOscLocalFI& oscillators);

}  // namespace kyp
