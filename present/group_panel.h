#pragma once
// What the group panel's options box shows for one group, and the text of how many of its
// measurements fail the chosen limits.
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

// "1 misura fuori limiti", "3 misure fuori limiti"; also for none, so that a passing group
// says so.
std::string FailCountText(int count);

}  // namespace kyp
