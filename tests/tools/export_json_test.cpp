#include "tools/export_json.h"

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <locale>
#include <sstream>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "files/text.h"
#include "model/import.h"
#include "model/limit_sets.h"
#include "model/tipos.h"
#include "present/spectrum.h"
#include "tables/lista_standard.h"
#include "tests/support/temp_dir.h"
#include "tools/json_writer.h"
#include "tools/sample_writer.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;
using Keys = std::vector<std::string>;

Keys KeysOf(const ordered_json& j) {
  Keys keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

const Keys kProgramKeys = {"Name", "MeterMode", "CarrierMode", "Band", "RefLevel", "AudioCarrierIndex",
                           "AudioCarrierFreq", "RfVoltage", "Tone22kHz", "Switches", "Span", "Filter",
                           "StandardOrOscillator", "Frequency", "SpectrumInv", "GuardOrSymbolRate",
                           "ModeOrConstellation", "CofdmOffset", "CofdmPriority", "CofdmBandwidth", "VideoPid",
                           "AudioPid", "PcrPid"};

Keys MeasurementKeys() {
  Keys keys = kProgramKeys;
  for (const char* k : {"ErrorsNumber", "BerAfter", "Av", "SignalQuality", "Level", "Cn", "Mer", "BerBefore",
                        "DateTime", "Temperature", "LevelValue", "AvValue", "CnValue", "MerValue", "ErrorsValue",
                        "PicturePath", "PictureReadable", "SpectrumHeader", "Trace1", "Trace2", "VideoHeader", "VideoSamples",
                        "HasSpectrum", "HasSyncLine", "ValueList", "ReportLines", "Verdict"})
    keys.emplace_back(k);
  return keys;
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (dir.path().find("log") != std::string::npos) GTEST_SKIP() << "temporary path holds \"log\"";
    dir.write("card/log/s.txt", "[System]\r\nSN=A\xE9" "1\r\n");
    dir.write("card/log/G1/G1.grp", "[Options]\r\nFmPause=1\r\nPeriod=600\r\n");
    dir.write("card/log/G1/prog/P1.prg", "[Main]\r\nBand=2\r\nCarrierMode=1\r\n[QAM]\r\nSymbolRate=6875\r\n");
    dir.write("card/log/G1/meas/P1/M1.mes",
              "[Main]\r\nCarrierMode=0\r\n[Audio]\r\nCarrierIndex=1\r\n[Measures]\r\nLevel=653dB\r\nAv=-35\r\nCn=\r\n"
              "DateTime=05/03/2009 14:30\r\n");
    dir.write("card/log/G1/meas/P1/M1.spc", std::vector<std::uint8_t>{0, 0, 0, 0, 0x10, 0x27, 0, 0, 0x40, 0x1F, 0, 0,
                                                                      2, 0, 0xF6, 0xFF, 5, 0, 0xFB, 0xFF});
    dir.write("card/log/G1/meas/P1/M1.vid", std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 3, 0, 9, 8, 7});
    dir.write("card/log/G1/meas/P1/M1.jpg", "jpeg");
    dir.mkdir("card/log/G2");  // no meas: pruned
  }
  std::string Text(const Tdatalogger& d) const {
    std::ostringstream out;
    WriteDataloggerJson(out, d, {standards, oscillators});
    return out.str();
  }
  ordered_json Json(const Tdatalogger& d) const { return ordered_json::parse(Text(d)); }
  test::TempDir dir;
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
};

