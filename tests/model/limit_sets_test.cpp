#include "model/limit_sets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <optional>

#include <gtest/gtest.h>

#include "files/config_paths.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

TEST(ShippedLimits, GeneraleHoldsTheLevelWindowsAndTheBerAfterCorrection) {
  const LimitFile file = ShippedLimitFile();
  ASSERT_EQ(file.Sets.size(), 1u);
  const LimitSet& set = DefaultLimitSet(file);
  EXPECT_EQ(set.Name, "Generale");
  using B = LimitBand;
  using S = LimitSignal;
  const auto rules = [](LimitRange level, std::optional<double> ber_after = {}) {
    LimitRules r;
    r.Level = level;
    r.BerAfterMax = ber_after;
    return r;
  };
  const LimitRules tv = rules({57, 74}), fm = rules({50, 66}), dvbt = rules({35, 70}, 2e-4), sat = rules({47, 77}),
                   dvbs = rules({47, 77}, 2e-4), dvbc = rules({57, 74}), none{};
  EXPECT_EQ(set.For(B::Terrestrial, S::Analogue), tv);
  EXPECT_EQ(set.For(B::Terrestrial, S::Fm), fm);
  EXPECT_EQ(set.For(B::Terrestrial, S::Digital), dvbt);
  EXPECT_EQ(set.For(B::Satellite, S::Analogue), sat);
  EXPECT_EQ(set.For(B::Satellite, S::Digital), dvbs);
  EXPECT_EQ(set.For(B::Cable, S::Analogue), none);
  EXPECT_EQ(set.For(B::Cable, S::Fm), fm);
  EXPECT_EQ(set.For(B::Cable, S::Digital), dvbc);
}

TEST(ParseLimitFile, SetsInFileOrderWithAbsentBoundsLeftOut) {
  const LimitFile file = ParseLimitFile(
      R"({"Stretto": {"comment": "c", "cable": {"analogue": {"va_min": 10, "va_max": 15, "cn_min": 43}}},
          "Aperto": {}})",
      "mine.json");
  ASSERT_EQ(file.Sets.size(), 2u);
  EXPECT_EQ(file.Sets[0].Name, "Stretto");
  EXPECT_EQ(file.Sets[0].Comment, "c");
  EXPECT_EQ(file.Sets[1].Name, "Aperto");
  const LimitRules& r = file.Sets[0].For(LimitBand::Cable, LimitSignal::Analogue);
  EXPECT_EQ(r.Va, (LimitRange{10, 15}));
  EXPECT_EQ(r.CnMin, 43);
  EXPECT_EQ(r.Level, LimitRange{});
  EXPECT_EQ(r.MerMin, std::nullopt);
  EXPECT_EQ(&DefaultLimitSet(file), &file.Sets[0]);  // no "Generale": the first
  EXPECT_EQ(file.Find("aperto"), nullptr);           // names are exact
  EXPECT_THROW(file.Get("Generale"), LimitsError);
}

TEST(ParseLimitFile, ADamagedFileNamesTheFileTheSetAndTheKey) {
  const struct {
    const char* text;
    const char* message_end;  // after the file line
  } cases[] = {
      {"{", "not a JSON text: "},
      {R"({"S": {"cable": {"digital": {"mer_min": 1e999}}}})", "not a JSON text: "},
      {"[]", "an object is expected"},
      {"{}", "the file holds no limit set"},
      {R"({"S": 3})", "set \"S\": an object is expected"},
      {R"({"S": {"comment": 1}})", "set \"S\", comment: a text is expected"},
      {R"({"S": {"orbit": {}}})", "set \"S\", orbit: unknown key"},
      {R"({"S": {"cable": []}})", "set \"S\", cable: an object is expected"},
      {R"({"S": {"cable": {"radio": {}}}})", "set \"S\", cable.radio: unknown key"},
      {R"({"S": {"satellite": {"fm": {}}}})", "set \"S\", satellite.fm: unknown key"},
      {R"({"S": {"cable": {"digital": 5}}})", "set \"S\", cable.digital: an object is expected"},
      {R"({"S": {"cable": {"digital": {"level": 5}}}})", "set \"S\", cable.digital.level: unknown key"},
      {R"({"S": {"cable": {"digital": {"mer_min": "30"}}}})",
       "set \"S\", cable.digital.mer_min: a number is expected"},
      {R"({"S": {"cable": {"digital": {"ber_after_max": -1}}}})",
       "set \"S\", cable.digital.ber_after_max: a number of at least 0 is expected"},
      {R"({"S": {"cable": {"digital": {"level_min": 80, "level_max": 60}}}})",
       "set \"S\", cable.digital.level_min: the minimum lies above the maximum"},
      {R"({"S": {"terrestrial": {"analogue": {"va_min": 16, "va_max": 15}}}})",
       "set \"S\", terrestrial.analogue.va_min: the minimum lies above the maximum"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseLimitFile(c.text, "/home/u/limits.json");
      ADD_FAILURE() << "no error";
    } catch (const LimitsError& e) {
      const std::string start = "The limits file is damaged:\n\"/home/u/limits.json\"\n";
      const std::string what = e.what();
      EXPECT_EQ(what.substr(0, start.size()), start);
      EXPECT_EQ(what.substr(start.size(), std::string(c.message_end).size()), c.message_end);
    }
  }
}

