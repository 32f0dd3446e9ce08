// Program settings: the dispatch by band and carrier, range checks and the writer.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "model/ini_file.h"
#include "model/tipos.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

// Every program section at once, each with values no default has.
std::string AllSections(int band, int carrier) {
  return "[Main]\r\nMeterMode=5\r\nCarrierMode=" + std::to_string(carrier) + "\r\nBand=" + std::to_string(band) +
         "\r\nRefLevel=-20\r\n"
         "[Audio]\r\nCarrierIndex=3\r\nCarrierFreq=5740\r\n"
         "[Supply]\r\nRfVoltage=2\r\n22kHzTone=129\r\nSwitches=4\r\n"
         "[Spectrum]\r\nSpan=6\r\nFilter=1\r\n"
         "[Terrestrial]\r\nStandard=11\r\nFrequency=111\r\n"
         "[Satellite]\r\nLocalOsc=12\r\nFrequency=222\r\n"
         "[Cable]\r\nStandard=13\r\nFrequency=333\r\n"
         "[COFDM]\r\nSpectrumInv=1\r\nGuardInterval=2\r\nBandwidth=3\r\nPriority=1\r\nOffset=4\r\n"
         "[QPSK]\r\nMode=1\r\nSymbolRate=27500\r\nSpectrumInv=2\r\n"
         "[QAM]\r\nSymbolRate=6875\r\nSpectrumInv=1\r\nConstellation=2\r\n"
         "[PIDs]\r\nVideo=100\r\nAudio=101\r\nPCR=102\r\n";
}

struct Tuning {
  int standard, frequency, inv, guard_or_rate, mode_or_const, bandwidth, priority, offset, pids;
  bool operator==(const Tuning&) const = default;
};

constexpr int kNoPids = 0;  // all PIDs 0
constexpr int kPids = 1;    // 100, 101, 102 as in AllSections

int PidsOf(const TPrograma& p) {
  if (p.VideoPid == 0 && p.AudioPid == 0 && p.PcrPid == 0) return kNoPids;
  if (p.VideoPid == 100 && p.AudioPid == 101 && p.PcrPid == 102) return kPids;
  return -1;
}

Tuning TuningOf(const TPrograma& p) {
  return {p.StandardOrOscillator, p.Frequency, p.SpectrumInv, p.GuardOrSymbolRate, p.ModeOrConstellation,
          p.CofdmBandwidth, p.CofdmPriority, p.CofdmOffset, PidsOf(p)};
}

std::ostream& operator<<(std::ostream& os, const Tuning& t) {
  return os << "{" << t.standard << "," << t.frequency << "," << t.inv << "," << t.guard_or_rate << ","
            << t.mode_or_const << "," << t.bandwidth << "," << t.priority << "," << t.offset << "," << t.pids << "}";
}

TEST(ProgramDispatchTest, ReadsOnlyTheSectionsOfItsBandAndCarrier) {
  const struct { int band, carrier; Tuning expected; } cases[] = {
      {0, 0, {11, 111, 0, 0, 0, 0, 0, 0, kNoPids}},
      {0, 1, {11, 111, 1, 2, 0, 3, 1, 4, kPids}},   // COFDM has no mode: ModeOrConstellation stays 0
      {0, 7, {11, 111, 1, 2, 0, 3, 1, 4, kPids}},   // any non-zero carrier is digital
      {1, 0, {12, 222, 0, 0, 0, 0, 0, 0, kNoPids}},
      {1, 1, {12, 222, 2, 27500, 1, 0, 0, 0, kPids}},
      {2, 0, {13, 333, 0, 0, 0, 0, 0, 0, kNoPids}},
      {2, 1, {13, 333, 1, 6875, 2, 0, 0, 0, kPids}},
      {3, 0, {0, 46000, 0, 0, 0, 0, 0, 0, kNoPids}},
      {3, 1, {0, 46000, 0, 0, 0, 0, 0, 0, kNoPids}},
  };
  for (const auto& c : cases) {
    TPrograma p(nullptr);
    const IniFile ini("/x/P1.prg", AllSections(c.band, c.carrier));
    p.LoadFromIni(&ini);
    EXPECT_EQ(TuningOf(p), c.expected) << "band " << c.band << " carrier " << c.carrier;
    // The common sections are read whatever the band.
    EXPECT_EQ(p.Name, "P1");
    EXPECT_EQ(p.MeterMode, 5);
    EXPECT_EQ(p.CarrierMode, c.carrier);
    EXPECT_EQ(p.Band, c.band);
    EXPECT_EQ(p.RefLevel, -20);
    EXPECT_EQ(p.AudioCarrierIndex, 3);
    EXPECT_EQ(p.AudioCarrierFreq, 5740);
    EXPECT_EQ(p.RfVoltage, 2);
    EXPECT_EQ(p.Tone22kHz, 129);
    EXPECT_EQ(p.Switches, 4);
    EXPECT_EQ(p.Span, 6);
    EXPECT_EQ(p.Filter, 1);
  }
}

