// Measure files (which keys each kind of measurement reads, and their numeric readings), group
// files and system files.
#include <gtest/gtest.h>

#include "files/errors.h"
#include "model/ini_file.h"
#include "model/tipos.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

struct Texts {
  std::string level, av, cn, mer, quality, ber_before, ber_after, errors, date, temp;
  bool operator==(const Texts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Texts& t) {
  return os << "{" << t.level << "|" << t.av << "|" << t.cn << "|" << t.mer << "|" << t.quality << "|"
            << t.ber_before << "|" << t.ber_after << "|" << t.errors << "|" << t.date << "|" << t.temp << "}";
}

Texts Load(int band, int carrier, const std::string& measures) {
  Tmedidabase m(nullptr);
  const IniFile ini("/x/M0001.mes", "[Main]\r\nBand=" + std::to_string(band) + "\r\nCarrierMode=" +
                                        std::to_string(carrier) + "\r\n" + measures);
  m.LoadFromIni(&ini);
  EXPECT_EQ(m.Name, "M0001");
  return {m.Level, m.Av, m.Cn, m.Mer, m.SignalQuality, m.BerBefore, m.BerAfter, m.ErrorsNumber, m.DateTime, m.Temperature};
}

const std::string kAll =
    "[Measures]\r\nLevel=653\r\nPower=701dB\r\nAv=120\r\nCn=410\r\nMer=285\r\nSignalQuality=OK\r\n"
    "BerBefore=1.0E-5\r\nBerAfter=2.0E-8\r\nErrorsNumber=17\r\nDateTime=05/03/2009 14:30\r\nTemperature=25\r\n";

TEST(MeasuresTest, KeysReadByBandAndCarrier) {
  const struct { int band, carrier; const std::string& text; Texts expected; } cases[] = {
      // Analogue terrestrial and cable: Level, Av and Cn; Power, Mer and the digital keys are ignored.
      {0, 0, kAll, {"653", "120", "410", "", "", "", "", "", "05/03/2009 14:30", "25"}},
      {2, 0, kAll, {"653", "120", "410", "", "", "", "", "", "05/03/2009 14:30", "25"}},
      // Analogue satellite (and any other band): Av is "0" whatever the file holds.
      {1, 0, kAll, {"653", "0", "410", "", "", "", "", "", "05/03/2009 14:30", "25"}},
      {3, 0, kAll, {"653", "0", "410", "", "", "", "", "", "05/03/2009 14:30", "25"}},
      // Digital: Level holds Power; BerAfter only for terrestrial and satellite; Av never read.
      {0, 1, kAll, {"701dB", "", "410", "285", "OK", "1.0E-5", "2.0E-8", "17", "05/03/2009 14:30", "25"}},
      {1, 1, kAll, {"701dB", "", "410", "285", "OK", "1.0E-5", "2.0E-8", "17", "05/03/2009 14:30", "25"}},
      {2, 1, kAll, {"701dB", "", "410", "285", "OK", "1.0E-5", "", "17", "05/03/2009 14:30", "25"}},
      {3, 1, kAll, {"701dB", "", "410", "285", "OK", "1.0E-5", "", "17", "05/03/2009 14:30", "25"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.band, c.carrier, c.text), c.expected) << c.band << " " << c.carrier;
}

TEST(MeasuresTest, DefaultsOfMissingKeys) {
  const std::string none;
  const std::string empty_level = "[Measures]\r\nLevel=\r\nPower=\r\n";
  EXPECT_EQ(Load(0, 0, none), (Texts{"0", "0", "0", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Load(1, 0, none), (Texts{"0", "0", "0", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Load(0, 1, none), (Texts{"0", "", "0", "0", "0", "---", "---", "0", "", ""}));
  EXPECT_EQ(Load(2, 1, none), (Texts{"0", "", "0", "0", "0", "---", "", "0", "", ""}));
  // An empty value is a value: the default applies only to a missing key.
  EXPECT_EQ(Load(0, 0, empty_level).level, "");
  EXPECT_EQ(Load(0, 1, empty_level).level, "");
}

TEST(MeasuresTest, NumericReadingsOfTheTexts) {
  const struct { const char* text; double value; } cases[] = {
      {"523", 52.3},  {"523dB", 52.3},  {"523 dB", 52.3}, {" 523 ", 52.3}, {"-35dB", -3.5}, {"+35", 3.5},
      {"", 0.0},      {"---", 0.0},     {"abc", 0.0},     {"dB", 0.0},     {"12dB3", 1.2},  {"52.5", 5.25},
      {"52,5", 5.25}, {"1e3", 100.0},   {"1E3dB", 100.0}, {"12 34", 0.0},  {"0x10", 0.0},  {"inf", 0.0},
      {"nan", 0.0},   {"523DB", 0.0},   {".5", 0.05},     {"1e", 0.0},
      // Longer than any the meter writes, with a decimal comma.
      {"0000000000000000000000000000000000000000000000000000000000000000000000523,0", 52.3},
  };
  for (const auto& c : cases) {
    Tmedidabase m(nullptr);
    m.Level = m.Av = m.Cn = m.Mer = c.text;
    EXPECT_DOUBLE_EQ(m.LevelValue(), c.value) << c.text;
    EXPECT_DOUBLE_EQ(m.AvValue(), c.value) << c.text;
    EXPECT_DOUBLE_EQ(m.CnValue(), c.value) << c.text;
    EXPECT_DOUBLE_EQ(m.MerValue(), c.value) << c.text;
  }
}

TEST(MeasuresTest, ErrorCount) {
  const struct { const char* text; std::uint32_t value; } cases[] = {
      {"17", 17}, {" 17 ", 17}, {"+17", 17}, {"0", 0}, {"", 0}, {"---", 0}, {"-3", 0}, {"12x", 0}, {"1.5", 0},
      {"2147483647", 2147483647u}, {"99999999999", 0},
  };
  for (const auto& c : cases) {
    Tmedidabase m(nullptr);
    m.ErrorsNumber = c.text;
    EXPECT_EQ(m.ErrorsValue(), c.value) << c.text;
  }
}

TEST(GroupOptionsTest, ReadsOptionsWithDefaults) {
  test::TempDir dir;
  const struct { const char* text; int fm, band, type, rep, period; } cases[] = {
      {"[Options]\r\nFmPause=1\r\nBandPause=2\r\nMeasureType=0\r\nRepetition=255\r\nPeriod=65535\r\n", 1, 2, 0, 255, 65535},
      {"[Other]\r\nFmPause=1\r\n", 0, 0, 1, 0, 1},
      {"[options]\r\nperiod=$10\r\nMeasureType=x\r\n", 0, 0, 1, 0, 16},
      {"", 0, 0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    Tdatalogger d;
    TGrupo* g = d.AddGroup("G");
    g->FmPause = 9;  // every key has a fixed default: earlier values do not survive
    g->LoadOptions(dir.write("G.grp", c.text));
    EXPECT_EQ(g->FmPause, c.fm) << c.text;
    EXPECT_EQ(g->BandPause, c.band) << c.text;
    EXPECT_EQ(g->MeasureType, c.type) << c.text;
    EXPECT_EQ(g->Repetition, c.rep) << c.text;
    EXPECT_EQ(g->Period, c.period) << c.text;
  }
  Tdatalogger d;
  TGrupo* g = d.AddGroup("G");
  g->LoadOptions(dir / "missing.grp");  // not tested for presence: the defaults apply
  EXPECT_EQ(g->MeasureType, 1);
  const std::string bad = dir.write("bad.grp", "[Options]\r\nFmPause=256\r\n");
  try {
    g->LoadOptions(bad);
    ADD_FAILURE() << "no error";
  } catch (const RangeError& e) {
    EXPECT_EQ(std::string(e.what()), "Range check error: " + bad + " [Options] FmPause=256");
  }
}

TEST(SystemFileTest, ReadsSerialNumberAndModel) {
  test::TempDir dir;
  Tdatalogger d;
  d.LoadSystemFile(dir.write("a.txt", "[System]\r\nSN=0042\r\nModel=\"KYP X\"\r\n"));
  EXPECT_EQ(d.SerialNumber, "0042");
  EXPECT_EQ(d.Model, "KYP X");
  d.LoadSystemFile(dir / "missing.txt");  // skipped silently
  EXPECT_EQ(d.SerialNumber, "0042");
  d.LoadSystemFile(dir.write("b.txt", "[System]\r\nSN=\r\n"));
  EXPECT_EQ(d.SerialNumber, "");
  EXPECT_EQ(d.Model, "FELDATOR KYP");
}

}  // namespace
}  // namespace kyp
