#include "tools/tables_json.h"

#include <string>

#include "present/measure_context.h"
#include "tables/lista_standard.h"
#include "tables/value_lists.h"

namespace kyp {

using nlohmann::ordered_json;

ordered_json TablesJson(const MeasureContext& tables) {
  const TlistaStandard& standards = tables.Standards;
  const TListaOscLocalFI& oscillators = tables.Oscillators;
  ordered_json standard_rows = ordered_json::array();
  for (int i = 0; i < standards.StandardCount(); ++i) {
    const TStandard& s = *standards.GetStandard(i);
    ordered_json channels = ordered_json::array();
    for (int c = 0; c < s.ChannelCount(); ++c)
      channels.push_back({{"Name", std::string(s.ChannelName(c))},
                          {"AnalogueFreq", s.AnalogueFrequency(c)},
                          {"DigitalFreq", s.DigitalFrequency(c)}});
    standard_rows.push_back({{"Name", std::string(s.StandardName())},
                             {"ColourSystem", std::string(s.ColourSystem())},
                             {"SoundCarrierOffset", s.SoundCarrierOffset()},
                             {"Channels", std::move(channels)}});
  }

  ordered_json oscillator_rows = ordered_json::array();
  for (int i = 0; i < oscillators.Count(); ++i) {
    const TOscLocal& o = *oscillators.Oscillator(i);
    oscillator_rows.push_back({{"Name", std::string(o.Name)}, {"Low", o.Low}, {"High", o.High}});
  }

  ordered_json lists = ordered_json::object();
  for (const TValueList* list : AllValueLists()) {
    ordered_json texts = ordered_json::array();
    for (std::string_view text : list->Entries) texts.push_back(std::string(text));
    lists[std::string(list->Name)] = std::move(texts);
  }

  return ordered_json{{"Standards", std::move(standard_rows)},
                      {"Oscillators", std::move(oscillator_rows)},
                      {"ValueLists", std::move(lists)}};
}

}  // namespace kyp
