#pragma once
// What the program settings panel shows for one program or measurement, decided without
// widgets: the page applies a TProgramPanelView field by field, in declaration order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/tipos.h"
#include "present/measure_context.h"
#include "tables/value_lists.h"

namespace kyp {

class TlistaStandard;

// How a page sets one drop-down list.
enum class Pick {
  Select,  // select entry Index
  Keep,    // leave the current selection (the previous program's, or the preselection)
  Clear,   // select no entry
};

struct TComboPick {
  Pick What = Pick::Keep;
  int Index = -1;  // meaningful for Pick::Select only

  static constexpr TComboPick Select(int index) { return {Pick::Select, index}; }
  static constexpr TComboPick Keep() { return {Pick::Keep, -1}; }
  static constexpr TComboPick Clear() { return {Pick::Clear, -1}; }
  friend bool operator==(const TComboPick&, const TComboPick&) = default;
};

// A step that sets an entry "if below the count": a value past the list keeps the selection.
// A negative value (only the signed symbol-rate field has one) clears it, as the toolkit
// does for any index below 0.
TComboPick PickIfBelow(std::int64_t value, int count);
// A step that sets an entry unconditionally: a value outside the list clears the selection.
TComboPick PickAlways(std::int64_t value, int count);

// The drop-down lists filled from the value lists at start-up, in their fill order.
enum class SettingCombo {
  Span, Filter, Voltage, Tone, Switches, ViewMode, AudioCarrier, CofdmMode, CofdmSpectrumInv,
  QamSpectrumInv, QpskSpectrumInv, CofdmGuard, CofdmBandwidth, CofdmPriority, CofdmOffset,
  QpskMode, LocalOscillator,
};

// One row of the start-up fill: FillCombo(combo, *List, First, Last, Preselect).
struct TSettingComboFill {
  SettingCombo Combo;
  std::string_view ObjectName;
  const TValueList* List;
  int First;
  int Last;
  int Preselect;

