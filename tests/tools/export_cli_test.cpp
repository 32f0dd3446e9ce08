// kyp-export's failures, run as the user runs it: the message on stderr and a status that no
// script can take for success. Each run has a configuration folder of its own, so that no
// user's limits file counts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;

// The environment and the program, quoted, for a shell command.
std::string ExportCommand(const std::string& config) {
  return "XDG_CONFIG_HOME='" + config + "' '" + KYP_EXPORT + "'";
}

// Runs the built kyp-export; returns its exit status and fills out with its stdout (its stderr
// goes to err_file).
int RunExport(const std::string& config, const std::string& args, std::string& out, const std::string& err_file) {
  return test::RunCommand(ExportCommand(config) + " " + args + " 2>'" + err_file + "'", out);
}

TEST(KypExportJsonTest, AFolderThatIsNotThereFailsWithTheMessageOnStderr) {
  const test::TempDir dir;
  const std::string config = dir.mkdir("config");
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
    EXPECT_EQ(RunExport(config, "--json '" + r.folder + "'", out, err_file), r.status) << r.folder;
    std::ifstream err(err_file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), r.err);
    if (r.status == 0) {
      EXPECT_EQ(ordered_json::parse(out)["Groups"], ordered_json::array());
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Strict by default: a damaged file fails the export, as scripts expect. --keep-going prints
// everything readable and says so in the status; a refused group folder is only a warning.
TEST(KypExportKeepGoingTest, DamagedFilesAndSkippedGroupsByOption) {
  const test::TempDir dir;
  const std::string config = dir.mkdir("config");
  const std::string err_file = dir / "stderr.txt";
  const char* good = "[Main]\r\nCarrierMode=1\r\n[Measures]\r\nPower=650\r\nMer=300\r\n";
  dir.write("damaged/log/G1/meas/P1/M1.mes", good);
  dir.write("damaged/log/G1/meas/P1/M2.mes", "[Main]\r\nBand=300\r\n");
  dir.write("damaged/log/G2/meas/P1/M1.mes", good);
  dir.write("twins/log/G1/meas/P1/M1.mes", good);
  dir.write("twins/log/g1/meas/P1/M1.mes", good);
  dir.write("clean/log/G1/meas/P1/M1.mes", good);
  dir.write("failing/log/G1/meas/P1/M1.mes", "[Main]\r\nCarrierMode=1\r\n[Measures]\r\nPower=100\r\n");
  dir.write("failing/log/G1/meas/P1/M2.mes", "[Main]\r\nBand=300\r\n");
  const std::string damaged = "Range check error: " + (dir / "damaged/log/G1/meas/P1/M2.mes") + " [Main] Band=300\n";
  const std::string twins = "Cartella di gruppo ignorata: " + (dir / "twins/log/g1") + " (stesso nome di G1)\n";
  const std::string failing = "Range check error: " + (dir / "failing/log/G1/meas/P1/M2.mes") + " [Main] Band=300\n";
  const struct {
    std::string args;
    int status;
    std::string err;
    int measurements;  // in the JSON or CSV printed; -1: nothing printed
  } rows[] = {
      {"--json damaged", 1, damaged, -1},
      {"--csv damaged", 1, damaged, -1},
      {"--json --keep-going damaged", 4, damaged, 2},
      {"--keep-going --csv damaged", 4, damaged, 2},  // the option anywhere
      {"--json twins", 0, twins, 1},
      {"--csv twins", 0, twins, 1},
      {"--json --keep-going twins", 4, twins, 1},
      {"--json --keep-going clean", 0, "", 1},
      {"--csv --no-limits --keep-going damaged", 4, damaged, 2},
      // A failing measurement fails whatever else was left out.
      {"--json --keep-going --fail-on-limits failing", 3, failing, 1},
      {"--json --fail-on-limits failing", 1, failing, -1},
  };
  for (const auto& r : rows) {
    std::string args = r.args;
    const std::size_t folder_at = args.rfind(' ') + 1;
    args.replace(folder_at, std::string::npos, "'" + (dir / args.substr(folder_at)) + "'");
    std::string out;
    EXPECT_EQ(RunExport(config, args, out, err_file), r.status) << r.args;
    EXPECT_EQ(FileText(err_file), r.err) << r.args;
    if (r.measurements < 0) {
      EXPECT_EQ(out, "") << r.args;
    } else if (r.args.find("--json") != std::string::npos) {
      int measurements = 0;
      const ordered_json j = ordered_json::parse(out);
      for (const auto& g : j["Groups"])
        for (const auto& p : g["Points"]) measurements += static_cast<int>(p["Measurements"].size());
      EXPECT_EQ(measurements, r.measurements) << r.args;
    } else {
      EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1 + r.measurements) << r.args;  // heading, then rows
    }
  }
}

TEST(KypExportOutputTest, AFailedWriteIsReportedNotTakenForSuccess) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const test::TempDir dir;
  const std::string config = dir.mkdir("config");
  dir.write("card/log/G1/meas/P1/M1.mes", "[Main]\r\nBand=1\r\n");
  const std::string err_file = dir / "stderr.txt";
  // Small and large outputs alike: the small one used to pass unnoticed in the buffer.
  for (const std::string& args : {std::string("--help"), std::string("--tables"), "--json '" + (dir / "card") + "'",
                                  "--csv '" + (dir / "card") + "'"}) {
    const int status = std::system((ExportCommand(config) + " " + args + " >/dev/full 2>'" + err_file + "'").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args;
    std::ifstream err(err_file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}),
              "Unable to write to standard output: No space left on device\n")
        << args;
  }
}

}  // namespace
}  // namespace kyp