TEST_F(ExportTest, EveryKeyOfTheSchemaInOrderWithItsType) {
  Tdatalogger d;
  ImportFolder(d, dir / "card");
  const ordered_json j = Json(d);
  EXPECT_EQ(KeysOf(j), (Keys{"SerialNumber", "Model", "Groups"}));
  EXPECT_EQ(j["SerialNumber"], "A\xC3\xA9" "1");
  EXPECT_EQ(j["Model"], "FELDATOR KYP");
  ASSERT_EQ(j["Groups"].size(), 1u);
  const auto& g = j["Groups"][0];
  EXPECT_EQ(KeysOf(g), (Keys{"Name", "FmPause", "BandPause", "MeasureType", "Repetition", "Period", "Programs", "Points"}));
  EXPECT_EQ(g["Name"], "G1");
  EXPECT_EQ(g["FmPause"], 1);
  EXPECT_EQ(g["MeasureType"], 1);
  EXPECT_EQ(g["Period"], 600);
  ASSERT_EQ(g["Programs"].size(), 1u);
  const auto& p = g["Programs"][0];
  EXPECT_EQ(KeysOf(p), kProgramKeys);
  for (const auto& k : kProgramKeys) EXPECT_EQ(p[k].is_number_integer(), k != "Name") << k;
  EXPECT_EQ(p["Band"], 2);
  EXPECT_EQ(p["GuardOrSymbolRate"], 6875);
  EXPECT_EQ(p["Frequency"], 5000);

  ASSERT_EQ(g["Points"].size(), 1u);
  EXPECT_EQ(KeysOf(g["Points"][0]), (Keys{"Name", "Measurements"}));
  EXPECT_EQ(g["Points"][0]["Name"], "P1");
  ASSERT_EQ(g["Points"][0]["Measurements"].size(), 1u);
  const auto& m = g["Points"][0]["Measurements"][0];
  Keys keys = MeasurementKeys();
  keys.insert(keys.end() - 1, "Spectrum");  // before "Verdict", and no "SyncLine": three samples cannot be referred
  EXPECT_EQ(KeysOf(m), keys);
  EXPECT_EQ(m["Name"], "M1");
  for (const char* k : {"ErrorsNumber", "BerAfter", "Av", "SignalQuality", "Level", "Cn", "Mer", "BerBefore", "DateTime",
                        "Temperature", "PicturePath"})
    EXPECT_TRUE(m[k].is_string()) << k;
  for (const char* k : {"LevelValue", "AvValue", "CnValue", "MerValue"}) EXPECT_TRUE(m[k].is_number_float()) << k;
  EXPECT_TRUE(m["ErrorsValue"].is_number_integer());
  EXPECT_EQ(m["Level"], "653dB");
  EXPECT_EQ(m["Cn"], "");
  EXPECT_DOUBLE_EQ(m["LevelValue"].get<double>(), 65.3);
  EXPECT_DOUBLE_EQ(m["AvValue"].get<double>(), -3.5);
  EXPECT_DOUBLE_EQ(m["CnValue"].get<double>(), 0.0);
  EXPECT_EQ(m["DateTime"], "05/03/2009 14:30");
  EXPECT_EQ(m["PicturePath"], dir / "card/log/G1/meas/P1/M1.jpg");
  EXPECT_EQ(m["PictureReadable"], false);  // "jpeg" is no JPEG
  EXPECT_EQ(KeysOf(m["SpectrumHeader"]), (Keys{"Kind", "CentreFrequency", "SpanWidth", "Points", "LevelOffset"}));
  EXPECT_EQ(m["SpectrumHeader"], ordered_json::parse(R"({"Kind":0,"CentreFrequency":10000,"SpanWidth":8000,"Points":2,"LevelOffset":-10})"));
  EXPECT_EQ(m["Trace1"], ordered_json::parse("[5,-5]"));
  EXPECT_EQ(m["Trace2"], ordered_json::array());
  EXPECT_EQ(KeysOf(m["VideoHeader"]), (Keys{"LineFormat", "Samples"}));
  EXPECT_EQ(m["VideoHeader"], ordered_json::parse(R"({"LineFormat":1,"Samples":3})"));
  EXPECT_EQ(m["VideoSamples"], ordered_json::parse("[9,8,7]"));
  EXPECT_EQ(m["HasSpectrum"], true);
  EXPECT_EQ(m["HasSyncLine"], true);
  const auto spectrum = ordered_json::parse(
      R"j({"LeftTitle": "Livello en (dBuV)", "BottomTitle": "Frequenza in (MHz)", "Min": 9.0, "Max": 69.0,
           "Inverted": false, "Marker": 46.0, "MarkerLevel": null, "Peak": {"Frequency": 6.0, "Level": -0.5},
           "Points": [[6.0, -0.5], [10.0, -1.5]]})j");
  EXPECT_EQ(m["Spectrum"], spectrum);
}

