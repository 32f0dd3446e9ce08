// kyp-export --compare on the two committed visits of the sample site, run as a user runs it.
// Each run has a configuration folder of its own, so that no user's limits file counts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;

const std::string kToday = std::string(KYP_SOURCE_DIR) + "/examples/log";
const std::string kBefore = std::string(KYP_SOURCE_DIR) + "/examples/visita-2006/log";

class CompareExport : public ::testing::Test {
 protected:
  // Runs kyp-export --compare with args before the two folders; the status, stdout in out,
  // stderr in err.
  int Run(const std::string& args, std::string& out, const std::string& before = kBefore,
          const std::string& today = kToday) {
    const std::string err_file = dir_ / "stderr.txt";
    const int status = test::RunCommand("XDG_CONFIG_HOME='" + config_ + "' '" + KYP_EXPORT + "' --compare " + args +
                                            " '" + before + "' '" + today + "' 2>'" + err_file + "'",
                                        out);
    std::ifstream in(err_file);
    err = std::string(std::istreambuf_iterator<char>(in), {});
    return status;
  }

  ordered_json Json(const std::string& args = "") {
    std::string out;
    EXPECT_EQ(Run("--json " + args, out), 0) << err;
    return ordered_json::parse(out);
  }

  const test::TempDir dir_;
  const std::string config_ = dir_.mkdir("config");
  std::string err;
};

// "GROUP/POINT/CHANNEL" of each pair or lone measurement whose key is set as told.
std::vector<std::string> Where(const ordered_json& list, const char* key = nullptr, const ordered_json& is = {}) {
  std::vector<std::string> out;
  for (const auto& e : list)
    if (key == nullptr || e[key] == is)
      out.push_back(e["Group"].get<std::string>() + "/" + e["Point"].get<std::string>() + "/" +
                    e["Channel"].get<std::string>());
  return out;
}

TEST_F(CompareExport, JsonPairsTheVisitsAndMarksWhatChanged) {
  const ordered_json j = Json();
  EXPECT_EQ(j["Before"]["Label"], "14/03/2006");
  EXPECT_EQ(j["Today"]["Label"], "03/05/2007");
  EXPECT_EQ(j["Before"]["Folder"], kBefore);
  EXPECT_EQ(j["LimitSet"], "Generale");
  EXPECT_EQ(j["Threshold"], 3.0);
  // Every measurement both visits made pairs up, HOTEL_LAGO's too (Hotel_Lago then).
  EXPECT_EQ(j["Pairs"].size(), 24u);
  EXPECT_EQ(Where(j["OnlyToday"]), std::vector<std::string>{"CONDOMINIO_VIA_ROMA/P002/101.70 MHz"});
  EXPECT_EQ(Where(j["OnlyBefore"]), std::vector<std::string>{"HOTEL_LAGO/P002/C40"});
  EXPECT_EQ(j["OnlyBefore"][0]["Repeat"], false);
  EXPECT_EQ(j["OnlyBefore"][0]["Measurement"]["Name"], "M0005");
  EXPECT_EQ(j["OnlyBefore"][0]["Measurement"]["Verdict"], "PASS");

  EXPECT_EQ(Where(j["Pairs"], "Turn", "to_fail"),
            (std::vector<std::string>{"HOTEL_LAGO/P001/S31", "TORRE_NORD/P001/C56"}));
  EXPECT_EQ(Where(j["Pairs"], "Turn", "to_pass"), std::vector<std::string>{"TORRE_NORD/P002/S31"});
  EXPECT_EQ(Where(j["Pairs"], "LevelMove", "up"), std::vector<std::string>{"CONDOMINIO_VIA_ROMA/P001/C45"});
  EXPECT_EQ(Where(j["Pairs"], "Marked", true),
            (std::vector<std::string>{"CONDOMINIO_VIA_ROMA/P001/C45", "HOTEL_LAGO/P001/S31", "TORRE_NORD/P001/C45",
                                      "TORRE_NORD/P001/C56", "TORRE_NORD/P002/S31"}));

  const ordered_json* weak = nullptr;
  for (const auto& p : j["Pairs"])
    if (p["Channel"] == "C56") weak = &p;
  ASSERT_NE(weak, nullptr);
  EXPECT_EQ((*weak)["Before"], ordered_json::parse(R"({"Name": "M0005", "DateTime": "12/03/2006 09:06:28",
      "Level": "52.00 dBuV", "LevelValue": 52.0, "Cn": "28.80 dB", "CnValue": 28.8, "Mer": "29.70 dB",
      "MerValue": 29.7, "BerAfter": "8.9E-07", "BerAfterValue": 8.9e-07, "Verdict": "PASS"})"));
  EXPECT_EQ((*weak)["Today"]["Verdict"], "FAIL");
  EXPECT_EQ((*weak)["Difference"], ordered_json::parse(R"({"Level": -24.0, "Cn": 0.0, "Mer": 0.0, "BerAfter": 0.0})"));
  EXPECT_EQ((*weak)["LevelMove"], "down");
}

