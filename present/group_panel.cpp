#include "present/group_panel.h"

#include "model/tipos.h"
#include "tables/ui_texts.h"

namespace kyp {

TGroupOptionsView GroupOptionsView(const TGrupo& group) {
  return {group.FmPause != 0, group.BandPause != 0, group.MeasureType & 1, std::to_string(group.Repetition),
          std::to_string(group.Period)};
}

std::string FailCountText(int count) {
  return std::to_string(count) + std::string(count == 1 ? ui_text::kFailCountOne : ui_text::kFailCountMany);
}

}  // namespace kyp
