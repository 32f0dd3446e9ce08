#pragma once
// The rows of a measurement's value list: the screen's list, the report's text lines and the
// export all take them from here, so the conditions and value texts live in one place.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kyp {

class TPrograma;
class Tmedida;
class TlistaStandard;
class TListaOscLocalFI;

// One row: the label without ":" (the view adds it) and the value text.
struct ValueRow {
  std::string Label;
  std::string Value;
  bool operator==(const ValueRow&) const = default;
};
using ValueRows = std::vector<ValueRow>;

enum class RowOrder {
  Screen,  // the value list: C/N before Qualità
  Report,  // the report: "Punto di misura" after "Gruppo", Qualità before C/N
};

// The rows of m, in order, skipping those whose condition fails. Numbers use decimal as the
// separator ('.' for the export, the locale's for the screen and the report).
ValueRows MeasureValueRows(const Tmedida& m, const TlistaStandard& standards, const TListaOscLocalFI& oscillators,
                           char decimal = '.', RowOrder order = RowOrder::Screen);

// "DIGITALE TERRESTRE", "ANALOGICA SATÉLLITE", ... or "FM" for an analogue radio off satellite.
std::string TypeText(const TPrograma& p);

// Every label the screen's list can show, once each, in the order of its rows (the C/N of an
// analogue measurement shares the column of the digital one).
std::span<const std::string_view> ValueRowLabels();

}  // namespace kyp
