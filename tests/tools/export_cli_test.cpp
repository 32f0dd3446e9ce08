// kyp-export's failures, run as the user runs it: the message on stderr and a status that no
// script can take for success. Each run has a configuration folder of its own, so that no
// user's limits file counts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
