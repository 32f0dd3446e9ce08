#pragma once
// What the group panel's options box shows for one group.
#include <string>

namespace kyp {

class TGrupo;

struct TGroupOptionsView {
  bool FmPause = false;       // CBGrpFM ticked
  bool BandPause = false;     // CBGrpBandPause ticked
  int MeasureTypeItem = 0;    // RGGrpMeasureType: 0 "Completa", 1 "Báse"
  std::string Repetition;     // EGrprepetition
  std::string Period;         // EGrpPeriod
};

// Only the lowest bit of MeasureType counts: 2 is a full measure, 3 a basic one.
TGroupOptionsView GroupOptionsView(const TGrupo& group);

}  // namespace kyp
