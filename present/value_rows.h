#pragma once
// The rows of a measurement's value list: the screen's list, the report's text lines and the
// export all take them from here, so the conditions and value texts live in one place.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "present/measure_context.h"

namespace kyp {

class TListaOscLocalFI;
class TPrograma;
class Tmedida;

// What a row shows. Everything that decides (limits, marks, table columns) goes by the key;
// the label is drawn from it (RowLabel) only where a person reads it. Verdict is no value row:
// it names the verdict row of the judged list and the verdict column of the table.
enum class RowKey {
  Group, Point, Name, DateTime, Type, Frequency, Polarity, Channel, Power, CN, Quality,
  BerBefore, BerAfter, MER, Errors, Span, Level, VA, Temperature, Verdict,
};

// "Gruppo", "Punto di misura", ..., "Esito": the label of each key, without ":".
std::string_view RowLabel(RowKey key);

// One row: what it shows and the value text.
struct ValueRow {
  RowKey Key = RowKey::Group;
  std::string Value;
  bool operator==(const ValueRow&) const = default;
};
using ValueRows = std::vector<ValueRow>;

enum class RowOrder {
  Screen,  // the value list: C/N before Qualità
  Report,  // the report: "Punto di misura" after "Gruppo", Qualità before C/N
};

// The rows of m, in order, skipping those whose condition fails; numbers with the context's
// decimal separator.
ValueRows MeasureValueRows(const Tmedida& m, const MeasureContext& context, RowOrder order = RowOrder::Screen);

// The tuned frequency in kHz, as the Frequenza row shows it: a satellite frequency converted
// by the oscillator, which gives -1 when it cannot.
double TunedKhz(const Tmedida& m, const TListaOscLocalFI& oscillators);

// "DIGITALE TERRESTRE", "ANALOGICA SATÉLLITE", ... or "FM" for an analogue radio off satellite.
std::string TypeText(const TPrograma& p);

// The keys of MeasureValueRows(m, context), without making a text: what judging needs.
using RowKeys = std::vector<RowKey>;
RowKeys MeasureRowKeys(const Tmedida& m, const MeasureContext& context);

// Every key the screen's list can show, once each, in the order of its rows (the C/N of an
// analogue measurement shares the column of the digital one).
std::span<const RowKey> ValueRowKeys();

}  // namespace kyp