// Every measurement of the sample datalogger: the chart keys where the charts show, every
// point, and numbers that read back to the same doubles.
TEST(ExportExamplesTest, ChartKeysFollowTheDataOfEachMeasurement) {
  Tdatalogger d;
  ImportFolder(d, std::string(KYP_SOURCE_DIR) + "/examples");
  std::ostringstream text;
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  WriteDataloggerJson(text, d, {standards, oscillators});
  const ordered_json j = ordered_json::parse(text.str());
  int spectra = 0, lines = 0, levels = 0;
  for (const auto& g : j["Groups"])
    for (const auto& pt : g["Points"])
      for (const auto& m : pt["Measurements"]) {
        SCOPED_TRACE(g["Name"].get<std::string>() + "/" + pt["Name"].get<std::string>() + "/" + m["Name"].get<std::string>());
        ASSERT_EQ(m.contains("Spectrum"), m["HasSpectrum"].get<bool>());
        if (m.contains("Spectrum")) {
          ++spectra;
          const auto& s = m["Spectrum"];
          EXPECT_EQ(KeysOf(s), (Keys{"LeftTitle", "BottomTitle", "Min", "Max", "Inverted", "Marker", "MarkerLevel",
                                     "Peak", "Points"}));
          // The peak is the highest point; the marker's level lies on the trace where the marker does.
          double highest = -1e9;
          for (const auto& p : s["Points"]) highest = std::max(highest, p[1].get<double>());
          EXPECT_EQ(s["Peak"]["Level"].get<double>(), highest);
          const double marker = s["Marker"].get<double>();
          const bool on_trace = marker >= s["Points"].front()[0].get<double>() &&
                                marker <= s["Points"].back()[0].get<double>();
          EXPECT_EQ(s["MarkerLevel"].is_number(), on_trace);
          if (on_trace) {
            ++levels;
            EXPECT_LE(s["MarkerLevel"].get<double>(), highest);
          }
          EXPECT_DOUBLE_EQ(s["Max"].get<double>() - s["Min"].get<double>(), 60.0);
          EXPECT_EQ(s["Points"].size(), m["Trace1"].size());
          EXPECT_FALSE(s["Inverted"].get<bool>());  // no C-band measurement in the sample
        }
        const bool referable = m["HasSyncLine"].get<bool>() && m["VideoSamples"].size() >= 36;
        ASSERT_EQ(m.contains("SyncLine"), referable);
        if (referable) {
          ++lines;
          EXPECT_EQ(KeysOf(m["SyncLine"]), (Keys{"Reference", "Points"}));
          EXPECT_EQ(m["SyncLine"]["Points"].size(), m["VideoSamples"].size());
        }
      }
  EXPECT_GT(spectra, 0);
  EXPECT_GT(lines, 0);
  EXPECT_GT(levels, 0);

  // Full precision: the text holds the very doubles the views are given.
  const Tmedida& first = *d.Groups.front()->Points->Points.front()->Measurements.front();
  const SpectrumView v = BuildSpectrum(first, TListaOscLocalFI{});
  const auto& points = j["Groups"][0]["Points"][0]["Measurements"][0]["Spectrum"]["Points"];
  ASSERT_EQ(points.size(), v.Points.size());
  for (std::size_t i = 0; i < v.Points.size(); ++i) {
    EXPECT_EQ(points[i][0].get<double>(), v.Points[i].x);
    EXPECT_EQ(points[i][1].get<double>(), v.Points[i].y);
  }
}

