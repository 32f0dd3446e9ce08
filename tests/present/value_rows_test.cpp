#include "present/value_rows.h"

#include <gtest/gtest.h>

#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

using test::Tuning;
using Labels = std::vector<std::string>;

class ValueRowsTest : public ::testing::Test, protected test::MeasureFixture {
 protected:
  ValueRows Rows(const Tuning& t, char decimal = '.') {
    return MeasureValueRows(Add(t), {standards, oscillators, nullptr, decimal});
  }
  std::string Value(const Tuning& t, std::string_view label) {
    for (const ValueRow& r : Rows(t))
      if (RowLabel(r.Key) == label) return r.Value;
    return "<none>";
  }
};

TEST_F(ValueRowsTest, RowSetsPerBandCarrierAndFm) {
  struct Case {
    const char* what;
    Tuning tuning;
    Labels labels;
  };
  const Labels digital_head = {"Gruppo", "Nome", "date e ora", "Tipo", "Frequenza"};
  const auto with = [&](Labels tail) {
    Labels all = digital_head;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const Case cases[] = {
      {"digital terrestrial", {0, 1, 1, 0, 50500, "31"},
       with({"Canale", "Potenza", "C/N", "Qualità", "BER (b)", "BER (a)", "MER", "Errori", "Span", "Temperatura"})},
      {"digital satellite", {1, 1, 1, 5, 1178000, "31"},
       with({"Polarità", "Potenza", "C/N", "Qualità", "BER (b)", "BER (a)", "MER", "Span", "Temperatura"})},
      {"digital cable", {2, 1, 1, 0, 50500, ""},
       with({"Canale", "Potenza", "C/N", "Qualità", "BER (b)", "MER", "Errori", "Span"})},
      {"analogue TV terrestrial", {0, 0, 1, 0, 48250, "31"}, with({"Canale", "Livello", "V-A", "C/N", "Temperatura"})},
      {"analogue TV cable", {2, 0, 2, 0, 48250, ""}, with({"Canale", "Livello", "V-A", "C/N"})},
      {"analogue TV satellite", {1, 0, 1, 5, 1178000, ""}, with({"Polarità", "Livello", "C/N"})},
      {"FM terrestrial", {0, 0, 0, 0, 48250, ""}, with({"Canale", "Livello"})},
      {"FM satellite", {1, 0, 0, 5, 1178000, "31"}, with({"Polarità", "Livello", "Temperatura"})},
      {"missing channel", {0, 1, 1, 0, 50501, ""},
       with({"Potenza", "C/N", "Qualità", "BER (b)", "BER (a)", "MER", "Errori", "Span"})},
      {"unknown standard", {0, 0, 0, 10, 48250, ""}, with({"Livello"})},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelsOf(Rows(c.tuning)), c.labels) << c.what;
}

TEST_F(ValueRowsTest, TypeTexts) {
  const struct { Tuning tuning; const char* type; } cases[] = {
      {{0, 1, 1}, "DIGITALE TERRESTRE"},
      {{1, 1, 1}, "DIGITALE SATÉLLITE"},
      {{2, 7, 1}, "DIGITALE CAVO"},  // any non-zero carrier mode is digital
      {{0, 0, 1}, "ANALOGICA TERRESTRE"},
      {{1, 0, 0}, "ANALOGICA SATÉLLITE"},
      {{0, 0, 0}, "FM"},
      {{2, 0, 0}, "FM"},
      {{3, 1, 1}, "DIGITALE"},  // a band without a word
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.tuning, "Tipo"), c.type) << c.type;
}

