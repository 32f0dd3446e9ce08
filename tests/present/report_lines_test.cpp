#include "present/report_lines.h"

#include <gtest/gtest.h>

#include "tables/ui_texts.h"
#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

using test::Tuning;
using Lines = std::vector<std::string>;

class ReportLinesTest : public ::testing::Test, protected test::MeasureFixture {
 protected:
  Lines Build(const Tuning& t) { return BuildMeasureLines(Add(t), context); }
  // The label of each line ("" for a filler).
  static Lines LabelsOfLines(const Lines& lines) {
    Lines labels;
    for (const std::string& line : lines) {
      if (line == ui_text::kReportFillerLine) {
        labels.emplace_back();
      } else {
        EXPECT_EQ(line.substr(line.size() - 3), "   ") << line;
        labels.push_back(line.substr(0, line.find(": ")));
      }
    }
    return labels;
  }
};

TEST_F(ReportLinesTest, SequencesPerKindPaddedTo17) {
  struct Case {
    const char* what;
    Tuning tuning;
    Lines labels;  // fillers as ""
  };
  const Case cases[] = {
      {"digital terrestrial, channel, temperature", {0, 1, 1, 0, 50500, "31"},
       {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Canale", "Potenza", "Qualità",
        "C/N", "BER (b)", "BER (a)", "MER", "Errori", "Span", "Temperatura", ""}},
      {"digital cable, channel, no temperature", {2, 1, 1, 0, 50500, ""},
       {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Canale", "Potenza", "Qualità",
        "C/N", "BER (b)", "MER", "Errori", "Span", "", "", ""}},
      {"digital satellite", {1, 1, 1, 5, 1178000, "31"},
       {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Polarità", "Potenza", "Qualità",
        "C/N", "BER (b)", "BER (a)", "MER", "Span", "Temperatura", "", ""}},
      {"analogue TV, channel", {0, 0, 1, 0, 48250, ""},
       {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Canale", "Livello", "V-A", "C/N",
        "", "", "", "", "", "", ""}},
      {"analogue TV, no channel: later lines move up", {0, 0, 1, 0, 48251, ""},
       {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Livello", "V-A", "C/N", "", "",
        "", "", "", "", "", ""}},
      {"FM radio", {0, 0, 0, 0, 48250, ""},
       {"Gruppo", "Punto di misura", "Nome", "date e ora", "Tipo", "Frequenza", "Canale", "Livello", "", "", "",
        "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const Lines lines = Build(c.tuning);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kMeasureLineCount)) << c.what;
    EXPECT_EQ(LabelsOfLines(lines), c.labels) << c.what;
  }
}

TEST_F(ReportLinesTest, LineTextsFollowTheValueList) {
  const Lines lines = Build({0, 1, 1, 0, 50500, "31"});
  EXPECT_EQ(lines[0], "Gruppo: G1   ");
  EXPECT_EQ(lines[1], "Punto di misura: P1   ");
  EXPECT_EQ(lines[4], "Tipo: DIGITALE TERRESTRE   ");
  EXPECT_EQ(lines[8], "Qualità: 87 %   ");
  EXPECT_EQ(lines[9], "C/N: 23.50 dB   ");
  EXPECT_EQ(lines[15], "Temperatura: 31 ºC   ");
  EXPECT_EQ(lines[16], " ");
  EXPECT_EQ(BuildMeasureLines(Add({}), {standards, oscillators, nullptr, ','})[5], "Frequenza: 50,50 MHz   ");
}

TEST(ValueLineTest, LabelColonValueThreeBlanks) {
  EXPECT_EQ(ValueLine("Gruppo", "G1"), "Gruppo: G1   ");
  EXPECT_EQ(ValueLine("Gruppo", ""), "Gruppo:    ");
}

}  // namespace
}  // namespace kyp