TEST(LimitFile, MessagesShowThePathAsItsNamesRead) {
  const std::string path = "/home/u/li\nmiti\xE8.json";  // a line break; Windows-1252
  const std::string shown = "\"/home/u/li\\nmiti\xC3\xA8.json\"";
  EXPECT_EQ(DamagedLimitsMessage(path, "S", "cable", "unknown key"),
            "The limits file is damaged:\n" + shown + "\nset \"S\", cable: unknown key");
  const LimitFile file = ParseLimitFile(R"({"Aperto": {}, "Stretto": {}})", path);
  try {
    file.Get("Nessuno");
    ADD_FAILURE() << "found";
  } catch (const LimitsError& e) {
    // The sets that are there follow, so that the user can pick one.
    EXPECT_EQ(std::string(e.what()),
              "no such limit set: \"Nessuno\" (" + shown + "); the file holds: \"Aperto\", \"Stretto\"");
  }
}

using test::ScopedEnv;

TEST(DefaultLimitFile, TheUsersFileTakesThePlaceOfTheShippedOne) {
  test::TempDir dir;
  const ScopedEnv xdg("XDG_CONFIG_HOME", dir.path());
  EXPECT_EQ(UserLimitsPath(), dir / "kyp/limits.json");
  EXPECT_EQ(DefaultLimitFile().Path, "limits_generale.json");  // none yet

  dir.write("kyp/limits.json", R"({"Mio": {}})");
  const LimitFile file = DefaultLimitFile();
  EXPECT_EQ(file.Path, dir / "kyp/limits.json");
  ASSERT_EQ(file.Sets.size(), 1u);
  EXPECT_EQ(file.Sets[0].Name, "Mio");

  dir.write("kyp/limits.json", R"({"Mio": {"cable": 1}})");
  EXPECT_THROW(DefaultLimitFile(), LimitsError);
}

// The message of the IoError that read throws. read runs on a thread of its own: one that
// blocks opening the FIFO fifo is released by a writer after a while, and the case fails
// instead of hanging.
std::string IoErrorOf(const std::function<void()>& read, const std::string& fifo = {}) {
  auto done = std::async(std::launch::async, [&]() -> std::string {
    try {
      read();
      return "no error";
    } catch (const IoError& e) {
      return e.what();
    }
  });
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "blocked on the FIFO";
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  return done.get();
}

TEST(ReadLimitFile, AFifoAFolderOrNoFileIsAnErrorWithTheReason) {
  test::TempDir dir;
  const std::string fifo = dir / "limits.json", folder = dir.mkdir("sets.json"), missing = dir / "missing.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(IoErrorOf([&] { ReadLimitFile(fifo); }, fifo), "Cannot read " + fifo + ": not a regular file");
  EXPECT_EQ(IoErrorOf([&] { ReadLimitFile(folder); }), "Cannot read " + folder + ": " + std::strerror(EISDIR));
  EXPECT_EQ(IoErrorOf([&] { ReadLimitFile(missing); }), "Cannot read " + missing + ": " + std::strerror(ENOENT));
}

TEST(DefaultLimitFile, AFifoAsTheUsersFileIsAnErrorNotAHang) {
  test::TempDir dir;
  const ScopedEnv xdg("XDG_CONFIG_HOME", dir.path());
  const std::string user = dir.mkdir("kyp") + "/limits.json";
  ASSERT_EQ(UserLimitsPath(), user);
  ASSERT_EQ(::mkfifo(user.c_str(), 0600), 0);
  EXPECT_EQ(IoErrorOf([] { DefaultLimitFile(); }, user), "Cannot read " + user + ": not a regular file");
}

TEST(ConfigFolder, XdgConfigHomeWhenAbsoluteElseHomeConfig) {
  const struct {
    std::optional<std::string> xdg, home;
    std::string folder;
  } cases[] = {
      {"/x/cfg", "/home/u", "/x/cfg/kyp"},
      {"relative", "/home/u", "/home/u/.config/kyp"},
      {std::nullopt, "/home/u", "/home/u/.config/kyp"},
      {"", "/home/u/", "/home/u/.config/kyp"},
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(ConfigFolder(), c.folder) << c.xdg.value_or("(none)") << " " << c.home.value_or("(none)");
  }
  const ScopedEnv home("HOME", std::nullopt), xdg("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(UserLimitsPath(), "");
}

}  // namespace
}  // namespace kyp