TEST_F(ExportTest, TheValueListRowsWithTheirLabels) {
  Tdatalogger d;
  ImportFolder(d, dir / "card");
  const ordered_json j = Json(d);
  EXPECT_EQ(j["Groups"][0]["Points"][0]["Measurements"][0]["ValueList"], ordered_json::parse(R"([["Gruppo","G1"],["Nome","M1"],["date e ora","05/03/2009 14:30"],
      ["Tipo","ANALOGICA TERRESTRE"],["Frequenza","46.00 MHz"],["Livello","65.30 dBuV"],["V-A","-3.50 dB"],
      ["C/N","0.00 dB"]])"));
  // The report's lines: the same rows with the point after the group, padded to 17.
  const ordered_json& lines = j["Groups"][0]["Points"][0]["Measurements"][0]["ReportLines"];
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "Gruppo: G1   ");
  EXPECT_EQ(lines[1].get<std::string>().rfind("Punto di misura: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[8], "C/N: 0.00 dB   ");
  EXPECT_EQ(lines[16], " ");
}

TEST_F(ExportTest, NumbersAreWrittenWithADot) {
  Tdatalogger d;
  ImportFolder(d, dir / "card");
  const std::string text = Text(d);
  EXPECT_NE(text.find("\"LevelValue\": 65.3,"), std::string::npos);
  EXPECT_NE(text.find("\"AvValue\": -3.5,"), std::string::npos);
  // Indented as before, but each sample array, and each chart's points, on one line.
  EXPECT_NE(text.find("{\n  \"SerialNumber\": \"A\xC3\xA9" "1\",\n"), std::string::npos);
  EXPECT_NE(text.find("\n          \"Measurements\": [\n            {\n"), std::string::npos);
  EXPECT_NE(text.find("\"Trace1\": [5,-5],\n"), std::string::npos);
  EXPECT_NE(text.find("\"Trace2\": [],\n"), std::string::npos);
  EXPECT_NE(text.find("\"VideoSamples\": [9,8,7],\n"), std::string::npos);
  const std::size_t points = text.find("\"Points\": [[");
  ASSERT_NE(points, std::string::npos);
  EXPECT_EQ(text.find("]]", points) + 2, text.find('\n', points));
}

TEST_F(ExportTest, NumbersAreWrittenWithADotUnderACommaLocale) {
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "it_IT.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.utf8", "it_IT.utf8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = name;
      break;
    }
  }
  if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  std::locale::global(std::locale(found));
  Tdatalogger d;
  ImportFolder(d, dir / "card");
  const std::string text = Text(d);
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  EXPECT_NE(text.find("\"LevelValue\": 65.3,"), std::string::npos) << found;
  EXPECT_NE(text.find("\"AvValue\": -3.5,"), std::string::npos) << found;
  EXPECT_NE(text.find("\"65.30 dBuV\""), std::string::npos) << found;
}

TEST_F(ExportTest, NamesThatAreNotUtf8AreReplacedNotFatal) {
  Tdatalogger d;
  ImportFolder(d, dir / "card");
  d.Groups[0]->Name = "G\xE9";  // only a name set by hand can still be invalid
  std::string text;
  ASSERT_NO_THROW(text = Text(d));
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_NE(text.find("\"G\xEF\xBF\xBD\""), std::string::npos);  // U+FFFD
}

