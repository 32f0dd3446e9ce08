// The verdicts kyp-export prints for the sample, and its exit status with --fail-on-limits.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <sstream>

#include <gtest/gtest.h>

#include "model/import.h"
#include "model/tipos.h"
#include "present/limits.h"
#include "present/measure_table.h"
#include "tables/lista_standard.h"
#include "tests/support/temp_dir.h"
#include "tools/export_json.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;

const std::string kExamples = std::string(KYP_SOURCE_DIR) + "/examples";

class SampleVerdicts : public ::testing::Test {
 protected:
  void SetUp() override { ImportFolder(datalogger, kExamples); }
  Tdatalogger datalogger;
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const LimitFile shipped = ShippedLimitFile();

  ordered_json Json(const LimitSet* limits) const {
    std::ostringstream out;
    WriteDataloggerJson(out, datalogger, {standards, oscillators, limits});
    return ordered_json::parse(out.str());
  }
};

TEST_F(SampleVerdicts, TheJsonJudgesTheWeakMultiplexAndPassesOthers) {
  const ordered_json j = Json(&DefaultLimitSet(shipped));
  int passed = 0;
  for (const auto& g : j["Groups"])
    for (const auto& p : g["Points"])
      for (const auto& m : p["Measurements"]) passed += m["Verdict"]["Result"] == "PASS";
  EXPECT_GT(passed, 0);
  const auto& weak = j["Groups"][2]["Points"][0]["Measurements"][4];
  ASSERT_EQ(weak["Name"], "M0005");
  EXPECT_EQ(weak["Verdict"], ordered_json::parse(R"j({"Result": "FAIL", "Rows": [["Potenza", "low"], ["BER (a)", "within"]]})j"));

  const ordered_json unjudged = Json(nullptr);
  EXPECT_EQ(unjudged["Groups"][2]["Points"][0]["Measurements"][4]["Verdict"],
            ordered_json::parse(R"({"Result": null, "Rows": []})"));
}

TEST_F(SampleVerdicts, TheCsvEndsWithTheVerdictColumnOnlyWhenJudging) {
  const MeasureTable judged = BuildMeasureTable(datalogger, {standards, oscillators, &DefaultLimitSet(shipped)});
  EXPECT_EQ(judged.Header().back(), "Esito");
  bool weak_found = false;
  for (const auto& row : judged.Rows) {
    const auto& cells = row.Cells;
    if (cells[0] == "TORRE_NORD" && cells[1] == "P001" && cells[2] == "M0005")
      weak_found = cells.back() == "FAIL" && row.Result == Verdict::Fail;
  }
  EXPECT_TRUE(weak_found);
  const MeasureTable plain = BuildMeasureTable(datalogger, {standards, oscillators});
  EXPECT_EQ(plain.Columns.size() + 1, judged.Columns.size());
}

// kyp-export's exit status, with a configuration folder of the test's own.
int ExportStatus(const test::TempDir& config, const std::string& args) {
  const std::string command = "XDG_CONFIG_HOME='" + config.path() + "' '" + KYP_EXPORT + "' " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FailOnLimits, ExitStatus) {
  test::TempDir config;
  const std::string open = config.write("open.json", R"({"Aperto": {}, "Stretto": {"terrestrial": {"fm": {"level_max": 1}}}})");
  const std::string damaged = config.write("damaged.json", R"({"Generale": {"cable": {"fm": {"level_max": "1"}}}})");
  const std::string ex = " '" + kExamples + "'";
  const struct {
    std::string args;
    int status;
  } cases[] = {
      {"--json --fail-on-limits" + ex, 3},
      {"--fail-on-limits --csv --decimal-comma" + ex, 3},
      {"--json" + ex, 0},
      {"--csv" + ex, 0},
      {"--json --no-limits --fail-on-limits" + ex, 0},
      {"--json --limits '" + open + "' --fail-on-limits" + ex, 0},  // the first set: no bounds
      {"--json --limits '" + open + "' --limit-set Stretto --fail-on-limits" + ex, 3},
      {"--json --limit-set Nessuno" + ex, 1},
      {"--json --limits '" + damaged + "'" + ex, 1},
      {"--json --limits '" + config / "missing.json" + "'" + ex, 1},
      {"--json" + ex + " --limits", 2},
      {"--json --no-limits --limit-set Generale" + ex, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ExportStatus(config, c.args), c.status) << c.args;

  // The user's own Generale, without bounds, takes the place of the shipped one.
  config.write("kyp/limits.json", R"({"Generale": {}})");
  EXPECT_EQ(ExportStatus(config, "--json --fail-on-limits" + ex), 0);
}

}  // namespace
}  // namespace kyp
