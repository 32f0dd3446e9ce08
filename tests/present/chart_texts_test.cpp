#include "present/chart_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/chart_cursor.h"

namespace kyp {
namespace {

struct TextRow {
  std::string got;
  std::string expected;
};

TEST(ChartTexts, Readouts) {
  const TextRow rows[] = {
      {SpectrumReadoutText({471.25, 52.3}, std::nullopt, ','), "471,25 MHz  52,3 dBuV"},
      {SpectrumReadoutText({471.25, 52.34}, 1.46, '.'), "471.25 MHz  52.3 dBuV  Δ rif. +1.5 dB"},
      {SpectrumReadoutText({471.25, 52.3}, -3.04, ','), "471,25 MHz  52,3 dBuV  Δ rif. -3,0 dB"},
      {SpectrumReadoutText({471.25, 52.3}, -0.04, ','), "471,25 MHz  52,3 dBuV  Δ rif. 0,0 dB"},
      {SpectrumReadoutText({10950.5, -3.25}, std::nullopt), "10950.50 MHz  -3.2 dBuV"},
      {SyncLineReadoutText({12.3456, 0.3137}, ','), "12,35 µs  0,314 V"},
      {SyncLineReadoutText({0, -0.392157}), "0.00 µs  -0.392 V"},
      {MarkerReadoutText(666, 44.1, ','), "Marker 666,00 MHz: 44,1 dBuV"},
      {PeakReadoutText({668.5, 52.27}, ','), "Picco 668,50 MHz: 52,3 dBuV"},
      {PeakDeltaText({668.5, 52.3}, 666, 44.1, ','), "Δf +2,50 MHz  ΔdB +8,2 dB"},
      {PeakDeltaText({664, 40}, 666, 44.1, ','), "Δf -2,00 MHz  ΔdB -4,1 dB"},
      {PeakDeltaText({666, 44.1}, 666, 44.1, ','), "Δf 0,00 MHz  ΔdB 0,0 dB"},
      {PeakDeltaText({668.5, 52.3}, 666, std::nullopt, ','), "Δf +2,50 MHz"},
  };
  for (const TextRow& r : rows) EXPECT_EQ(r.got, r.expected);
}

TEST(ChartTexts, CornerOfTheSpectrum) {
  SpectrumView v;
  v.Points = {{664, 30}, {666, 44.1}, {668, 40}, {668.5, 52.3}, {670, 20}};
  v.Marker = 666;
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SpectrumCornerTexts(v.Points, v.Marker, std::nullopt, ','), Lines{"Marker 666,00 MHz: 44,1 dBuV"});
  EXPECT_EQ(SpectrumCornerTexts(v.Points, v.Marker, ChartPoint{668.5, 52.3}, ','),
            (Lines{"Marker 666,00 MHz: 44,1 dBuV", "Picco 668,50 MHz: 52,3 dBuV", "Δf +2,50 MHz  ΔdB +8,2 dB"}));
  // A tuned frequency beside the trace: no level, so the distance in frequency only.
  v.Marker = 660;
  EXPECT_EQ(SpectrumCornerTexts(v.Points, v.Marker, ChartPoint{668.5, 52.3}, ','),
            (Lines{"Picco 668,50 MHz: 52,3 dBuV", "Δf +8,50 MHz"}));
  // No marker at all (a failed conversion): the peak alone.
  v.Marker = -0.001;
  EXPECT_EQ(SpectrumCornerTexts(v.Points, v.Marker, ChartPoint{668.5, 52.3}, ','), Lines{"Picco 668,50 MHz: 52,3 dBuV"});
  EXPECT_TRUE(SpectrumCornerTexts(v.Points, v.Marker, std::nullopt).empty());
}

TEST(ChartTexts, LegendsAndNames) {
  const TextRow rows[] = {
      {MeasurementTitle({"CONDOMINIO_VIA_ROMA", "P001", "M0001"}), "CONDOMINIO_VIA_ROMA / P001 / M0001"},
      {ReferenceLegendText("HOTEL_LAGO / P002 / M0003"), "Riferimento: HOTEL_LAGO / P002 / M0003"},
      {MaxHoldLegendText(1), "Max hold del punto: 1 spettro"},
      {MaxHoldLegendText(3), "Max hold del punto: 3 spettri"},
      {ImageFileName({"CONDOMINIO_VIA_ROMA", "P001", "M0001"}, ImageKind::Spectrum, "png"),
       "CONDOMINIO_VIA_ROMA-P001-M0001-spettro.png"},
      {ImageFileName({"CONDOMINIO_VIA_ROMA", "P001", "M0001"}, ImageKind::SyncLine, "svg"),
       "CONDOMINIO_VIA_ROMA-P001-M0001-sincronismo.svg"},
      {ImageFileName({"G1", "P1", "M1"}, ImageKind::Picture, "png"), "G1-P1-M1-immagine.png"},
      // What a file name cannot hold, or should not, becomes "_"; letters beyond ASCII stay.
      {ImageFileName({"Via Roma 3/5", "P:1*", "M\"?<>|\\\t"}, ImageKind::Spectrum, "png"),
       "Via_Roma_3_5-P_1_-M_______-spettro.png"},
      {ImageFileName({"Città", "P1", "M1"}, ImageKind::Spectrum, "png"), "Città-P1-M1-spettro.png"},
      {ImageFileName({"Citt\xe0", "P1", "M1"}, ImageKind::Spectrum, "png"), "Città-P1-M1-spettro.png"},  // cp1252
      {ImageFileName({"", "", ""}, ImageKind::Spectrum, "png"), "spettro.png"},
  };
  for (const TextRow& r : rows) EXPECT_EQ(r.got, r.expected);
}

TEST(ChartTexts, AccessibleDescriptions) {
  const TextRow rows[] = {
      {SpectrumDescription("Spettro", {470, 478}, {22.5, 82.5}, true, "Marker 474,00 MHz: 52,3 dBuV", ','),
       "Spettro, 470,00 – 478,00 MHz, 22,5 – 82,5 dBuV, Marker 474,00 MHz: 52,3 dBuV"},
      {SpectrumDescription("Spettro", {470, 478}, {22.5, 82.5}, true, std::nullopt),
       "Spettro, 470.00 – 478.00 MHz, 22.5 – 82.5 dBuV"},
      {SpectrumDescription("Spettro", {0, 1}, {0, 60}, false, std::nullopt), "Spettro, nessun dato"},
      {SyncLineDescription("Línea di sincronismo", {0, 63.84}, {-0.392, 1.0039}, true, ','),
       "Línea di sincronismo, 0,00 – 63,84 µs, -0,392 – 1,004 V"},
      {SyncLineDescription("Línea di sincronismo", {0, 1}, {0, 1}, false), "Línea di sincronismo, nessun dato"},
  };
  for (const TextRow& r : rows) EXPECT_EQ(r.got, r.expected);
}

}  // namespace
}  // namespace kyp
