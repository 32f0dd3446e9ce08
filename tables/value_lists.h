#pragma once
// The meter's setting value lists: a stored setting is the 0-based index of its text. A page
// fills its drop-down lists with the entries given here.
#include <array>
#include <span>
#include <string_view>

namespace kyp {

// A fixed list of texts; the position of a text is the stored value it stands for.
struct TValueList {
  std::string_view Name;  // key of the list, e.g. "span"
  std::span<const std::string_view> Entries;

  int Count() const { return static_cast<int>(Entries.size()); }
  bool Contains(int value) const { return value >= 0 && value < Count(); }
  // The text of a stored value; empty when the value has no entry.
  std::string_view Text(int value) const { return Contains(value) ? Entries[value] : std::string_view{}; }
  std::string_view operator[](int value) const { return Text(value); }
};

namespace value_text {
inline constexpr std::array<std::string_view, 7> kSpan = {
    "10 MHz", "20 MHz", "50 MHz", "100 MHz", "200 MHz", "500 MHz", "Tutto"};
inline constexpr std::array<std::string_view, 4> kFilter = {"0.2 MHz", "1 MHz", "2 MHz", "AUTO"};
inline constexpr std::array<std::string_view, 4> kSupplyVoltage = {"Spento", "5 V", "13 V", "18 V"};
inline constexpr std::array<std::string_view, 3> kTone22kHz = {"OFF", "ON", "AUTO"};
inline constexpr std::array<std::string_view, 5> kDiseqcSwitch = {"OFF", "A", "B", "C", "D"};
inline constexpr std::array<std::string_view, 7> kViewMode = {
    "Misure",          "Misure+Spettro",          "SPETTRO",         "Immagine",
    "Misure+Immagine", "Misure+SPETTRO+Immagine", "SPETTRO+Immagine"};
inline constexpr std::array<std::string_view, 4> kAudioCarrier = {"FM", "5.5 MHz", "6.5 MHz", "VARIABILE"};
inline constexpr std::array<std::string_view, 3> kCofdmMode = {"AUTO", "8K", "2K"};
inline constexpr std::array<std::string_view, 3> kSpectrumInversion = {"AUTO", "ON", "OFF"};
inline constexpr std::array<std::string_view, 5> kGuardInterval = {"AUTO", "1/4", "1/8", "1/16", "1/32"};
inline constexpr std::array<std::string_view, 4> kCofdmBandwidth = {"AUTO", "8 MHz", "7 MHz", "6 MHz"};
inline constexpr std::array<std::string_view, 2> kPriority = {"ALTA", "Basso"};
inline constexpr std::array<std::string_view, 10> kCofdmOffset = {
    "AUTO", "0", "+125", "-125", "+166", "-166", "+333", "-333", "+500", "-500"};
inline constexpr std::array<std::string_view, 2> kQpskMode = {"DVB", "DSS"};
// Also the names of the oscillator table (TListaOscLocalFI), row for row.
inline constexpr std::array<std::string_view, 11> kLocalOscillator = {
    "IF", "C", "KU", "K9750", "K10000", "K10600", "K10700", "K10750", "K11250", "K11300", "K11325"};
inline constexpr std::array<std::string_view, 5> kQamConstellation = {"256", "128", "64", "32", "16"};
inline constexpr std::array<std::string_view, 3> kBand = {"Terrestre", "Satéllite", "Cavo"};
inline constexpr std::array<std::string_view, 2> kCarrierType = {"ANALOGICA", "DIGITALE"};
}  // namespace value_text

inline constexpr TValueList kSpanList{"span", value_text::kSpan};
// The spans of kSpanList in MHz; "Tutto", the whole band, has no figure.
inline constexpr std::array<int, 6> kSpanMhz = {10, 20, 50, 100, 200, 500};
inline constexpr TValueList kFilterList{"filter", value_text::kFilter};
inline constexpr TValueList kSupplyVoltageList{"supply_voltage", value_text::kSupplyVoltage};
// Indexed through ToneToIndex, not by the stored tone value.
inline constexpr TValueList kTone22kHzList{"22_khz_tone", value_text::kTone22kHz};
inline constexpr TValueList kDiseqcSwitchList{"diseqc_switch", value_text::kDiseqcSwitch};
inline constexpr TValueList kViewModeList{"view_mode", value_text::kViewMode};
inline constexpr TValueList kAudioCarrierList{"audio_carrier", value_text::kAudioCarrier};
inline constexpr TValueList kCofdmModeList{"cofdm_mode", value_text::kCofdmMode};
inline constexpr TValueList kSpectrumInversionList{"spectrum_inversion", value_text::kSpectrumInversion};
inline constexpr TValueList kGuardIntervalList{"guard_interval", value_text::kGuardInterval};
inline constexpr TValueList kCofdmBandwidthList{"cofdm_bandwidth", value_text::kCofdmBandwidth};
inline constexpr TValueList kPriorityList{"priority", value_text::kPriority};
inline constexpr TValueList kCofdmOffsetList{"cofdm_offset", value_text::kCofdmOffset};
inline constexpr TValueList kQpskModeList{"qpsk_mode", value_text::kQpskMode};
inline constexpr TValueList kLocalOscillatorList{"local_oscillator", value_text::kLocalOscillator};
inline constexpr TValueList kQamConstellationList{"qam_constellation", value_text::kQamConstellation};
inline constexpr TValueList kBandList{"band", value_text::kBand};
// Indexed through CarrierTypeIndex: every non-zero CarrierMode is digital.
inline constexpr TValueList kCarrierTypeList{"carrier_type", value_text::kCarrierType};

// Every list, in the order above.
std::span<const TValueList* const> AllValueLists();
// The list with that Name; nullptr when there is none.
const TValueList* FindValueList(std::string_view name);

// Entry of the 22 kHz tone list for a stored Tone22kHz: 0 "OFF", 129 "ON", anything else "AUTO".
constexpr int ToneToIndex(int tone) { return tone == 0 ? 0 : tone == 129 ? 1 : 2; }
// Entry of the carrier-type list for a stored CarrierMode.
constexpr int CarrierTypeIndex(int carrier_mode) { return carrier_mode != 0 ? 1 : 0; }

// Entries first..last (inclusive) of list, for a drop-down list; none when last is below first.
// Throws std::out_of_range when first or last lies outside the list, so that a caller can
// refuse a bad range before its drop-down list loses its entries.
std::span<const std::string_view> ComboEntries(const TValueList& list, int first, int last);

// The entry to select in a drop-down list of count entries: preselect, or -1 (none) when the
// list holds no such entry.
constexpr int PreselectedEntry(int count, int preselect) {
  return preselect >= 0 && preselect < count ? preselect : -1;
}

}  // namespace kyp
