#include "present/program_panel.h"

#include "files/text.h"
#include "model/tipos.h"
#include "present/number_format.h"
#include "tables/lista_standard.h"

namespace kyp {
namespace {

constexpr int Count(SettingCombo combo) { return SettingComboFill(combo).EntryCount(); }

TComboPick IfBelow(std::int64_t value, SettingCombo combo) { return PickIfBelow(value, Count(combo)); }

bool HasChannelPlan(int band) { return band == kBandTerrestrial || band == kBandCable; }

// The box of the band, filled for any digital carrier even when it stays hidden.
void FillDemodulator(const TPrograma& p, TProgramPanelView& view) {
  switch (p.Band) {
    case kBandTerrestrial:
      view.CofdmMode = IfBelow(p.ModeOrConstellation, SettingCombo::CofdmMode);
      view.CofdmSpectrumInv = IfBelow(p.SpectrumInv, SettingCombo::CofdmSpectrumInv);
      view.CofdmGuard = IfBelow(p.GuardOrSymbolRate, SettingCombo::CofdmGuard);
      view.CofdmBandwidth = IfBelow(p.CofdmBandwidth, SettingCombo::CofdmBandwidth);
      view.CofdmPriority = IfBelow(p.CofdmPriority, SettingCombo::CofdmPriority);
      view.CofdmOffset = IfBelow(p.CofdmOffset, SettingCombo::CofdmOffset);
      break;
    case kBandSatellite:
      view.QpskMode = IfBelow(p.ModeOrConstellation, SettingCombo::QpskMode);
      view.QpskSpectrumInv = IfBelow(p.SpectrumInv, SettingCombo::QpskSpectrumInv);
      view.QpskSymbolRate = std::to_string(p.GuardOrSymbolRate);
      break;
    case kBandCable:
      view.QamSpectrumInv = IfBelow(p.SpectrumInv, SettingCombo::QamSpectrumInv);
      view.QamConstellation = PickIfBelow(p.ModeOrConstellation, kQamConstellationList.Count());
      view.QamSymbolRate = std::to_string(p.GuardOrSymbolRate);
      break;
    default:
      break;
  }
}

DemodulatorBox VisibleBox(int band, int carrier_mode) {
  // CarrierMode 2 is digital for the buttons and the combos, but shows no box.
  if (carrier_mode != kCarrierDigital) return DemodulatorBox::None;
  switch (band) {
    case kBandTerrestrial: return DemodulatorBox::Cofdm;
    case kBandSatellite: return DemodulatorBox::Qpsk;
    case kBandCable: return DemodulatorBox::Qam;
    default: return DemodulatorBox::None;
  }
}

}  // namespace

TComboPick PickIfBelow(std::int64_t value, int count) {
  if (value < 0) return TComboPick::Clear();
  return value < count ? TComboPick::Select(static_cast<int>(value)) : TComboPick::Keep();
}

TComboPick PickAlways(std::int64_t value, int count) {
  return value >= 0 && value < count ? TComboPick::Select(static_cast<int>(value)) : TComboPick::Clear();
}

std::string ChannelEntryText(std::string_view channel_name, std::int32_t khz, char decimal) {
  std::string text(channel_name);
  text += " [";
  text += Fixed2(khz / 1000.0, "MHz", decimal);
  text += ']';
  return text;
}

std::vector<std::string> ChannelEntries(const TlistaStandard& standards, int standard,
                                        int carrier_mode, char decimal) {
  std::vector<std::string> entries;
  const TStandard* s = standards.GetStandard(standard);
  if (!s) return entries;
  entries.reserve(static_cast<std::size_t>(s->ChannelCount()));
  const bool digital = carrier_mode != kCarrierAnalogue;
  for (int i = 0; i < s->ChannelCount(); ++i)
    entries.push_back(ChannelEntryText(
        s->ChannelName(i), digital ? s->DigitalFrequency(i) : s->AnalogueFrequency(i), decimal));
  return entries;
}

TProgramPanelView ProgramPanelView(const TPrograma& p, const MeasureContext& context) {
  const TlistaStandard& standards = context.Standards;
  const char decimal = context.Decimal;
  TProgramPanelView view;
  // Widened once: the 16-bit field is never narrowed to a byte, so 300 cannot become 44.
  const int standard = p.StandardOrOscillator;

  view.ViewMode = PickAlways(p.MeterMode, Count(SettingCombo::ViewMode));
  if (p.Band <= kBandCable) view.PressedBand = p.Band;
  view.Digital = p.IsDigital();

  view.OscillatorListVisible = !HasChannelPlan(p.Band);
  if (view.OscillatorListVisible)
    view.Oscillator = PickAlways(standard, Count(SettingCombo::LocalOscillator));
  else
    view.Standard = PickAlways(standard, standards.StandardCount());

  const TListaOscLocalFI& oscillators = context.Oscillators;
  view.FrequencyText =
      MhzText(p.Band == kBandSatellite ? oscillators.SatelliteFrequency(p.Frequency, standard, p.Tone22kHz) : p.Frequency,
              decimal);

  if (HasChannelPlan(p.Band)) {
    view.Channels = ChannelEntries(standards, standard, p.CarrierMode, decimal);
    if (const TStandard* s = standards.GetStandard(standard)) {
      const int i = s->FindChannel(p.Frequency, p.CarrierMode);
      if (i >= 0 && i < static_cast<int>(view.Channels.size())) view.Channel = i;
    }
  }

  view.Voltage = IfBelow(p.RfVoltage, SettingCombo::Voltage);
  view.Tone = IfBelow(ToneToIndex(p.Tone22kHz), SettingCombo::Tone);
  view.Switches = IfBelow(p.Switches, SettingCombo::Switches);
  view.AudioCarrier = IfBelow(p.AudioCarrierIndex, SettingCombo::AudioCarrier);
  view.AudioCarrierText = MhzText(p.AudioCarrierFreq, decimal);
  view.Span = IfBelow(p.Span, SettingCombo::Span);
  view.Filter = IfBelow(p.Filter, SettingCombo::Filter);

  view.VisibleBox = VisibleBox(p.Band, p.CarrierMode);
  if (p.IsDigital()) FillDemodulator(p, view);
  return view;
}

const TPrograma* ProgramAt(const Tdatalogger& datalogger, int a, int b) {
  if (a < 0 || a >= datalogger.GroupCount()) return nullptr;
  const TListaProgramas* programs = datalogger.GetGroup(a)->Programs.get();
  return programs ? programs->Get(b) : nullptr;
}

TProgramNameView MeasurementNameView(std::span<const std::string> entries, std::string_view name) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    const std::size_t equals = entry.find('=');
    if (equals != std::string_view::npos && EqualsIgnoreCase(entry.substr(0, equals), name))
      return {static_cast<int>(i), {}};
  }
  return {-1, std::string(name)};
}

}  // namespace kyp
