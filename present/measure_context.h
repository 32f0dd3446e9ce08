#pragma once
// What turning a measurement into rows, lines, a table or a verdict needs besides the
// measurement: the meter's tables, the set it is judged by and the decimal separator. The
// viewer keeps one for its life, kyp-export builds one per run.
namespace kyp {

class TlistaStandard;
class TListaOscLocalFI;
struct LimitSet;

struct MeasureContext {
  const TlistaStandard& Standards;
  const TListaOscLocalFI& Oscillators;
  const LimitSet* Limits = nullptr;  // none: nothing is judged
  char Decimal = '.';                // of the number texts: '.' for the export, the locale's on screen
};

}  // namespace kyp
