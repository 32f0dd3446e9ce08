#include "tables/value_lists.h"

#include <stdexcept>
#include <string>

namespace kyp {

namespace {

constexpr std::array<const TValueList*, 18> kAllLists = {
    &kSpanList,          &kFilterList,         &kSupplyVoltageList,     &kTone22kHzList,
    &kDiseqcSwitchList,  &kViewModeList,       &kAudioCarrierList,      &kCofdmModeList,
    &kSpectrumInversionList, &kGuardIntervalList, &kCofdmBandwidthList, &kPriorityList,
    &kCofdmOffsetList,   &kQpskModeList,       &kLocalOscillatorList,   &kQamConstellationList,
    &kBandList,          &kCarrierTypeList};

// Ends the bulk update however the fill leaves.
class UpdateGuard {
 public:
  explicit UpdateGuard(TComboTarget& combo) : combo_(combo) { combo_.BeginUpdate(); }
  ~UpdateGuard() { combo_.EndUpdate(); }
  UpdateGuard(const UpdateGuard&) = delete;
  UpdateGuard& operator=(const UpdateGuard&) = delete;

 private:
  TComboTarget& combo_;
};

}  // namespace

std::span<const TValueList* const> AllValueLists() { return kAllLists; }

const TValueList* FindValueList(std::string_view name) {
  for (const TValueList* list : kAllLists)
    if (list->Name == name) return list;
  return nullptr;
}

void FillCombo(TComboTarget& combo, const TValueList& list, int first, int last, int preselect) {
  // A bad range is the caller's fault; refuse it before the combo loses its entries.
  if (!list.Contains(first) || !list.Contains(last))
    throw std::out_of_range("FillCombo: entries " + std::to_string(first) + " to " + std::to_string(last) +
                            " outside the list \"" + std::string(list.Name) + "\" of " +
                            std::to_string(list.Count()) + " entries");
  combo.Clear();
  {
    UpdateGuard guard(combo);
    for (int i = first; i <= last; ++i) combo.Append(list.Entries[i]);
  }
  combo.Select(preselect >= 0 && preselect < combo.Count() ? preselect : -1);
}

}  // namespace kyp
