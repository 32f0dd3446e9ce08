#pragma once
// The charts of a measurement as JSON: what the spectrum and sync-line views are given,
// every point before the per-column reduction.
#include <nlohmann/json.hpp>

namespace kyp {

class Tmedida;
class TListaOscLocalFI;

// {"LeftTitle", "BottomTitle", "Min", "Max", "Inverted", "Marker", "MarkerLevel", "Peak":
// {"Frequency", "Level"}, "Points": [[x, y], ...]}; MarkerLevel and Peak null without a value.
nlohmann::ordered_json SpectrumJson(const Tmedida& m, const TListaOscLocalFI& oscillators);
// {"Reference", "Points": [[x, y], ...]}; null for a line too short to refer.
nlohmann::ordered_json SyncLineJson(const Tmedida& m);

// Adds "Spectrum" when m has one and "SyncLine" when it has one that can be referred.
void AddChartsJson(nlohmann::ordered_json& j, const Tmedida& m, const TListaOscLocalFI& oscillators);

}  // namespace kyp