// Whether the viewer would show the picture: whole or up to its damage.
TEST_F(ExportTest, PictureReadableSaysWhetherThePictureShows) {
  const std::vector<std::uint8_t> good = sample::PictureJpeg(64, 48, 90, 0);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;  // none: no picture file
    bool readable;
  } cases[] = {
      {"a picture", good, true},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - static_cast<std::ptrdiff_t>(good.size() / 3)), true},
      {"not a JPEG", {'j', 'p', 'e', 'g'}, false},
      {"empty", {}, false},
      {"no picture", {}, false},
  };
  for (const auto& c : cases) {
    const std::string jpg = dir / "card/log/G1/meas/P1/M1.jpg";
    std::filesystem::remove(jpg);
    if (std::string_view(c.what) != "no picture") dir.write("card/log/G1/meas/P1/M1.jpg", c.bytes);
    Tdatalogger d;
    ImportFolder(d, dir / "card");
    const ordered_json m = Json(d)["Groups"][0]["Points"][0]["Measurements"][0];
    EXPECT_EQ(m["PictureReadable"], c.readable) << c.what;
  }
}

TEST_F(ExportTest, ADamagedFileIsLeftOutOfTheModelToExport) {
  dir.write("card/log/G1/meas/P1/M1.mes", "[Main]\r\nBand=300\r\n");
  Tdatalogger d;
  EXPECT_EQ(ImportFolder(d, dir / "card").size(), 1u);
  const ordered_json j = Json(d);
  ASSERT_EQ(j["Groups"].size(), 1u);
  EXPECT_EQ(j["Groups"][0]["Points"][0]["Measurements"], ordered_json::array());
}

TEST(ExportEmptyTest, AnEmptyDataloggerHasTheTopKeys) {
  Tdatalogger d;
  std::ostringstream out;
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  WriteDataloggerJson(out, d, {standards, oscillators});
  EXPECT_EQ(out.str(), "{\n  \"SerialNumber\": \"\",\n  \"Model\": \"\",\n  \"Groups\": []\n}\n");
}

}  // namespace
}  // namespace kyp

namespace kyp {
namespace {

// Enough measurements for the texts to be made on worker threads: each appears once, in the
// model's order, with the very bytes one writer makes for it alone, and the failure of the last
// one is reported.
TEST(ExportManyTest, MeasurementsMadeOnWorkersComeInTheModelsOrder) {
  Tdatalogger d;
  int n = 0;
  std::vector<const Tmedida*> order;
  for (int g = 0; g < 3; ++g) {
    TGrupo* group = d.AddGroup("G" + std::to_string(g));
    for (int p = 0; p < 4; ++p) {
      TPuntodemedida* point = group->Points->AddPoint("P" + std::to_string(p));
      for (int k = 0; k < 25; ++k, ++n) {
        auto m = std::make_unique<Tmedida>(point);
        m->Name = "M" + std::to_string(n);
        m->CarrierMode = 1;
        m->Level = std::to_string(400 + n % 200);  // 40 to 60 dBuV: within the shipped limits
        m->SpectrumHeader.Points = 3;
        m->SpectrumData.Trace1 = {static_cast<std::int16_t>(n), 2, 3};
        order.push_back(m.get());
        point->Add(std::move(m));
      }
    }
  }
  const LimitFile shipped = ShippedLimitFile();
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const MeasureContext context{standards, oscillators, &DefaultLimitSet(shipped)};
  const auto document = [&](bool& fails) {
    std::ostringstream out;
    fails = WriteDataloggerJson(out, d, context);
    return out.str();
  };
  bool fails = true;
  const std::string text = document(fails);
  EXPECT_FALSE(fails);
  std::size_t at = 0;
  for (const Tmedida* m : order) {
    std::string alone;
    {
      JsonWriter w(alone, 6);  // root, "Groups", group, "Points", point, "Measurements"
      WriteMeasurementJson(w, *m, context);
    }
    const std::size_t found = text.find(alone, at);
    ASSERT_NE(found, std::string::npos) << m->Name;
    at = found + alone.size();
  }
  EXPECT_EQ(ordered_json::parse(text)["Groups"][2]["Points"][3]["Measurements"][24]["Name"], "M299");

  const_cast<Tmedida*>(order.back())->Level = "100";  // far too weak
  EXPECT_NE(document(fails), text);
  EXPECT_TRUE(fails);
}

}  // namespace
}  // namespace kyp
