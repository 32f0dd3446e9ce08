#include "model/ini_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

TEST(IniFileTest, ParsesIntegersInTheFileSyntax) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"42", 42},       {"-7", -7},           {"+9", 9},          {"$1F4", 500},     {"0x1F4", 500},
      {"0X1f4", 500},   {"$FFFFFFFF", -1},    {"2147483647", 2147483647},          {"-2147483648", INT32_MIN},
      {"-$10", -16},    {"007", 7},
      {"2147483648", std::nullopt},           {"12ab", std::nullopt},              {"", std::nullopt},
      {"0x", std::nullopt},                   {"$", std::nullopt},                 {"1 2", std::nullopt},
      {"$100000000", std::nullopt},           {"1.5", std::nullopt},               {"--1", std::nullopt},
      {"0x-5", std::nullopt},                 {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IniFile::ParseInteger(c.text), c.value) << c.text;
}

TEST(IniFileTest, ReadsSectionsAndKeysIgnoringCaseWithTrimmedUnquotedValues) {
  const IniFile ini("x.prg",
                    "Orphan=1\r\n"
                    "[Main]\r\n"
                    "Band=1\r\n"
                    "  meterMODE  =  4  \r\n"
                    "Quoted=\"  a b  \"\r\n"
                    "Single='c'\r\n"
                    "Half=\"d\r\n"
                    "Eq=a=b\r\n"
                    "Empty=\r\n"
                    "Band=2\r\n"
                    "no equals sign\r\n"
                    "  [ AUDIO ]  \r\n"
                    "CarrierIndex=3\r\n"
                    "[main]\r\n"
                    "RefLevel=9\r\n");
  const struct { const char* section; const char* key; std::optional<std::string_view> value; } cases[] = {
      {"Main", "Band", "1"},           // the first of two keys wins
      {"MAIN", "metermode", "4"},
      {"Main", "Quoted", "  a b  "},   // quotes removed, blanks inside kept
      {"Main", "Single", "c"},
      {"Main", "Half", "\"d"},
      {"Main", "Eq", "a=b"},           // the value starts after the first equals sign
      {"Main", "Empty", ""},
      {"Main", "Orphan", std::nullopt},  // keys before any section belong to none
      {"Main", "RefLevel", std::nullopt},  // the first of two sections wins
      {"audio", "CarrierIndex", "3"},
      {"Missing", "Band", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ini.Value(c.section, c.key), c.value) << c.section << " " << c.key;
  EXPECT_TRUE(ini.SectionExists("AUDIO"));
  EXPECT_FALSE(ini.SectionExists("Supply"));
}

TEST(IniFileTest, IntegerAndTextDefaults) {
  const IniFile ini("x.prg",
                    "[S]\nHex=$1F4\nNeg=-35\nEmpty=\nWord=12ab\nHuge=4294967296\nText=abc\nBlank=\nQ=\"7\"\n");
  const struct { const char* key; std::int32_t value; } ints[] = {
      {"Hex", 500}, {"Neg", -35}, {"Empty", 77}, {"Word", 77}, {"Huge", 77}, {"Text", 77}, {"Missing", 77}, {"Q", 7},
  };
  for (const auto& c : ints) EXPECT_EQ(ini.ReadInteger("S", c.key, 77), c.value) << c.key;
  EXPECT_EQ(ini.ReadString("S", "Text", "def"), "abc");
  EXPECT_EQ(ini.ReadString("S", "Blank", "def"), "");  // empty is a value: no default
  EXPECT_EQ(ini.ReadString("S", "Missing", "def"), "def");
  EXPECT_EQ(ini.ReadString("T", "Text", "---"), "---");
}

TEST(IniFileTest, LfAndCrLfLinesReadAlike) {
  for (const char* text : {"[System]\r\nSN=123\r\nModel=M\r\n", "[System]\nSN=123\nModel=M", "[System]\r\nSN=123\nModel=M\r\n",
                           "\xEF\xBB\xBF[System]\r\nSN=123\r\nModel=M\r\n"}) {
    const IniFile ini("x.txt", text);
    EXPECT_EQ(ini.ReadString("System", "SN", ""), "123");
    EXPECT_EQ(ini.ReadString("System", "Model", ""), "M");
  }
}

TEST(IniFileTest, TextIsUtf8WhenValidElseWindows1252) {
  const IniFile latin("x.txt", "[System]\r\nSN=Stra\xDF" "e \x80\r\n[Caf\xE9]\r\nK=1\r\n");
  EXPECT_EQ(latin.ReadString("System", "SN", ""), "Stra\xC3\x9F" "e \xE2\x82\xAC");
  EXPECT_EQ(latin.ReadInteger("Caf\xC3\xA9", "K", 0), 1);
  const IniFile utf8("x.txt", "[System]\r\nSN=Stra\xC3\x9F" "e\r\n");
  EXPECT_EQ(utf8.ReadString("System", "SN", ""), "Stra\xC3\x9F" "e");
}

TEST(IniFileTest, SectionNamesInFileOrder) {
  const IniFile ini("x", "[Main]\n[Audio]\n[main]\n");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Main", "Audio", "main"}));
  EXPECT_TRUE(IniFile("x", "").SectionNames().empty());
}

// The parsed views must survive moving the reader, whatever the length of the text.
TEST(IniFileTest, AMovedReaderKeepsItsValues) {
  std::optional<IniFile> first;
  first.emplace("a.prg", "[S]\nk=v");
  const IniFile moved(std::move(*first));
  first.emplace("b.prg", "[T]\nk=w");  // reuses the storage the text was moved from
  EXPECT_EQ(moved.Value("S", "k"), std::optional<std::string_view>("v"));
  EXPECT_EQ(moved.FileName(), "a.prg");
}

TEST(IniFileTest, OpenReadsPresentFilesOnly) {
  test::TempDir dir;
  const auto ini = IniFile::Open(dir.write("p.prg", "[Main]\nBand=2"));
  ASSERT_TRUE(ini.has_value());
  EXPECT_EQ(ini->ReadInteger("Main", "Band", 0), 2);
  EXPECT_EQ(ini->FileName(), dir / "p.prg");
  EXPECT_FALSE(IniFile::Open(dir / "missing.prg").has_value());
  EXPECT_FALSE(IniFile::Open(dir.mkdir("folder.prg")).has_value());
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(IniWriterTest, ErasesAndWritesSectionsWithCrLfLines) {
  test::TempDir dir;
  const std::string f = dir.write("p.prg", "[Main]\nBand=1\n[Measures]\nLevel=5\n[main]\nX=2\n");
  IniWriter w(f);
  EXPECT_EQ(w.SectionNames(), (std::vector<std::string>{"Main", "Measures"}));
  w.EraseSection("MEASURES");
  w.WriteInteger("main", "band", -3);
  w.WriteInteger("Main", "RefLevel", 7);
  w.WriteString("Audio", "CarrierIndex", "1");
  w.Flush();
  EXPECT_EQ(Slurp(f), "[Main]\r\nBand=-3\r\nX=2\r\nRefLevel=7\r\n\r\n[Audio]\r\nCarrierIndex=1\r\n\r\n");
}

TEST(IniWriterTest, UnboundWriterKeepsTheTextAndTouchesNoFile) {
  test::TempDir dir;
  const std::string f = dir / "p.prg";
  IniWriter w = IniWriter::Unbound(f);
  w.WriteInteger("Main", "Band", 1);
  w.WriteString("Audio", "CarrierIndex", "2");
  w.Flush();
  EXPECT_EQ(w.Text(), "[Main]\r\nBand=1\r\n\r\n[Audio]\r\nCarrierIndex=2\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(f));
}

TEST(IniWriterTest, RefusedWriteNamesTheFile) {
  test::TempDir dir;
  const std::string f = dir / "missing/p.prg";
  IniWriter w(f);
  w.WriteInteger("Main", "Band", 1);
  try {
    w.Flush();
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + f);
  }
}

}  // namespace
}  // namespace kyp