  constexpr int EntryCount() const { return Last - First + 1; }
};

// The local-oscillator list is filled last, after the demodulator boxes are hidden; the audio
// carrier list stops before "VARIABILE".
inline constexpr std::array<TSettingComboFill, 17> kSettingComboFills = {{
    {SettingCombo::Span, "CBSpan0", &kSpanList, 0, 6, 3},
    {SettingCombo::Filter, "CBFilter1", &kFilterList, 0, 3, 3},
    {SettingCombo::Voltage, "CBVolt1", &kSupplyVoltageList, 0, 3, 0},
    {SettingCombo::Tone, "CBTone1", &kTone22kHzList, 0, 2, 0},
    {SettingCombo::Switches, "CBDS1", &kDiseqcSwitchList, 0, 4, 0},
    {SettingCombo::ViewMode, "CBVM1", &kViewModeList, 0, 6, 0},
    {SettingCombo::AudioCarrier, "CBAudioCarrier1", &kAudioCarrierList, 0, 2, 1},
    {SettingCombo::CofdmMode, "CBMODECOFDM", &kCofdmModeList, 0, 2, 0},
    {SettingCombo::CofdmSpectrumInv, "CBSpectrumINV1", &kSpectrumInversionList, 0, 2, 0},
    {SettingCombo::QamSpectrumInv, "CBSpectrumINV2", &kSpectrumInversionList, 0, 2, 0},
    {SettingCombo::QpskSpectrumInv, "CBSpectrumINV3", &kSpectrumInversionList, 0, 2, 0},
    {SettingCombo::CofdmGuard, "CBIGCOFDM", &kGuardIntervalList, 0, 4, 0},
    {SettingCombo::CofdmBandwidth, "CBBWCOFDM", &kCofdmBandwidthList, 0, 3, 0},
    {SettingCombo::CofdmPriority, "CBPRCOFDM", &kPriorityList, 0, 1, 0},
    {SettingCombo::CofdmOffset, "CBOFFSETCOFDM", &kCofdmOffsetList, 0, 9, 0},
    {SettingCombo::QpskMode, "CBMODEQPSK", &kQpskModeList, 0, 1, 0},
    {SettingCombo::LocalOscillator, "CBOSCLOCALSAT", &kLocalOscillatorList, 0, 10, 0},
}};

constexpr const TSettingComboFill& SettingComboFill(SettingCombo combo) {
  return kSettingComboFills[static_cast<std::size_t>(combo)];
}

// CBConstellationQAM is not filled at run time: its five entries, "64" selected.
inline constexpr int kQamConstellationPreselect = 2;

// At most one demodulator box is visible.
enum class DemodulatorBox { None, Cofdm, Qpsk, Qam };

struct TProgramPanelView {
  TComboPick ViewMode;                    // CBVM1
  std::optional<int> PressedBand;         // 0 SPband0, 1 SPBand1, 2 SPband2; none: leave them
  bool Digital = false;                   // Sptipo1 pressed, else Sptipo0
  bool OscillatorListVisible = false;     // CBOSCLOCALSAT shown, Standard_PTerr hidden; or reverse
  TComboPick Standard;                    // Standard_PTerr
  TComboPick Oscillator;                  // CBOSCLOCALSAT
  std::string FrequencyText;              // Efrec
  std::vector<std::string> Channels;      // CBchannel: replaces all its entries
  int Channel = -1;                       // CBchannel after the refill; -1 no entry selected
  TComboPick Voltage;                     // CBVolt1
  TComboPick Tone;                        // CBTone1
  TComboPick Switches;                    // CBDS1
  TComboPick AudioCarrier;                // CBAudioCarrier1; then apply VariableCarrierVisible
  std::string AudioCarrierText;           // EAudiocarrier3
  TComboPick Span;                        // CBSpan0
  TComboPick Filter;                      // CBFilter1
  DemodulatorBox VisibleBox = DemodulatorBox::None;
  TComboPick CofdmMode;                   // CBMODECOFDM
  TComboPick CofdmSpectrumInv;            // CBSpectrumINV1
  TComboPick CofdmGuard;                  // CBIGCOFDM
  TComboPick CofdmBandwidth;              // CBBWCOFDM
  TComboPick CofdmPriority;               // CBPRCOFDM
  TComboPick CofdmOffset;                 // CBOFFSETCOFDM
  TComboPick QpskMode;                    // CBMODEQPSK
  TComboPick QpskSpectrumInv;             // CBSpectrumINV3
  std::optional<std::string> QpskSymbolRate;  // Esymbolrate; none: leave the text
  TComboPick QamSpectrumInv;              // CBSpectrumINV2
  TComboPick QamConstellation;            // CBConstellationQAM
  std::optional<std::string> QamSymbolRate;   // ESymbolrateQAM; none: leave the text
};

// Everything the panel shows for program (a TPrograma or a Tmedida), numbers with the
// context's decimal separator (the locale's).
TProgramPanelView ProgramPanelView(const TPrograma& program, const MeasureContext& context);

// The variable-carrier label, edit and unit are shown for the selected audio-carrier entry
// only when it is "VARIABILE"; audio_carrier_selected is CBAudioCarrier1's index after the pick.
constexpr bool VariableCarrierVisible(int audio_carrier_selected) {
  return audio_carrier_selected == kAudioCarrierVariable;
}

// A channel entry, "C21 [471.25 MHz]": two decimals with the given separator.
std::string ChannelEntryText(std::string_view channel_name, std::int32_t khz, char decimal);

// The channel entries of standard for the carrier mode; empty for an index outside the list.
std::vector<std::string> ChannelEntries(const TlistaStandard& standards, int standard,
                                        int carrier_mode, char decimal);

// Program b of group a; nullptr when either index is outside its list.
const TPrograma* ProgramAt(const Tdatalogger& datalogger, int a, int b);

// How CBprgName shows a measurement: Entry is the first entry whose text up to its first "="
// equals the name ignoring case (an entry without "=" never matches), else -1 and EditText is
// the name, set as the combo's edit text with no entry selected.
struct TProgramNameView {
  int Entry = -1;
  std::string EditText;
};
TProgramNameView MeasurementNameView(std::span<const std::string> entries, std::string_view name);

}  // namespace kyp