Tuning Load(const std::string& text, TPrograma& p) {
  const IniFile ini("/x/P.prg", text);
  p.LoadFromIni(&ini);
  return TuningOf(p);
}

TEST(ProgramDispatchTest, DefaultsOfMissingSectionsAndKeys) {
  const struct { const char* text; Tuning expected; } cases[] = {
      {"", {0, 46000, 0, 0, 0, 0, 0, 0, kNoPids}},
      {"[Main]\nBand=1\nCarrierMode=1\n", {0, 900000, 0, 1, 0, 0, 0, 0, kNoPids}},
      {"[Main]\nBand=2\nCarrierMode=1\n", {0, 5000, 0, 1, 0, 0, 0, 0, kNoPids}},
      // Cable digital with a COFDM section instead of QAM: QAM defaults.
      {"[Main]\nBand=2\nCarrierMode=1\n[COFDM]\nSpectrumInv=1\nGuardInterval=3\n", {0, 5000, 0, 1, 0, 0, 0, 0, kNoPids}},
      {"[Terrestrial]\nFrequency=0x1F4\n", {0, 500, 0, 0, 0, 0, 0, 0, kNoPids}},
      {"[Terrestrial]\nFrequency=$1F4\nStandard=-3\n", {-3, 500, 0, 0, 0, 0, 0, 0, kNoPids}},
      {"[Terrestrial]\nFrequency=474000kHz\n", {0, 46000, 0, 0, 0, 0, 0, 0, kNoPids}},
      {"[Terrestrial]\nFrequency=\n", {0, 46000, 0, 0, 0, 0, 0, 0, kNoPids}},
      {"[Main]\nCarrierMode=0\n[COFDM]\nSpectrumInv=1\n[QPSK]\nMode=1\n[PIDs]\nVideo=5\n", {0, 46000, 0, 0, 0, 0, 0, 0, kNoPids}},
  };
  for (const auto& c : cases) {
    TPrograma p(nullptr);
    EXPECT_EQ(Load(c.text, p), c.expected) << c.text;
  }
  TPrograma p(nullptr);
  Load("", p);
  EXPECT_EQ(p.AudioCarrierIndex, 2);
  EXPECT_EQ(p.AudioCarrierFreq, 4500);
  EXPECT_EQ(p.Span, 3);
  EXPECT_EQ(p.Filter, 3);
  EXPECT_EQ(p.CarrierMode, 0);
  EXPECT_EQ(p.Band, 0);
}

// Main, Audio and Spectrum keep the current value of a missing key; Supply and the band sections
// fall back to fixed defaults.
TEST(ProgramDispatchTest, MissingKeysKeepCurrentOrFixedDefaults) {
  TPrograma p(nullptr);
  p.MeterMode = 4;
  p.RefLevel = 9;
  p.AudioCarrierIndex = 1;
  p.AudioCarrierFreq = 6000;
  p.Span = 5;
  p.Filter = 0;
  p.Tone22kHz = 129;
  p.Switches = 2;
  p.RfVoltage = 3;
  p.StandardOrOscillator = 4;
  p.Frequency = 1;
  Load("[Main]\r\n[Supply]\r\n", p);
  EXPECT_EQ(p.MeterMode, 4);
  EXPECT_EQ(p.RefLevel, 9);
  EXPECT_EQ(p.AudioCarrierIndex, 1);
  EXPECT_EQ(p.AudioCarrierFreq, 6000);
  EXPECT_EQ(p.Span, 5);
  EXPECT_EQ(p.Filter, 0);
  EXPECT_EQ(p.Tone22kHz, 0);
  EXPECT_EQ(p.Switches, 0);
  EXPECT_EQ(p.RfVoltage, 0);
  EXPECT_EQ(p.StandardOrOscillator, 0);
  EXPECT_EQ(p.Frequency, 46000);
}

TEST(ProgramFileTest, NameIsTheFileNameWithoutExtension) {
  test::TempDir dir;
  const struct { const char* file; const char* name; } cases[] = {
      {"PROG 12.prg", "PROG 12"}, {"P1", "P1"}, {"a.b.prg", "a.b"}, {"A.prg.prg", "A.prg"}, {"x.mes/M0003.mes", "M0003"},
  };
  for (const auto& c : cases) {
    TPrograma p(nullptr);
    p.LoadFromFile(dir.write(c.file, "[Main]\r\nBand=2\r\n"));
    EXPECT_EQ(p.Name, c.name) << c.file;
    EXPECT_EQ(p.Band, 2) << c.file;
  }
  TPrograma missing(nullptr);
  missing.Frequency = 5;
  missing.LoadFromFile(dir / "missing.prg");
  EXPECT_EQ(missing.Name, "");
  EXPECT_EQ(missing.Frequency, 5);
  missing.LoadFromIni(nullptr);
  EXPECT_EQ(missing.Name, "");
}

