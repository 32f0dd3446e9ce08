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

}  // namespace

std::span<const TValueList* const> AllValueLists() { return kAllLists; }

const TValueList* FindValueList(std::string_view name) {
  for (const TValueList* list : kAllLists)
    if (list->Name == name) return list;
  return nullptr;
}

std::span<const std::string_view> ComboEntries(const TValueList& list, int first, int last) {
  // A bad range is the caller's fault.
  if (!list.Contains(first) || !list.Contains(last))
    throw std::out_of_range("ComboEntries: entries " + std::to_string(first) + " to " + std::to_string(last) +
                            " outside the list \"" + std::string(list.Name) + "\" of " +
                            std::to_string(list.Count()) + " entries");
  if (last < first) return {};
  return list.Entries.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
}

}  // namespace kyp