TEST_F(CompareExport, FailOnLimitsMeansAVerdictTurnedToFail) {
  std::string out;
  EXPECT_EQ(Run("--json --fail-on-limits", out), 3);
  EXPECT_FALSE(out.empty());
  // The other way round the weak multiplex and the cable channel recovered, and TORRE_NORD's
  // cable channel turned to FAIL.
  EXPECT_EQ(Run("--csv --fail-on-limits", out, kToday, kBefore), 3);
  // A card against itself: nothing turns, though today's card holds failures.
  EXPECT_EQ(Run("--json --fail-on-limits", out, kToday, kToday), 0);
  EXPECT_EQ(ordered_json::parse(out)["Pairs"].size(), 25u);
  EXPECT_EQ(Run("--json --fail-on-limits --no-limits", out), 0);
}

TEST_F(CompareExport, LimitOptionsAndThresholdChooseWhatIsMarked) {
  const ordered_json unjudged = Json("--no-limits");
  EXPECT_EQ(unjudged["LimitSet"], nullptr);
  EXPECT_EQ(Where(unjudged["Pairs"], "Turn", "to_fail"), std::vector<std::string>{});
  EXPECT_EQ(unjudged["Pairs"][0]["Today"]["Verdict"], nullptr);

  const ordered_json wide = Json("--threshold 5");
  EXPECT_EQ(wide["Threshold"], 5.0);
  EXPECT_EQ(Where(wide["Pairs"], "LevelMove", "down"),
            (std::vector<std::string>{"TORRE_NORD/P001/C56", "TORRE_NORD/P002/S31"}));

  // A set of one's own: only digital cable judged, at most 60 dBuV.
  const std::string limits =
      dir_.write("mine.json", R"({"Stretto": {"cable": {"digital": {"level_max": 60}}}})");
  const ordered_json own = Json("--limits '" + limits + "'");
  EXPECT_EQ(own["LimitSet"], "Stretto");
  EXPECT_EQ(Where(own["Pairs"], "Turn", "to_fail"), std::vector<std::string>{});
  EXPECT_EQ(Where(own["Pairs"], "Turn", "to_pass"), std::vector<std::string>{"HOTEL_LAGO/P001/S31"});
}