TEST(ProgramRangeTest, AValueTooWideStopsTheLoadNamingThePlace) {
  const struct { const char* text; const char* message; } cases[] = {
      {"[Main]\nBand=300\n", "[Main] Band=300"},
      {"[Main]\nMeterMode=-1\n", "[Main] MeterMode=-1"},
      {"[Main]\nCarrierMode=$100\n", "[Main] CarrierMode=$100"},
      {"[Audio]\nCarrierIndex=256\n", "[Audio] CarrierIndex=256"},
      {"[Supply]\n22kHzTone=1000\n", "[Supply] 22kHzTone=1000"},
      {"[Terrestrial]\nStandard=40000\n", "[Terrestrial] Standard=40000"},
      {"[Main]\nBand=1\n[Satellite]\nLocalOsc=-32769\n", "[Satellite] LocalOsc=-32769"},
      {"[Main]\nCarrierMode=1\n[PIDs]\nVideo=-1\n", "[PIDs] Video=-1"},
      {"[Main]\nCarrierMode=1\nBand=2\n[PIDs]\nAudio=$FFFFFFFF\n", "[PIDs] Audio=$FFFFFFFF"},
      {"[Main]\nCarrierMode=1\nBand=1\n[QPSK]\nMode=256\n", "[QPSK] Mode=256"},
  };
  for (const auto& c : cases) {
    TPrograma p(nullptr);
    const IniFile ini("/x/log/G1/prog/P1.prg", c.text);
    try {
      p.LoadFromIni(&ini);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const RangeError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Range check error: /x/log/G1/prog/P1.prg ") + c.message);
    }
  }
  // Fields read before the bad value keep what was read; later ones stay untouched.
  TPrograma p(nullptr);
  const IniFile ini("/x/P1.prg", "[Main]\nMeterMode=6\nCarrierMode=1\nBand=1\n[Spectrum]\nSpan=1\nFilter=999\n[Satellite]\nFrequency=5\n");
  EXPECT_THROW(p.LoadFromIni(&ini), RangeError);
  EXPECT_EQ(p.MeterMode, 6);
  EXPECT_EQ(p.Band, 1);
  EXPECT_EQ(p.Span, 1);
  EXPECT_EQ(p.Filter, 3);
  EXPECT_EQ(p.Frequency, 46000);
  // Values that fit are accepted at the very edges of their fields.
  TPrograma edge(nullptr);
  EXPECT_NO_THROW(Load("[Main]\nBand=255\nMeterMode=0\n[Terrestrial]\nStandard=-32768\n", edge));
  EXPECT_EQ(edge.Band, 255);
  TPrograma pid(nullptr);
  EXPECT_NO_THROW(Load("[Main]\nCarrierMode=1\n[PIDs]\nVideo=2147483647\n", pid));
  EXPECT_EQ(pid.VideoPid, 2147483647u);
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Save(const TPrograma& p, const std::string& path) {
  IniWriter w(path);
  p.SaveToIni(&w);
}

void ReadBack(TPrograma& p, const std::string& path) {
  const auto ini = IniFile::Open(path);
  ASSERT_TRUE(ini.has_value());
  p.LoadFromIni(&*ini);
}

TEST(ProgramSaveTest, RoundTripsEveryBandAndCarrier) {
  test::TempDir dir;
  for (int band : {0, 1, 2}) {
    for (int carrier : {0, 1}) {
      TPrograma p(nullptr);
      const IniFile source("/x/P.prg", AllSections(band, carrier));
      p.LoadFromIni(&source);
      const std::string f = dir.write("P.prg", "[Measures]\r\nLevel=5\r\n[Unknown]\r\nK=1\r\n");
      Save(p, f);
      TPrograma q(nullptr);
      ReadBack(q, f);
      EXPECT_EQ(TuningOf(q), TuningOf(p)) << band << carrier;
      EXPECT_EQ(q.MeterMode, p.MeterMode);
      EXPECT_EQ(q.RefLevel, p.RefLevel);
      EXPECT_EQ(q.AudioCarrierFreq, 5740);
      EXPECT_EQ(q.Tone22kHz, 129);
      EXPECT_EQ(q.Switches, 4);
      EXPECT_EQ(q.Span, 6);
      const IniFile written("P.prg", Slurp(f));
      EXPECT_FALSE(written.SectionExists("Measures"));  // every section is erased first
      EXPECT_FALSE(written.SectionExists("Unknown"));
      EXPECT_EQ(written.SectionExists("PIDs"), carrier != 0);
      EXPECT_EQ(written.SectionExists("COFDM"), band == 0 && carrier != 0);
      EXPECT_EQ(written.SectionExists("QPSK"), band == 1 && carrier != 0);
      EXPECT_EQ(written.SectionExists("QAM"), band == 2 && carrier != 0);
      EXPECT_EQ(written.SectionExists("Terrestrial"), band == 0);
      EXPECT_EQ(written.SectionExists("Satellite"), band == 1);
      EXPECT_EQ(written.SectionExists("Cable"), band == 2);
    }
  }
}

TEST(ProgramSaveTest, WritesTheExactFileForATerrestrialDigitalProgram) {
  test::TempDir dir;
  TPrograma p(nullptr);
  const IniFile source("/x/P.prg", AllSections(0, 1));
  p.LoadFromIni(&source);
  const std::string f = dir / "P.prg";
  Save(p, f);
  EXPECT_EQ(Slurp(f),
            "[Main]\r\nMeterMode=5\r\nCarrierMode=1\r\nBand=0\r\nRefLevel=-20\r\n\r\n"
            "[Audio]\r\nCarrierIndex=3\r\nCarrierFreq=5740\r\n\r\n"
            "[Supply]\r\nRfVoltage=2\r\n22kHzTone=129\r\nSwitches=4\r\n\r\n"
            "[Spectrum]\r\nSpan=6\r\nFilter=1\r\n\r\n"
            "[Terrestrial]\r\nStandard=11\r\nFrequency=111\r\n\r\n"
            "[COFDM]\r\nSpectrumInv=1\r\nGuardInterval=2\r\nBandwidth=3\r\nPriority=1\r\nOffset=4\r\n\r\n"
            "[PIDs]\r\nVideo=100\r\nAudio=101\r\nPCR=102\r\n\r\n");
}

TEST(ProgramSaveTest, ConditionalKeysAndBandsWithoutTuning) {
  test::TempDir dir;
  TPrograma p(nullptr);
  p.RfVoltage = 0;
  p.Tone22kHz = 129;
  p.Switches = 3;
  p.AudioCarrierIndex = 1;
  p.AudioCarrierFreq = 6000;
  const std::string f = dir / "P.prg";
  Save(p, f);
  const IniFile written("P.prg", Slurp(f));
  EXPECT_FALSE(written.Value("Supply", "22kHzTone").has_value());
  EXPECT_FALSE(written.Value("Supply", "Switches").has_value());
  EXPECT_FALSE(written.Value("Audio", "CarrierFreq").has_value());
  TPrograma back(nullptr);
  back.Tone22kHz = 7;
  back.Switches = 7;
  ReadBack(back, f);
  EXPECT_EQ(back.Tone22kHz, 0);
  EXPECT_EQ(back.Switches, 0);
  EXPECT_EQ(back.AudioCarrierFreq, 4500);

  TPrograma band3(nullptr);
  band3.Band = 3;
  band3.CarrierMode = 1;
  Save(band3, f);
  EXPECT_EQ(IniFile("P.prg", Slurp(f)).SectionNames(), (std::vector<std::string>{"Main", "Audio", "Supply", "Spectrum"}));
  band3.SaveToIni(nullptr);  // no writer: nothing happens
}

TEST(ProgramSaveTest, APidTooLargeStopsAfterTheKeysWritten) {
  test::TempDir dir;
  TPrograma p(nullptr);
  p.CarrierMode = 1;
  p.VideoPid = 17;
  p.AudioPid = 0x80000000u;
  const std::string f = dir / "P.prg";
  try {
    Save(p, f);
    FAIL() << "no error";
  } catch (const RangeError& e) {
    EXPECT_EQ(std::string(e.what()), "Range check error: " + f + " [PIDs] Audio=2147483648");
  }
  const IniFile written("P.prg", Slurp(f));
  EXPECT_EQ(written.ReadInteger("PIDs", "Video", -1), 17);
  EXPECT_FALSE(written.Value("PIDs", "Audio").has_value());
  EXPECT_TRUE(written.SectionExists("COFDM"));
}

TEST(ProgramSaveTest, ARefusedWriteNamesTheFile) {
  test::TempDir dir;
  TPrograma p(nullptr);
  const std::string f = dir / "missing/P.prg";
  try {
    Save(p, f);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + f);
  }
}

}  // namespace
}  // namespace kyp
