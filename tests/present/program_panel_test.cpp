#include "present/program_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "model/tipos.h"
#include "tables/lista_standard.h"

namespace kyp {

// Readable failures: "Select 2", "Keep", "Clear".
void PrintTo(const TComboPick& p, std::ostream* os) {
  *os << (p.What == Pick::Select ? "Select " + std::to_string(p.Index) : p.What == Pick::Keep ? "Keep" : "Clear");
}

namespace {

using P = TComboPick;

struct Tables {
  TlistaStandard standards;
  TListaOscLocalFI oscillators;
};

const Tables& T() {
  static const Tables tables;
  return tables;
}

TProgramPanelView View(const TPrograma& p, char decimal = '.') {
  return ProgramPanelView(p, {T().standards, T().oscillators, nullptr, decimal});
}

std::unique_ptr<TPrograma> Program(int band, int carrier, int standard, std::int32_t frequency) {
  auto p = std::make_unique<TPrograma>(nullptr);
  p->Band = static_cast<std::uint8_t>(band);
  p->CarrierMode = static_cast<std::uint8_t>(carrier);
  p->StandardOrOscillator = static_cast<std::int16_t>(standard);
  p->Frequency = frequency;
  return p;
}

// One program per band and carrier, and the values that leave the plain paths.
TEST(ProgramPanelView, BandsCarriersStandardsAndChannels) {
  struct Row {
    const char* what;
    int band, carrier, standard;
    std::int32_t frequency;
    int tone;
    std::optional<int> pressed_band;
    bool digital, oscillators_visible;
    TComboPick standard_pick, oscillator_pick;
    const char* frequency_text;
    int channel_count;  // -1: the whole plan of the standard
    int channel;
    const char* channel_text;  // entry `channel` when it is selected
    DemodulatorBox box;
  };
  using B = DemodulatorBox;
  const Row rows[] = {
      {"analogue terrestrial", 0, 0, 0, 471250, 0, 0, false, false, P::Select(0), P::Keep(), "471.25", -1, 52,
       "C21 [471.25 MHz]", B::None},
      {"digital terrestrial", 0, 1, 1, 474000, 0, 0, true, false, P::Select(1), P::Keep(), "474", -1, 52,
       "C21 [474.00 MHz]", B::Cofdm},
      {"digital terrestrial, carrier 2", 0, 2, 0, 474000, 0, 0, true, false, P::Select(0), P::Keep(), "474", -1, 52,
       "C21 [474.00 MHz]", B::None},
      {"analogue cable", 2, 0, 0, 48250, 0, 2, false, false, P::Select(0), P::Keep(), "48.25", -1, 0,
       "E2 [48.25 MHz]", B::None},
      {"digital cable", 2, 1, 9, 474000, 0, 2, true, false, P::Select(9), P::Keep(), "474", -1, -1, "", B::Qam},
      {"off the plan", 0, 0, 0, 471000, 0, 0, false, false, P::Select(0), P::Keep(), "471", -1, -1, "", B::None},
      {"analogue satellite, IF", 1, 0, 0, 950000, 0, 1, false, true, P::Keep(), P::Select(0), "950", 0, -1, "",
       B::None},
      {"digital satellite, KU high band", 1, 1, 2, 1000000, 129, 1, true, true, P::Keep(), P::Select(2), "11600", 0,
       -1, "", B::Qpsk},
      {"satellite, IF below the range", 1, 1, 3, 800000, 0, 1, true, true, P::Keep(), P::Select(3), "-0.001", 0, -1,
       "", B::Qpsk},
      {"satellite, oscillator 258", 1, 1, 258, 1000000, 0, 1, true, true, P::Keep(), P::Clear(), "-0.001", 0, -1,
       "", B::Qpsk},
      {"standard 10", 0, 0, 10, 471250, 0, 0, false, false, P::Clear(), P::Keep(), "471.25", 0, -1, "", B::None},
      // Never narrowed to a byte: 256 is not 0, 265 is not 9, -255 is not 1, -1 is not 255.
      {"standard 256", 0, 0, 256, 471250, 0, 0, false, false, P::Clear(), P::Keep(), "471.25", 0, -1, "", B::None},
      {"standard 265", 2, 1, 265, 474000, 0, 2, true, false, P::Clear(), P::Keep(), "474", 0, -1, "", B::Qam},
      {"standard -255", 0, 0, -255, 471250, 0, 0, false, false, P::Clear(), P::Keep(), "471.25", 0, -1, "", B::None},
      {"standard -1", 0, 0, -1, 471250, 0, 0, false, false, P::Clear(), P::Keep(), "471.25", 0, -1, "", B::None},
      {"band 5", 5, 1, 0, 47250, 0, std::nullopt, true, true, P::Keep(), P::Select(0), "47.25", 0, -1, "", B::None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto p = Program(r.band, r.carrier, r.standard, r.frequency);
    p->Tone22kHz = static_cast<std::uint8_t>(r.tone);
    const TProgramPanelView v = View(*p);
    EXPECT_EQ(v.PressedBand, r.pressed_band);
    EXPECT_EQ(v.Digital, r.digital);
    EXPECT_EQ(v.OscillatorListVisible, r.oscillators_visible);
    EXPECT_EQ(v.Standard, r.standard_pick);
    EXPECT_EQ(v.Oscillator, r.oscillator_pick);
    EXPECT_EQ(v.FrequencyText, r.frequency_text);
    const int count = r.channel_count >= 0 ? r.channel_count : T().standards.GetStandard(r.standard)->ChannelCount();
    EXPECT_EQ(static_cast<int>(v.Channels.size()), count);
    EXPECT_EQ(v.Channel, r.channel);
    if (r.channel >= 0 && r.channel < static_cast<int>(v.Channels.size())) {
      EXPECT_EQ(v.Channels[static_cast<std::size_t>(r.channel)], r.channel_text);
    }
    EXPECT_EQ(v.VisibleBox, r.box);
  }
}

TEST(ProgramPanelView, NumbersTakeTheDecimalSeparator) {
  const auto p = Program(0, 0, 0, 47250);
  p->AudioCarrierFreq = 7020;
  const TProgramPanelView v = View(*p, ',');
  EXPECT_EQ(v.FrequencyText, "47,25");
  EXPECT_EQ(v.AudioCarrierText, "7,02");
  EXPECT_EQ(v.Channels.front(), "E2 [48,25 MHz]");
  EXPECT_EQ(View(*Program(1, 1, 2, 800000), ',').FrequencyText, "-0,001");
  EXPECT_EQ(View(*Program(0, 0, 0, 46000), ',').FrequencyText, "46");
}

// Steps that set an entry only below the count keep the selection past the list;
// the view-mode step clears it.
TEST(ProgramPanelView, EntryIndexRule) {
  struct Row {
    const char* what;
    int band;
    std::function<void(TPrograma&)> set;
    TComboPick TProgramPanelView::*field;
    TComboPick expected;
  };
  using V = TProgramPanelView;
  // A digital program of each band.
  constexpr int terrestrial = 0, satellite = 1, cable = 2;
  const Row rows[] = {
      {"MeterMode 6", terrestrial, [](TPrograma& p) { p.MeterMode = 6; }, &V::ViewMode, P::Select(6)},
      {"MeterMode 7", terrestrial, [](TPrograma& p) { p.MeterMode = 7; }, &V::ViewMode, P::Clear()},
      {"RfVoltage 3", terrestrial, [](TPrograma& p) { p.RfVoltage = 3; }, &V::Voltage, P::Select(3)},
      {"RfVoltage 4", terrestrial, [](TPrograma& p) { p.RfVoltage = 4; }, &V::Voltage, P::Keep()},
      {"tone 0 OFF", terrestrial, [](TPrograma& p) { p.Tone22kHz = 0; }, &V::Tone, P::Select(0)},
      {"tone 129 ON", terrestrial, [](TPrograma& p) { p.Tone22kHz = 129; }, &V::Tone, P::Select(1)},
      {"tone 1 AUTO", terrestrial, [](TPrograma& p) { p.Tone22kHz = 1; }, &V::Tone, P::Select(2)},
      {"Switches 5", terrestrial, [](TPrograma& p) { p.Switches = 5; }, &V::Switches, P::Keep()},
      {"AudioCarrierIndex 2", terrestrial, [](TPrograma& p) { p.AudioCarrierIndex = 2; }, &V::AudioCarrier,
       P::Select(2)},
      {"AudioCarrierIndex 3", terrestrial, [](TPrograma& p) { p.AudioCarrierIndex = 3; }, &V::AudioCarrier,
       P::Keep()},
      {"Span 6", terrestrial, [](TPrograma& p) { p.Span = 6; }, &V::Span, P::Select(6)},
      {"Span 9", terrestrial, [](TPrograma& p) { p.Span = 9; }, &V::Span, P::Keep()},
      {"Filter 4", terrestrial, [](TPrograma& p) { p.Filter = 4; }, &V::Filter, P::Keep()},
      {"COFDM mode 0", terrestrial, [](TPrograma&) {}, &V::CofdmMode, P::Select(0)},
      {"COFDM mode 3", terrestrial, [](TPrograma& p) { p.ModeOrConstellation = 3; }, &V::CofdmMode, P::Keep()},
      {"guard 4", terrestrial, [](TPrograma& p) { p.GuardOrSymbolRate = 4; }, &V::CofdmGuard, P::Select(4)},
      {"guard 5", terrestrial, [](TPrograma& p) { p.GuardOrSymbolRate = 5; }, &V::CofdmGuard, P::Keep()},
      {"guard -1", terrestrial, [](TPrograma& p) { p.GuardOrSymbolRate = -1; }, &V::CofdmGuard, P::Clear()},
      {"offset 9", terrestrial, [](TPrograma& p) { p.CofdmOffset = 9; }, &V::CofdmOffset, P::Select(9)},
      {"priority 2", terrestrial, [](TPrograma& p) { p.CofdmPriority = 2; }, &V::CofdmPriority, P::Keep()},
      {"bandwidth 3", terrestrial, [](TPrograma& p) { p.CofdmBandwidth = 3; }, &V::CofdmBandwidth, P::Select(3)},
      {"COFDM carrier 2", terrestrial, [](TPrograma& p) { p.CarrierMode = 2; p.SpectrumInv = 1; },
       &V::CofdmSpectrumInv, P::Select(1)},
      {"COFDM analogue", terrestrial, [](TPrograma& p) { p.CarrierMode = 0; }, &V::CofdmMode, P::Keep()},
      {"COFDM on satellite", satellite, [](TPrograma&) {}, &V::CofdmMode, P::Keep()},
      {"QPSK mode 1", satellite, [](TPrograma& p) { p.ModeOrConstellation = 1; }, &V::QpskMode, P::Select(1)},
      {"QPSK mode 2", satellite, [](TPrograma& p) { p.ModeOrConstellation = 2; }, &V::QpskMode, P::Keep()},
      {"QPSK inversion 2", satellite, [](TPrograma& p) { p.SpectrumInv = 2; }, &V::QpskSpectrumInv, P::Select(2)},
      {"QAM 64", cable, [](TPrograma& p) { p.ModeOrConstellation = 2; }, &V::QamConstellation, P::Select(2)},
      {"QAM 5", cable, [](TPrograma& p) { p.ModeOrConstellation = 5; }, &V::QamConstellation, P::Keep()},
      {"QAM inversion 3", cable, [](TPrograma& p) { p.SpectrumInv = 3; }, &V::QamSpectrumInv, P::Keep()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto p = Program(r.band, 1, r.band == satellite ? 2 : 0, r.band == satellite ? 1000000 : 474000);
    r.set(*p);
    EXPECT_EQ(View(*p).*r.field, r.expected);
  }
}

TEST(ProgramPanelView, SymbolRatesOnlyForTheDigitalBoxOfTheBand) {
  const auto satellite = Program(1, 1, 2, 1000000);
  satellite->GuardOrSymbolRate = 27500;
  EXPECT_EQ(View(*satellite).QpskSymbolRate, "27500");
  EXPECT_EQ(View(*satellite).QamSymbolRate, std::nullopt);
  const auto cable = Program(2, 2, 0, 474000);  // carrier 2: filled though no box shows
  cable->GuardOrSymbolRate = 6875;
  EXPECT_EQ(View(*cable).QamSymbolRate, "6875");
  EXPECT_EQ(View(*cable).VisibleBox, DemodulatorBox::None);
  satellite->CarrierMode = 0;
  EXPECT_EQ(View(*satellite).QpskSymbolRate, std::nullopt);
}

// "VARIABILE" is not an entry, so a kept selection never shows the variable carrier.
TEST(ProgramPanelView, VariableCarrierOnlyForEntryThree) {
  const TComboPick audio = PickIfBelow(3, SettingComboFill(SettingCombo::AudioCarrier).EntryCount());
  EXPECT_EQ(audio, P::Keep());
  EXPECT_FALSE(VariableCarrierVisible(1));
  EXPECT_TRUE(VariableCarrierVisible(3));
}

TEST(SettingComboFills, EveryRangeLiesInItsList) {
  for (std::size_t i = 0; i < kSettingComboFills.size(); ++i) {
    const TSettingComboFill& f = kSettingComboFills[i];
    SCOPED_TRACE(f.ObjectName);
    EXPECT_EQ(static_cast<std::size_t>(f.Combo), i);
    EXPECT_TRUE(f.List->Contains(f.First) && f.List->Contains(f.Last));
    EXPECT_LT(f.Preselect, f.EntryCount());
  }
  EXPECT_EQ(SettingComboFill(SettingCombo::AudioCarrier).EntryCount(), 3);
}

TEST(MeasurementNameView, MatchesUpToTheFirstEqualsIgnoringCase) {
  const std::vector<std::string> entries = {"Prog1", "MEAS=1", "abc=def=g", "\xC3\x80rea=2"};
  struct Row {
    const char* name;
    int entry;
    const char* edit_text;
  } const rows[] = {
      {"meas", 1, ""},
      {"ABC", 2, ""},
      {"\xC3\xA0REA", 3, ""},  // àREA
      {"Prog1", -1, "Prog1"},  // an entry without "=" never matches
      {"abc=def", -1, "abc=def"},
      {"MEAS=1", -1, "MEAS=1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TProgramNameView v = MeasurementNameView(entries, r.name);
    EXPECT_EQ(v.Entry, r.entry);
    EXPECT_EQ(v.EditText, r.edit_text);
  }
  EXPECT_EQ(MeasurementNameView({}, "M1").EditText, "M1");
}

TEST(ProgramAt, OnlyIndexesInsideBothLists) {
  Tdatalogger datalogger;
  TGrupo* g = datalogger.AddGroup("G1");
  for (int i = 0; i < 2; ++i) g->Programs->Add(std::make_unique<TPrograma>(g->Programs.get()));
  EXPECT_EQ(ProgramAt(datalogger, 0, 1), g->Programs->Get(1));
  for (auto [a, b] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 2}}) EXPECT_EQ(ProgramAt(datalogger, a, b), nullptr);
}

}  // namespace
}  // namespace kyp