// The records of a CSV, each checked to end with CR LF.
std::vector<std::string> Records(const std::string& csv) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < csv.size();) {
    const std::size_t end = csv.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every record ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST_F(CompareExport, CsvHasOneRowPerPairThenTheLoneOnesAsData) {
  std::string out;
  ASSERT_EQ(Run("--csv", out), 0) << err;
  const std::vector<std::string> lines = Records(out);
  ASSERT_EQ(lines.size(), 1u + 24u + 2u);
  EXPECT_EQ(lines[0],
            "Gruppo,Punto di misura,Canale,Tipo,Nome 14/03/2006,Nome 03/05/2007,Livello 14/03/2006 (dBuV),"
            "Livello 03/05/2007 (dBuV),Livello Δ (dB),C/N 14/03/2006 (dB),C/N 03/05/2007 (dB),C/N Δ (dB),"
            "MER 14/03/2006 (dB),MER 03/05/2007 (dB),MER Δ (dB),BER (a) 14/03/2006,BER (a) 03/05/2007,"
            "BER (a) Δ (log10),Esito 14/03/2006,Esito 03/05/2007,Variazione");
  EXPECT_EQ(lines[11],
            "HOTEL_LAGO,P001,S31,DIGITALE CAVO,M0004,M0004,60.10,56.90,-3.20,37.60,37.60,0.00,34.80,34.80,0.00,,,,"
            "PASS,FAIL,PASS → FAIL ↓");
  EXPECT_EQ(lines[25], "CONDOMINIO_VIA_ROMA,P002,101.70 MHz,FM,,M0002,,61.20,,,,,,,,,,,,PASS,solo oggi");
  EXPECT_EQ(lines[26], "HOTEL_LAGO,P002,C40,DIGITALE TERRESTRE,M0005,,56.00,,,33.20,,,27.80,,,7.7E-07,,,PASS,,solo prima");

  ASSERT_EQ(Run("--csv --decimal-comma --bom", out), 0) << err;
  EXPECT_TRUE(out.starts_with("\xEF\xBB\xBFGruppo;Punto di misura;"));
  EXPECT_NE(out.find("HOTEL_LAGO;P001;S31;DIGITALE CAVO;M0004;M0004;60,10;56,90;-3,20;"), std::string::npos);
}

TEST_F(CompareExport, CsvTextHasThePagesTexts) {
  std::string out;
  ASSERT_EQ(Run("--csv --text", out), 0) << err;
  const std::vector<std::string> lines = Records(out);
  ASSERT_EQ(lines.size(), 1u + 24u + 2u);
  EXPECT_TRUE(lines[0].starts_with("Gruppo,Punto di misura,Canale,Tipo,Nome 14/03/2006,Nome 03/05/2007,Livello 14/03/2006,"))
      << lines[0];
  EXPECT_EQ(lines[11],
            "HOTEL_LAGO,P001,S31,DIGITALE CAVO,M0004,M0004,60.10 dBuV,56.90 dBuV,-3.20 dB,37.60 dB,37.60 dB,0.00 dB,"
            "34.80 dB,34.80 dB,0.00 dB,,,,PASS,FAIL,PASS → FAIL ↓");
  EXPECT_TRUE(lines[25].ends_with(",PASS,solo oggi")) << lines[25];
  EXPECT_TRUE(lines[26].ends_with(",PASS,,solo prima")) << lines[26];
}

TEST_F(CompareExport, WrongCallsAndFailedImports) {
  struct Row {
    std::string args, before, today;
    int status;
    std::string err;
  };
  const std::string missing = dir_ / "no/such";
  const Row rows[] = {
      {"", kBefore, kToday, 2, "kyp-export: --compare takes one of --json and --csv\n"},
      {"--json --csv", kBefore, kToday, 2, "kyp-export: --compare takes one of --json and --csv\n"},
      {"--json --decimal-comma", kBefore, kToday, 2, "kyp-export: --decimal-comma, --text and --bom go with --csv\n"},
      {"--json --text", kBefore, kToday, 2, "kyp-export: --decimal-comma, --text and --bom go with --csv\n"},
      {"--json '" + kToday + "'", kBefore, kToday, 2, "kyp-export: --compare takes two folders, BEFORE and TODAY\n"},
      {"--json --threshold 0", kBefore, kToday, 2, "kyp-export: --threshold takes a number of dB above 0\n"},
      {"--json --threshold 3dB", kBefore, kToday, 2, "kyp-export: --threshold takes a number of dB above 0\n"},
      {"--json --pdf", kBefore, kToday, 2, "kyp-export: unknown option '--pdf' with --compare\n"},
      {"--json", missing, kToday, 1, "Cannot read " + missing + ": No such file or directory\n"},
      {"--csv", kBefore, missing, 1, "Cannot read " + missing + ": No such file or directory\n"},
      {"--json --limit-set Nessuno", kBefore, kToday, 1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.args + " " + r.before + " " + r.today);
    std::string out;
    EXPECT_EQ(Run(r.args, out, r.before, r.today), r.status);
    EXPECT_EQ(out, "");
    if (r.status == 2) {
      EXPECT_EQ(err, r.err + "Try 'kyp-export --help'.\n");
    } else if (!r.err.empty()) {
      EXPECT_EQ(err, r.err);
    } else {
      EXPECT_NE(err.find("\"Nessuno\""), std::string::npos) << err;
    }
  }
}

// A damaged file in either visit fails the comparison unless told to keep going; then it is
// left out, named on stderr, and the status says so.
TEST_F(CompareExport, DamagedFilesFailUnlessKeepGoing) {
  const char* good = "[Main]\r\nCarrierMode=1\r\n[Terrestrial]\r\nFrequency=474000\r\n[Measures]\r\nPower=650\r\n";
  dir_.write("before/log/G1/meas/P1/M1.mes", good);
  dir_.write("today/log/G1/meas/P1/M1.mes", good);
  dir_.write("today/log/G1/meas/P1/M2.mes", "[Main]\r\nBand=300\r\n");
  const std::string before = dir_ / "before", today = dir_ / "today";
  const std::string damaged = "Range check error: " + (dir_ / "today/log/G1/meas/P1/M2.mes") + " [Main] Band=300\n";
  std::string out;
  EXPECT_EQ(Run("--json", out, before, today), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, damaged);
  EXPECT_EQ(Run("--json --keep-going", out, before, today), 4);
  EXPECT_EQ(err, damaged);
  EXPECT_EQ(ordered_json::parse(out)["Pairs"].size(), 1u);
  EXPECT_EQ(Run("--csv --keep-going", out, today, before), 4);  // in the earlier visit alike
}

}  // namespace
}  // namespace kyp
