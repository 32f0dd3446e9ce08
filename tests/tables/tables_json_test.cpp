#include "tools/tables_json.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tables/lista_standard.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;

TEST(TablesJsonTest, Shape) {
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const ordered_json j = TablesJson(standards, oscillators);

  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j.begin().key(), "Standards");
  const ordered_json& std_rows = j.at("Standards");
  ASSERT_EQ(std_rows.size(), 10u);
  const ordered_json& bg = std_rows[0];
  std::vector<std::string> keys;
  for (const auto& item : bg.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Name", "ColourSystem", "SoundCarrierOffset", "Channels"}));
  EXPECT_EQ(bg["Name"], "BG");
  EXPECT_EQ(bg["ColourSystem"], "PAL");
  EXPECT_EQ(bg["SoundCarrierOffset"], 5500);
  ASSERT_EQ(bg["Channels"].size(), 101u);
  EXPECT_EQ(bg["Channels"][0].dump(), R"({"Name":"E2","AnalogueFreq":48250,"DigitalFreq":50500})");
  EXPECT_EQ(std_rows[9]["Channels"][51].dump(), R"({"Name":"S35","AnalogueFreq":401250,"DigitalFreq":401500})");
  EXPECT_EQ(std_rows[4]["Channels"], std_rows[6]["Channels"]);

  const ordered_json& osc = j.at("Oscillators");
  ASSERT_EQ(osc.size(), 11u);
  EXPECT_EQ(osc[2].dump(), R"({"Name":"KU","Low":9750000,"High":10600000})");

  const ordered_json& lists = j.at("ValueLists");
  ASSERT_EQ(lists.size(), 18u);
  EXPECT_EQ(lists.begin().key(), "span");
  EXPECT_EQ(lists["22_khz_tone"].dump(), R"(["OFF","ON","AUTO"])");
  EXPECT_EQ(lists["band"][1], "Sat\xC3\xA9llite");
  EXPECT_EQ((--lists.end()).key(), "carrier_type");
}

// Runs the built kyp-export; returns its exit status and fills out with its stdout (its stderr
// goes to err_file).
int RunExport(const std::string& args, std::string& out, const std::string& err_file = "/dev/null") {
  const std::string command = std::string("'") + KYP_EXPORT_PATH + "' " + args + " 2>'" + err_file + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  std::size_t n;
  out.clear();
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KypExportTablesTest, PrintsTheTablesDocument) {
  std::string out;
  ASSERT_EQ(RunExport("--tables", out), 0);
  const ordered_json j = ordered_json::parse(out);
  const TlistaStandard standards;
  EXPECT_EQ(j, TablesJson(standards, TListaOscLocalFI{}));
}

TEST(KypExportTablesTest, WrongCallsAreUsageErrors) {
  std::string out;
  EXPECT_EQ(RunExport("--tables extra", out), 2);
  EXPECT_EQ(RunExport("--table", out), 2);
  EXPECT_EQ(RunExport("", out), 2);
  EXPECT_EQ(RunExport("--help", out), 0);
  EXPECT_NE(out.find("--tables"), std::string::npos);
}

TEST(KypExportJsonTest, AFolderThatIsNotThereFailsWithTheMessageOnStderr) {
  const test::TempDir dir;
  dir.write("plain.txt", "");
  dir.mkdir("empty");
  const std::string err_file = dir / "stderr.txt";
  struct Row {
    std::string folder;
    int status;
    std::string err;
  };
  for (const Row& r : {Row{dir / "no/such", 1, "Cannot read " + (dir / "no/such") + ": No such file or directory\n"},
                       Row{dir / "plain.txt", 1, "Cannot read " + (dir / "plain.txt") + ": Not a directory\n"},
                       Row{dir / "empty", 0, ""}}) {
    std::string out;
    EXPECT_EQ(RunExport("--json '" + r.folder + "'", out, err_file), r.status) << r.folder;
    std::ifstream err(err_file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), r.err);
    if (r.status == 0) {
      EXPECT_EQ(ordered_json::parse(out)["Groups"], ordered_json::array());
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

TEST(KypExportOutputTest, AFailedWriteIsReportedNotTakenForSuccess) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const test::TempDir dir;
  dir.write("card/log/G1/meas/P1/M1.mes", "[Main]\r\nBand=1\r\n");
  const std::string err_file = dir / "stderr.txt";
  // Small and large outputs alike: the small one used to pass unnoticed in the buffer.
  for (const std::string& args : {std::string("--help"), std::string("--tables"), "--json '" + (dir / "card") + "'",
                                  "--csv '" + (dir / "card") + "'"}) {
    const int status = std::system((std::string(KYP_EXPORT_PATH) + " " + args + " >/dev/full 2>'" + err_file + "'").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args;
    std::ifstream err(err_file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}),
              "Unable to write to standard output: No space left on device\n")
        << args;
  }
}

}  // namespace
}  // namespace kyp
