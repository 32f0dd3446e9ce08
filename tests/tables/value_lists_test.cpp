#include "tables/value_lists.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tables/ui_texts.h"

namespace kyp {
namespace {

std::vector<std::string> Texts(const TValueList& list) { return {list.Entries.begin(), list.Entries.end()}; }

TEST(ValueListsTest, ListsInOrderWithTheirNames) {
  const std::vector<std::pair<std::string, int>> expected = {
      {"span", 7},           {"filter", 4},           {"supply_voltage", 4},   {"22_khz_tone", 3},
      {"diseqc_switch", 5},  {"view_mode", 7},        {"audio_carrier", 4},    {"cofdm_mode", 3},
      {"spectrum_inversion", 3}, {"guard_interval", 5}, {"cofdm_bandwidth", 4}, {"priority", 2},
      {"cofdm_offset", 10},  {"qpsk_mode", 2},        {"local_oscillator", 11}, {"qam_constellation", 5},
      {"band", 3},           {"carrier_type", 2}};
  auto all = AllValueLists();
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->Name, expected[i].first);
    EXPECT_EQ(all[i]->Count(), expected[i].second) << expected[i].first;
    EXPECT_EQ(FindValueList(expected[i].first), all[i]);
  }
  EXPECT_EQ(FindValueList("Span"), nullptr);
}

TEST(ValueListsTest, TextsByStoredValue) {
  EXPECT_EQ(Texts(kSpanList),
            (std::vector<std::string>{"10 MHz", "20 MHz", "50 MHz", "100 MHz", "200 MHz", "500 MHz", "Tutto"}));
  EXPECT_EQ(Texts(kViewModeList),
            (std::vector<std::string>{"Misure", "Misure+Spettro", "SPETTRO", "Immagine", "Misure+Immagine",
                                      "Misure+SPETTRO+Immagine", "SPETTRO+Immagine"}));
  EXPECT_EQ(Texts(kCofdmOffsetList),
            (std::vector<std::string>{"AUTO", "0", "+125", "-125", "+166", "-166", "+333", "-333", "+500", "-500"}));
  EXPECT_EQ(Texts(kBandList), (std::vector<std::string>{"Terrestre", "Sat\xC3\xA9llite", "Cavo"}));
  EXPECT_EQ(kGuardIntervalList[2], "1/8");
  EXPECT_EQ(kPriorityList[1], "Basso");
  EXPECT_EQ(kAudioCarrierList[3], "VARIABILE");
  EXPECT_EQ(kQamConstellationList[2], "64");
  EXPECT_EQ(kSpanList.Text(9), "");
  EXPECT_EQ(kSpanList.Text(-1), "");
}

TEST(ValueListsTest, ToneAndCarrierMapping) {
  EXPECT_EQ(kTone22kHzList[ToneToIndex(0)], "OFF");
  EXPECT_EQ(kTone22kHzList[ToneToIndex(129)], "ON");
  for (int tone : {1, 2, 128, 130, 255, -1}) EXPECT_EQ(ToneToIndex(tone), 2) << tone;
  EXPECT_EQ(kCarrierTypeList[CarrierTypeIndex(0)], "ANALOGICA");
  EXPECT_EQ(kCarrierTypeList[CarrierTypeIndex(2)], "DIGITALE");
}

std::vector<std::string> Texts(std::span<const std::string_view> entries) { return {entries.begin(), entries.end()}; }

// The start-up fill of the settings panel, for the lists that differ from "all, entry 0".
TEST(ComboEntriesTest, RangeAndPreselection) {
  struct Case {
    const TValueList* list;
    int first, last, preselect;
    std::vector<std::string> entries;
    int selected;
  };
  const Case cases[] = {
      {&kSpanList, 0, 6, 3, Texts(kSpanList), 3},
      {&kFilterList, 0, 3, 3, Texts(kFilterList), 3},
      {&kAudioCarrierList, 0, 2, 1, {"FM", "5.5 MHz", "6.5 MHz"}, 1},
      {&kLocalOscillatorList, 0, 10, 0, Texts(kLocalOscillatorList), 0},
      {&kCofdmOffsetList, 2, 4, 0, {"+125", "-125", "+166"}, 0},
      {&kSpanList, 4, 6, 5, {"200 MHz", "500 MHz", "Tutto"}, -1},  // preselect beyond the entries
      {&kSpanList, 4, 6, 3, {"200 MHz", "500 MHz", "Tutto"}, -1},  // 3 entries: index 3 is beyond
      {&kSpanList, 0, 6, -1, Texts(kSpanList), -1},
      {&kSpanList, 3, 2, 0, {}, -1},  // empty range
  };
  for (const Case& c : cases) {
    const auto entries = ComboEntries(*c.list, c.first, c.last);
    EXPECT_EQ(Texts(entries), c.entries) << c.list->Name;
    EXPECT_EQ(PreselectedEntry(static_cast<int>(entries.size()), c.preselect), c.selected)
        << c.list->Name << " preselect " << c.preselect;
  }
}

TEST(ComboEntriesTest, RangeOutsideTheListThrows) {
  for (auto [first, last] : {std::pair{0, 7}, std::pair{-1, 2}, std::pair{7, 7}, std::pair{0, -1}})
    EXPECT_THROW(ComboEntries(kSpanList, first, last), std::out_of_range) << first << ".." << last;
}

// ---- Interface texts ----------------------------------------------------------------------

TEST(UiTextsTest, DoubledBlanksAndSpellingsAreKept) {
  namespace t = ui_text;
  EXPECT_EQ(t::kLtipo, "Modo  portante");
  EXPECT_EQ(t::kGB_COFDM, "Configurazione  della COFDM");
  EXPECT_EQ(t::kGBQAM, "Configurazione della QAM");
  EXPECT_EQ(t::kOkButton, "Acccettare");
  EXPECT_EQ(t::kRGGrpMeasureTypeItem1, "B\xC3\xA1se");
  EXPECT_EQ(t::kLIndexaudioan1, "\xC3\x8Dndice");
  EXPECT_EQ(t::kChart2Title, "L\xC3\xADnea di sincronismo");
  EXPECT_EQ(t::kReportPdfCreator.back(), ' ');
  EXPECT_EQ(t::kAppTitle, "Visor de datalogger KYP");
  EXPECT_EQ(t::kImportPrompt, "Seleziona il file o la cartella datalogger");
  EXPECT_EQ(t::kAboutTitle, "cerca");
}

}  // namespace
}  // namespace kyp
