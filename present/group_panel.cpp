#include "present/group_panel.h"

#include "model/tipos.h"

namespace kyp {

TGroupOptionsView GroupOptionsView(const TGrupo& group) {
  return {group.FmPause != 0, group.BandPause != 0, group.MeasureType & 1, std::to_string(group.Repetition),
          std::to_string(group.Period)};
}

}  // namespace kyp
