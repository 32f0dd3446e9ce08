#include "tools/tables_json.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/lista_standard.h"
#include "tests/tools/run_command.h"

namespace kyp {
namespace {

using nlohmann::ordered_json;

TEST(TablesJsonTest, Shape) {
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  const ordered_json j = TablesJson({standards, oscillators});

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

// Runs the built kyp-export; returns its exit status and fills out with its stdout.
int RunExport(const std::string& args, std::string& out) {
  return test::RunCommand(std::string("'") + KYP_EXPORT_PATH + "' " + args + " 2>/dev/null", out);
}

TEST(KypExportTablesTest, PrintsTheTablesDocument) {
  std::string out;
  ASSERT_EQ(RunExport("--tables", out), 0);
  const ordered_json j = ordered_json::parse(out);
  const TlistaStandard standards;
  const TListaOscLocalFI oscillators{};
  EXPECT_EQ(j, TablesJson({standards, oscillators}));
}

TEST(KypExportTablesTest, WrongCallsAreUsageErrors) {
  std::string out;
  EXPECT_EQ(RunExport("--tables extra", out), 2);
  EXPECT_EQ(RunExport("--table", out), 2);
  EXPECT_EQ(RunExport("", out), 2);
  EXPECT_EQ(RunExport("--help", out), 0);
  EXPECT_NE(out.find("--tables"), std::string::npos);
}

}  // namespace
}  // namespace kyp
