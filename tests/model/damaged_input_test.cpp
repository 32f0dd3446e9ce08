// Damaged cards: each gives a model or one clear message on one line, never a crash or a walk
// out of the folder.
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "files/structuradir.h"
#include "model/import.h"
#include "model/tipos.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

constexpr const char* kPoint = "card/log/G1/meas/P1/";

struct Row {
  const char* name;
  std::function<void(const test::TempDir&)> setup;
  // The import's message about the file it left out, the fixture's path written as DIR; empty:
  // everything loads.
  std::string message;
  std::function<void(const Tdatalogger&)> check;
};

std::vector<std::string> NamesOf(const TPuntodemedida& point) {
  std::vector<std::string> names;
  for (const auto& m : point.Measurements) names.push_back(m->Name);
  return names;
}

const TPuntodemedida& FirstPoint(const Tdatalogger& d) { return *d.Groups.at(0)->Points->Points.at(0); }

TEST(DamagedInputTest, EachGivesAModelOrOneMessage) {
  const std::vector<Row> rows = {
      {"headers claiming 65535 samples take no memory",
       [](const test::TempDir& dir) {
         dir.write(std::string(kPoint) + "M1.mes", "[Main]\r\nCarrierMode=0\r\n");
         dir.write(std::string(kPoint) + "M1.spc", std::vector<std::uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0});
         dir.write(std::string(kPoint) + "M1.vid", std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 9});
       },
       "",
       [](const Tdatalogger& d) {
         const Tmedida& m = *FirstPoint(d).Measurements.at(0);
         EXPECT_EQ(m.SpectrumHeader.Points, 65535);
         EXPECT_EQ(m.SpectrumData.Trace1Size(m.SpectrumHeader), 65535u);
         EXPECT_EQ(m.SpectrumData.Trace2Size(m.SpectrumHeader), 65535u);
         EXPECT_EQ(m.SpectrumData.Trace1.capacity() + m.SpectrumData.Trace2.capacity(), 0u);
         EXPECT_EQ(m.VideoHeader.Samples, 65535);
         EXPECT_EQ(m.VideoData.Samples, std::vector<std::uint8_t>{9});
         EXPECT_EQ(SampleAt(m.VideoData.Samples, 65534), 0);
       }},
      {"a settings file over 1 MiB is refused",
       [](const test::TempDir& dir) {
         dir.write(std::string(kPoint) + "M1.mes", "[Main]\r\n" + std::string(kMaxSettingsFileBytes, ';'));
       },
       "Cannot read DIR/card/log/G1/meas/P1/M1.mes: file too large for a settings file", nullptr},
      {"a settings file of exactly 1 MiB is read",
       [](const test::TempDir& dir) {
         const std::string head = "[Main]\r\nBand=1\r\n";
         dir.write(std::string(kPoint) + "M1.mes", head + std::string(kMaxSettingsFileBytes - head.size(), ';'));
       },
       "", [](const Tdatalogger& d) { EXPECT_EQ(FirstPoint(d).Measurements.at(0)->Band, 1); }},
      {"Windows-1252 names are decoded as the texts are",
       [](const test::TempDir& dir) {
         dir.write("card/log/G\xE9/meas/P\xF6/Qualit\xE0.mes", "");
         dir.write("card/log/G\xE9/meas/P\xF6/Qualit\xE8.mes", "");
         dir.write("card/log/G\xE9/meas/P\xF6/Qualit\xC3\xA0.mes", "");  // already UTF-8: kept
       },
       "",
       [](const Tdatalogger& d) {
         EXPECT_EQ(d.Groups.at(0)->Name, "G\xC3\xA9");
         EXPECT_EQ(FirstPoint(d).Name, "P\xC3\xB6");
         EXPECT_EQ(NamesOf(FirstPoint(d)),
                   (std::vector<std::string>{"Qualit\xC3\xA0", "Qualit\xC3\xA0", "Qualit\xC3\xA8"}));
       }},
      {"a Windows-1252 name in a message reads as in the tree",
       [](const test::TempDir& dir) { dir.write(std::string(kPoint) + "Qualit\xE0.mes", "[Main]\r\nBand=300\r\n"); },
       "Range check error: DIR/card/log/G1/meas/P1/Qualit\xC3\xA0.mes [Main] Band=300", nullptr},
      {"control characters in a path stay on one line",
       [](const test::TempDir& dir) { dir.write(std::string(kPoint) + "M\n1\t\x01.mes", "[Main]\r\nBand=300\r\n"); },
       "Range check error: DIR/card/log/G1/meas/P1/M\\n1\\t\\x01.mes [Main] Band=300", nullptr},
      {"a link to / is not followed",
       [](const test::TempDir& dir) {
         dir.write(std::string(kPoint) + "M1.mes", "");
         ASSERT_EQ(::symlink("/", (dir / (std::string(kPoint) + "root")).c_str()), 0);
         ASSERT_EQ(::symlink("/", (dir / "card/log/G1/meas/root").c_str()), 0);
       },
       "",
       [](const Tdatalogger& d) {
         ASSERT_EQ(d.Groups.at(0)->Points->Points.size(), 1u);
         EXPECT_EQ(NamesOf(FirstPoint(d)), std::vector<std::string>{"M1"});
       }},
      {"a link inside the folder is followed, through a chosen folder that is a link",
       [](const test::TempDir& dir) {
         dir.write(std::string(kPoint) + "M1.mes", "");
         dir.write("card/log/store/P2/M2.mes", "");
         ASSERT_EQ(::symlink("../../store/P2", (dir / "card/log/G1/meas/P2").c_str()), 0);
         ASSERT_EQ(::symlink("card", (dir / "chosen").c_str()), 0);
       },
       "",
       [](const Tdatalogger& d) {
         const auto& points = d.Groups.at(0)->Points->Points;
         ASSERT_EQ(points.size(), 2u);
         EXPECT_EQ(NamesOf(*points[1]), std::vector<std::string>{"M2"});
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const test::TempDir dir;
    if (dir.path().find("log") != std::string::npos) GTEST_SKIP() << "temporary path holds \"log\"";
    r.setup(dir);
    Tdatalogger d;
    const std::string chosen = ::access((dir / "chosen").c_str(), F_OK) == 0 ? dir / "chosen" : dir / "card";
    std::string message;
    for (const TImportProblem& p : ImportFolder(d, chosen)) message += (message.empty() ? "" : "\n") + p.Message;
    std::string expected = r.message;
    if (const auto at = expected.find("DIR"); at != std::string::npos) expected.replace(at, 3, dir.path());
    EXPECT_EQ(message, expected);
    if (r.check) r.check(d);
  }
}

}  // namespace
}  // namespace kyp