TEST_F(ValueRowsTest, ValueTexts) {
  Tmedida& m = Add({0, 1, 1, 0, 50500, "31"});
  const ValueRows rows = MeasureValueRows(m, context);
  using K = RowKey;
  const ValueRows expected = {
      {K::Group, "G1"},       {K::Name, "M1"},            {K::DateTime, "01/02/2024 10:11:12"},
      {K::Type, "DIGITALE TERRESTRE"},                    {K::Frequency, "50.50 MHz"},
      {K::Channel, "E2"},     {K::Power, "45.20 dBuV"},   {K::CN, "23.50 dB"},
      {K::Quality, "87 %"},   {K::BerBefore, "1.0E-5"},   {K::BerAfter, "<1.0E-8"},
      {K::MER, "---"},        {K::Errors, "3"},           {K::Span, "20 MHz"},
      {K::Temperature, "31 ºC"},
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(ValueRowsTest, MeasuredTextsAndSeparator) {
  struct Case {
    std::string cn;
    char decimal;
    const char* shown;
  };
  const Case cases[] = {
      {"---", '.', "---"}, {"235dB", '.', "23.50 dB"}, {"235dB", ',', "23,50 dB"}, {"x", '.', "0.00 dB"},
  };
  for (const Case& c : cases) {
    Tmedida& m = Add({});
    m.Cn = c.cn;
    const ValueRows rows = MeasureValueRows(m, {standards, oscillators, nullptr, c.decimal});
    EXPECT_EQ(rows[7].Key, RowKey::CN);
    EXPECT_EQ(rows[7].Value, c.shown) << c.cn;
  }
  EXPECT_EQ(Rows({0, 1, 1, 0, 50500}, ',')[4].Value, "50,50 MHz");
}

TEST_F(ValueRowsTest, SatelliteFrequencyAndPolarisation) {
  const struct { int supply; const char* polarity; } cases[] = {
      {0, "---"}, {1, "---"}, {2, "Verticale"}, {3, "Orizzontale"}};
  for (const auto& c : cases) {
    Tmedida& m = Add({1, 1, 1, 5, 1178000});
    m.RfVoltage = static_cast<std::uint8_t>(c.supply);
    const ValueRows rows = MeasureValueRows(m, context);
    EXPECT_EQ(rows[4].Value, "11778.00 MHz");
    EXPECT_EQ(rows[5], (ValueRow{RowKey::Polarity, c.polarity})) << c.supply;
  }
  // A conversion that fails shows its -1 like any other value.
  EXPECT_EQ(Value({1, 1, 1, 5, 100}, "Frequenza"), "-0.00 MHz");
}

TEST_F(ValueRowsTest, TemperatureAndQuality) {
  EXPECT_EQ(Value({.Temperature = "31"}, "Temperatura"), "31 ºC");
  EXPECT_EQ(Value({.Temperature = ""}, "Temperatura"), "<none>");
  EXPECT_EQ(Value({}, "Qualità"), "87 %");
}

TEST_F(ValueRowsTest, ReportOrderAddsThePointAndSwapsQualityAndCn) {
  Tmedida& m = Add({});
  const Labels labels = LabelsOf(MeasureValueRows(m, context, RowOrder::Report));
  const Labels expected = {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Canale",
                           "Potenza", "Qualità", "C/N", "BER (b)", "BER (a)", "MER", "Errori", "Span",
                           "Temperatura"};
  EXPECT_EQ(labels, expected);
}

TEST(RowLabelTest, EveryKeyItsLabelAndTheScreensKeysInRowOrder) {
  const Labels all = {"Gruppo", "Punto di misura", "Nome",    "date e ora", "Tipo",    "Frequenza", "Polarità",
                      "Canale", "Potenza",         "C/N",     "Qualità",    "BER (b)", "BER (a)",   "MER",
                      "Errori", "Span",            "Livello", "V-A",        "Temperatura", "Esito"};
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(RowLabel(static_cast<RowKey>(i)), all[i]) << i;
  EXPECT_EQ(static_cast<std::size_t>(RowKey::Verdict) + 1, all.size());

  const Labels screen = {"Gruppo",  "Nome",   "date e ora", "Tipo",    "Frequenza", "Polarità",
                         "Canale",  "Potenza", "C/N",       "Qualità", "BER (b)",   "BER (a)",
                         "MER",     "Errori", "Span",       "Livello", "V-A",       "Temperatura"};
  Labels shown;
  for (RowKey key : ValueRowKeys()) shown.emplace_back(RowLabel(key));
  EXPECT_EQ(shown, screen);
}

}  // namespace
}  // namespace kyp
