// The import of a datalogger folder into the model, on small fixture trees.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "files/errors.h"
#include "files/structuradir.h"
#include "model/import.h"
#include "model/tipos.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace kyp {
namespace {

namespace fs = std::filesystem;
using Names = std::multiset<std::string>;

class CountingSink : public TProgressSink {
 public:
  void Begin(int n) override {
    total = n;
    ++begins;
  }
  void Step() override { ++steps; }
  int total = -1, begins = 0, steps = 0;
};

template <class List>
Names NamesOf(const List& items) {
  Names names;
  for (const auto& i : items) names.insert(i->Name);
  return names;
}

template <class List>
auto* Find(const List& items, std::string_view name) {
  for (const auto& i : items)
    if (i->Name == name) return i.get();
  return static_cast<decltype(items.front().get())>(nullptr);
}

// Names of the entries of a scanned folder, in listing order.
std::vector<std::string> ListingOrder(const TStructuradir& node, bool folders) {
  std::vector<std::string> names;
  for (const auto& e : node.Entries)
    if ((e.Child != nullptr) == folders) names.emplace_back(EntryName(e));
  return names;
}

const TStructuradir* ChildNode(const TStructuradir& node, std::string_view name) {
  for (const auto& e : node.Entries)
    if (e.Child && EntryName(e) == name) return e.Child.get();
  return nullptr;
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (dir.path().find("log") != std::string::npos) GTEST_SKIP() << "temporary path holds \"log\"";
  }
  // The import, with a scan of its own kept for order checks.
  void Import() {
    root = ScanDatalogger(dir / "log");
    PruneGroupFolders(*root);
    ImportFolder(datalogger, dir / "log", &sink);
    entries = sink.total;
  }
  TGrupo* Group(std::string_view name) { return Find(datalogger.Groups, name); }

  test::TempDir dir;
  Tdatalogger datalogger;
  CountingSink sink;
  std::unique_ptr<TStructuradir> root;
  int entries = 0;
};

const char kDigitalTerrestrial[] = "[Main]\r\nCarrierMode=1\r\nBand=0\r\n[Measures]\r\nPower=650\r\nMer=300\r\n";

std::string SpectrumFile(std::uint16_t points) {
  std::string b(16, '\0');
  b[12] = static_cast<char>(points & 0xFF);
  b[13] = static_cast<char>(points >> 8);
  return b + std::string(2u * points, '\x01');
}

TEST_F(ImportTest, BuildsGroupsProgramsPointsAndMeasurements) {
  dir.write("log/info.txt", "[System]\r\nSN=N\xB0 123\r\nModel=KYP 2\r\n");
  dir.write("log/G1/G1.grp", "[Options]\r\nFmPause=1\r\nMeasureType=3\r\nRepetition=2\r\nPeriod=300\r\n");
  dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=1\r\n[Satellite]\r\nFrequency=1200000\r\n");
  dir.write("log/G1/prog/readme.txt", "just notes");
  dir.write("log/G1/notes.jpg", "jpeg");
  dir.write("log/G1/meas/P1/M1.mes", "[Main]\r\nCarrierMode=0\r\n[Audio]\r\nCarrierIndex=1\r\n[Measures]\r\nLevel=653dB\r\n");
  dir.write("log/G1/meas/P1/M1.spc", SpectrumFile(3));
  dir.write("log/G1/meas/P1/M1.vid", std::string("\0\0\0\0\0\0\x02\0\x10\x20", 10));
  dir.write("log/G1/meas/P1/M1.jpg", "jpeg");
  dir.write("log/G1/meas/P1/M2.mes", kDigitalTerrestrial);
  dir.mkdir("log/G2/meas");
  Import();

  EXPECT_EQ(datalogger.SerialNumber, "N\xC2\xB0 123");  // Windows-1252 degree sign
  EXPECT_EQ(datalogger.Model, "KYP 2");
  ASSERT_EQ(datalogger.GroupCount(), 2);
  EXPECT_EQ(std::vector<std::string>({datalogger.GetGroup(0)->Name, datalogger.GetGroup(1)->Name}),
            ListingOrder(*root, true));

  TGrupo* g1 = Group("G1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1->FmPause, 1);
  EXPECT_EQ(g1->BandPause, 0);
  EXPECT_EQ(g1->MeasureType, 3);
  EXPECT_EQ(g1->Repetition, 2);
  EXPECT_EQ(g1->Period, 300);
  EXPECT_EQ(NamesOf(g1->Programs->Programs), (Names{"P1", "readme"}));
  const TPrograma* p1 = Find(g1->Programs->Programs, "P1");
  EXPECT_EQ(p1->Band, 1);
  EXPECT_EQ(p1->Frequency, 1200000);
  EXPECT_EQ(p1->GetGroup(), g1);
  EXPECT_EQ(Find(g1->Programs->Programs, "readme")->Frequency, 46000);

  EXPECT_EQ(NamesOf(g1->Points->Points), (Names{"P1"}));
  const TPuntodemedida* point = g1->Points->Get(0);
  EXPECT_EQ(NamesOf(point->Measurements), (Names{"M1", "M2"}));
  const Tmedida* m1 = Find(point->Measurements, "M1");
  EXPECT_DOUBLE_EQ(m1->LevelValue(), 65.3);
  EXPECT_EQ(m1->SpectrumData.Trace1, (std::vector<std::int16_t>{0x0101, 0x0101, 0x0101}));
  EXPECT_EQ(m1->VideoData.Samples, (std::vector<std::uint8_t>{0x10, 0x20}));
  EXPECT_TRUE(m1->HasSyncLine());
  EXPECT_EQ(m1->PicturePath, dir / "log/G1/meas/P1/M1.jpg");
  EXPECT_EQ(m1->GetGroup(), g1);
  const Tmedida* m2 = Find(point->Measurements, "M2");
  EXPECT_EQ(m2->Level, "650");
  EXPECT_EQ(m2->BerAfter, "---");
  EXPECT_FALSE(m2->HasSpectrum());
  EXPECT_EQ(m2->PicturePath, "");
  // Measurements in the order of the point folder's listing.
  std::vector<std::string> order;
  for (const auto& m : point->Measurements) order.push_back(m->Name + ".mes");
  std::vector<std::string> listed;
  for (const auto& n : ListingOrder(*ChildNode(*ChildNode(*ChildNode(*root, "G1"), "meas"), "P1"), false))
    if (n.ends_with(".mes")) listed.push_back(n);
  EXPECT_EQ(order, listed);

  TGrupo* g2 = Group("G2");
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(g2->Programs->Count(), 0);
  EXPECT_EQ(g2->Points->Count(), 0);
  EXPECT_EQ(g2->MeasureType, 1);  // no group file: defaults

  // Every entry steps once, except notes.jpg in the group folder.
  EXPECT_EQ(entries, 16);
  EXPECT_EQ(sink.steps, entries - 1);
  EXPECT_EQ(sink.begins, 1);
}

TEST_F(ImportTest, GroupFolderRules) {
  dir.write("log/G1/meas/P1/M1.mes", "");
  dir.write("log/G1/meas/x.mes", "");            // a stray file among the points: ignored
  dir.mkdir("log/G1/MeasB/P2");                  // "meas" in any case
  dir.mkdir("log/G1/progmeas/P3");               // both texts: counts as meas
  dir.write("log/G1/Programs/Q1.prg", "");       // "prog" in any case
  dir.write("log/G1/prog/sub/Z.prg", "");        // folders inside a prog folder: ignored
  dir.write("log/G1/x.prg", "");                 // a program file outside prog: ignored
  dir.write("log/G1/a.GRP", "[Options]\r\nRepetition=4\r\n");
  dir.mkdir("log/G1/other/P9");
  Import();
  TGrupo* g1 = Group("G1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(NamesOf(g1->Points->Points), (Names{"P1", "P2", "P3"}));
  EXPECT_EQ(NamesOf(g1->Programs->Programs), (Names{"Q1"}));
  EXPECT_EQ(g1->Repetition, 4);
  EXPECT_EQ(g1->Points->TotalMeasurementCount(), 1);
  // Steps: G1; meas, MeasB, progmeas, Programs, prog, a.GRP; P1, P2, P3; M1.mes; Q1.prg.
  EXPECT_EQ(sink.steps, 1 + 6 + 3 + 1 + 1);
}

TEST_F(ImportTest, RefusedGroupNamesLoadNothing) {
  const std::string n24(24, 'A');
  dir.write("log/" + n24 + "/meas/P1/M1.mes", "");
  dir.mkdir("log/G1/meas/P1");
  dir.mkdir("log/g1/meas/P1");
  dir.mkdir("log/g1/meas/P2");
  dir.mkdir("log/G2/meas");
  Import();
  ASSERT_EQ(datalogger.GroupCount(), 2);
  EXPECT_EQ(Find(datalogger.Groups, n24), nullptr);
  ASSERT_NE(Group("G2"), nullptr);
  // One of G1 and g1, whichever the listing gave first, with its own content.
  TGrupo* g = Group("G1") ? Group("G1") : Group("g1");
  ASSERT_NE(g, nullptr);
  const int points = g->Name == "G1" ? 1 : 2;
  EXPECT_EQ(g->Points->Count(), points);
  // Each top folder steps once, refused or not; nothing inside a refused one.
  EXPECT_EQ(sink.steps, 4 + 1 + (1 + points));
  EXPECT_EQ(g->Points->TotalMeasurementCount(), 0);
}

TEST_F(ImportTest, TheLastSystemFileReadWins) {
  dir.write("log/a.txt", "[System]\r\nSN=111\r\nModel=Model A\r\n");
  dir.write("log/b.txt", "[Other]\r\nSN=222\r\n");
  dir.write("log/c.TXT", "[System]\r\nSN=333\r\n");
  dir.write("log/d.jpg", "");
  dir.mkdir("log/G1/meas");
  datalogger.Model = "old";
  Import();
  const auto files = ListingOrder(*root, false);
  ASSERT_EQ(files.size(), 4u);
  std::string last;
  for (const auto& f : files)
    if (f != "d.jpg") last = f;
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"a.txt", {"111", "Model A"}}, {"b.txt", {"", "FELDATOR KYP"}}, {"c.TXT", {"333", "FELDATOR KYP"}}};
  EXPECT_EQ(std::make_pair(datalogger.SerialNumber, datalogger.Model), expected.at(last));
  EXPECT_EQ(sink.steps, 3 + 1 + 1);  // three .txt, G1, meas; d.jpg makes none
}

TEST_F(ImportTest, AnEmptyOrMissingFolderClearsGroupsButKeepsTheIdentity) {
  dir.write("log/s.txt", "[System]\r\nSN=7\r\nModel=M\r\n");
  dir.mkdir("log/G1/meas/P1");
  Import();
  ASSERT_EQ(datalogger.GroupCount(), 1);
  datalogger.LoadFromStructure(nullptr);  // no tree: nothing changes
  EXPECT_EQ(datalogger.GroupCount(), 1);
  fs::remove_all(dir / "log");
  dir.mkdir("log");
  Import();
  EXPECT_EQ(datalogger.GroupCount(), 0);
  EXPECT_EQ(datalogger.SerialNumber, "7");
  EXPECT_EQ(datalogger.Model, "M");
}

TEST_F(ImportTest, ReimportReplacesTheGroups) {
  dir.mkdir("log/G1/meas/P1");
  Import();
  fs::rename(dir / "log/G1", dir / "log/G9");
  Import();
  EXPECT_EQ(NamesOf(datalogger.Groups), (Names{"G9"}));
}

TEST_F(ImportTest, AFileGoneBeforeTheLoadGivesAnEmptyProgram) {
  dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=2\r\n");
  dir.write("log/G1/meas_notes.txt", "");
  root = ScanDatalogger(dir / "log");
  PruneGroupFolders(*root);
  fs::remove(dir / "log/G1/prog/P1.prg");
  datalogger.LoadFromStructure(root.get());
  ASSERT_EQ(datalogger.GroupCount(), 1);
  ASSERT_EQ(datalogger.GetGroup(0)->Programs->Count(), 1);
  EXPECT_EQ(datalogger.GetGroup(0)->Programs->Get(0)->Name, "");
  EXPECT_EQ(datalogger.GetGroup(0)->Programs->Get(0)->Band, 0);
}

TEST_F(ImportTest, CompanionsInOtherLetterCaseAndAPointFolderNamedDataMes) {
  dir.write("log/G1/meas/data.mes/M0001.mes", "[Main]\r\nCarrierMode=0\r\n");
  dir.write("log/G1/meas/data.mes/M0001.SPC", SpectrumFile(2));
  dir.write("log/G1/meas/data.mes/M0001.VID", std::string("\0\0\0\0\0\0\x01\0\x33", 9));
  dir.write("log/G1/meas/data.mes/M0001.Jpg", "jpeg");
  Import();
  ASSERT_EQ(datalogger.GroupCount(), 1);
  const TPuntodemedida* point = datalogger.GetGroup(0)->Points->Get(0);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->Name, "data.mes");
  ASSERT_EQ(point->Count(), 1);
  const Tmedida* m = point->Get(0);
  EXPECT_EQ(m->Name, "M0001");
  EXPECT_EQ(m->SpectrumHeader.Points, 2);
  EXPECT_TRUE(m->HasSyncLine());
  EXPECT_EQ(m->PicturePath, dir / "log/G1/meas/data.mes/M0001.Jpg");
  EXPECT_EQ(sink.steps, 1 + 1 + 1 + 4);
}

// ---- Damaged files and refused group folders: left out and named; everything else loads ----

using Kind = TImportProblem::Kind;

// One loaded card in short: per group its name, options Period and FmPause, programs and measurements.
std::string Outline(const Tdatalogger& d) {
  std::string out = "SN=" + d.SerialNumber;
  for (const auto& g : d.Groups) {
    out += " " + g->Name + "(" + std::to_string(g->FmPause) + "," + std::to_string(g->Period) + ")[";
    for (const auto& p : g->Programs->Programs) out += p->Name + " ";
    for (const auto& pt : g->Points->Points) {
      out += pt->Name + ":";
      for (const auto& m : pt->Measurements) out += m->Name + ",";
    }
    out += "]";
  }
  return out;
}

TEST(ImportProblemsTest, EachDamagedFileIsLeftOutAndNamed) {
  const char* good_mes = kDigitalTerrestrial;
  struct Row {
    const char* name;
    // Writes the card under log/; returns false when the system cannot make the fixture.
    std::function<bool(const test::TempDir&, std::string& reason)> setup;
    std::vector<std::pair<Kind, std::string>> problems;  // DIR for the fixture, REASON for setup's
    std::string outline;
  };
  auto unreadable = [](const test::TempDir& dir, std::string_view rel, std::string& reason) {
    const auto f = test::MakeUnreadable(dir, rel);
    if (f) reason = std::strerror(f->error);
    return f.has_value();
  };
  const std::vector<Row> rows = {
      {"a program value out of range",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=300\r\n");
         dir.write("log/G1/prog/P2.prg", "[Main]\r\nBand=1\r\n");
         dir.write("log/G1/meas/P1/M1.mes", good_mes);
         dir.write("log/G2/meas/P1/M1.mes", good_mes);
         return true;
       },
       {{Kind::DamagedFile, "Range check error: DIR/log/G1/prog/P1.prg [Main] Band=300"}},
       "SN= G1(0,1)[P2 P1:M1,] G2(0,1)[P1:M1,]"},
      {"a measurement value out of range",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/G1/meas/P1/M1.mes", "[Main]\r\nBand=1\r\n[Satellite]\r\nLocalOsc=40000\r\n");
         dir.write("log/G1/meas/P1/M2.mes", good_mes);
         dir.write("log/G1/meas/P2/M1.mes", good_mes);
         return true;
       },
       {{Kind::DamagedFile, "Range check error: DIR/log/G1/meas/P1/M1.mes [Satellite] LocalOsc=40000"}},
       "SN= G1(0,1)[P1:M2,P2:M1,]"},
      {"a group option out of range: all its options as if it were absent",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/G1/G1.grp", "[Options]\r\nFmPause=1\r\nPeriod=70000\r\n");
         dir.write("log/G1/meas/P1/M1.mes", good_mes);
         return true;
       },
       {{Kind::DamagedFile, "Range check error: DIR/log/G1/G1.grp [Options] Period=70000"}},
       "SN= G1(0,1)[P1:M1,]"},
      {"damaged files in two groups, named in load order",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/G2/prog/Q.prg", "[Main]\r\nCarrierMode=256\r\n");
         dir.write("log/G1/meas/P1/M1.mes", "[Main]\r\nBand=256\r\n");
         dir.write("log/G1/meas/P1/M2.mes", good_mes);
         dir.write("log/G2/meas/P1/M1.mes", good_mes);
         dir.write("log/s.txt", "[System]\r\nSN=7\r\n");
         return true;
       },
       {{Kind::DamagedFile, "Range check error: DIR/log/G1/meas/P1/M1.mes [Main] Band=256"},
        {Kind::DamagedFile, "Range check error: DIR/log/G2/prog/Q.prg [Main] CarrierMode=256"}},
       "SN=7 G1(0,1)[P1:M2,] G2(0,1)[P1:M1,]"},
      {"an unreadable measurement file",
       [&](const test::TempDir& dir, std::string& reason) {
         dir.write("log/G1/meas/P1/M2.mes", good_mes);
         return unreadable(dir, "log/G1/meas/P1/M1.mes", reason);
       },
       {{Kind::DamagedFile, "Cannot read DIR/log/G1/meas/P1/M1.mes: REASON"}},
       "SN= G1(0,1)[P1:M2,]"},
      {"an unreadable companion leaves its measurement out",
       [&](const test::TempDir& dir, std::string& reason) {
         dir.write("log/G1/meas/P1/M1.mes", good_mes);
         dir.write("log/G1/meas/P1/M2.mes", good_mes);
         return unreadable(dir, "log/G1/meas/P1/M1.spc", reason);
       },
       {{Kind::DamagedFile, "Cannot read DIR/log/G1/meas/P1/M1.spc: REASON"}},
       "SN= G1(0,1)[P1:M2,]"},
      {"an unreadable system file",
       [&](const test::TempDir& dir, std::string& reason) {
         dir.write("log/G1/meas/P1/M1.mes", good_mes);
         dir.write("log/b.txt", "[System]\r\nSN=9\r\n");
         return unreadable(dir, "log/a.txt", reason);
       },
       {{Kind::DamagedFile, "Cannot read DIR/log/a.txt: REASON"}},
       "SN=9 G1(0,1)[P1:M1,]"},
      {"an unreadable group file",
       [&](const test::TempDir& dir, std::string& reason) {
         dir.write("log/G1/meas/P1/M1.mes", good_mes);
         return unreadable(dir, "log/G1/G1.grp", reason);
       },
       {{Kind::DamagedFile, "Cannot read DIR/log/G1/G1.grp: REASON"}},
       "SN= G1(0,1)[P1:M1,]"},
      {"a group folder named with 24 characters",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/ABCDEFGHIJKLMNOPQRSTUVWX/meas/P1/M1.mes", good_mes);
         dir.write("log/ABCDEFGHIJKLMNOPQRSTUVW/meas/P1/M1.mes", good_mes);  // 23: kept
         return true;
       },
       {{Kind::SkippedGroup,
         "Cartella di gruppo ignorata: DIR/log/ABCDEFGHIJKLMNOPQRSTUVWX (nome oltre 23 caratteri)"}},
       "SN= ABCDEFGHIJKLMNOPQRSTUVW(0,1)[P1:M1,]"},
      {"group folders equal but for letter case",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/Gruppo/meas/P1/M1.mes", good_mes);
         dir.write("log/gruppo/meas/P2/M1.mes", good_mes);
         dir.write("log/GRUPPO/meas/P3/M1.mes", good_mes);
         return true;
       },
       {{Kind::SkippedGroup, "Cartella di gruppo ignorata: DIR/log/Gruppo (stesso nome di GRUPPO)"},
        {Kind::SkippedGroup, "Cartella di gruppo ignorata: DIR/log/gruppo (stesso nome di GRUPPO)"}},
       "SN= GRUPPO(0,1)[P3:M1,]"},
      {"an accented name counts its characters, not its bytes",
       [&](const test::TempDir& dir, std::string&) {
         dir.write("log/\xC3\xA0" + std::string(22, 'x') + "/meas/P1/M1.mes", good_mes);  // 23 characters
         return true;
       },
       {},
       "SN= \xC3\xA0xxxxxxxxxxxxxxxxxxxxxx(0,1)[P1:M1,]"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const test::TempDir dir;
    std::string reason;
    if (!r.setup(dir, reason)) {
      std::cout << "[ SKIPPED  ] " << r.name << ": no way to make a file unreadable for this user\n";
      continue;
    }
    Tdatalogger d;
    CountingSink sink;
    const TImportProblems problems = ImportFolder(d, dir / "log", &sink);
    std::vector<std::pair<Kind, std::string>> got;
    for (const TImportProblem& p : problems) got.emplace_back(p.What, p.Message);
    auto expected = r.problems;
    for (auto& [kind, message] : expected) {
      if (const auto at = message.find("DIR"); at != std::string::npos) message.replace(at, 3, dir.path());
      if (const auto at = message.find("REASON"); at != std::string::npos) message.replace(at, 6, reason);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(AnyDamagedFile(problems),
              std::ranges::any_of(expected, [](const auto& p) { return p.first == Kind::DamagedFile; }));
    EXPECT_EQ(Outline(d), r.outline);
  }
}

TEST_F(ImportTest, ADamagedFileStillStepsTheProgress) {
  dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=300\r\n");
  dir.write("log/G1/G1.grp", "[Options]\r\nPeriod=70000\r\n");
  dir.write("log/G1/meas/P1/M1.mes", "[Main]\r\nBand=300\r\n");
  Import();
  // Steps: G1; G1.grp, meas, prog; P1 (point); M1.mes; P1.prg.
  EXPECT_EQ(entries, 7);
  EXPECT_EQ(sink.steps, 7);
}

TEST_F(ImportTest, AReimportForgetsTheEarlierProblems) {
  dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=300\r\n");
  dir.mkdir("log/G1/meas");
  EXPECT_EQ(ImportFolder(datalogger, dir / "log").size(), 1u);
  dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=1\r\n");
  EXPECT_TRUE(ImportFolder(datalogger, dir / "log").empty());
  EXPECT_EQ(datalogger.GetGroup(0)->Programs->Count(), 1);
}

// ---- Mends: odd trees end, nothing that is not a file is read, nothing is written --------------

using Snapshot = std::map<std::string, std::tuple<bool, std::uintmax_t, std::int64_t>>;

Snapshot Snap(const std::string& top) {
  Snapshot s;
  for (const auto& e : fs::recursive_directory_iterator(top)) {
    struct stat st{};
    ::lstat(e.path().c_str(), &st);
    const bool regular = S_ISREG(st.st_mode);
    s[e.path().string()] = {S_ISDIR(st.st_mode), regular ? static_cast<std::uintmax_t>(st.st_size) : 0,
                            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return s;
}

TEST_F(ImportTest, NothingIsWrittenToTheImportedFolder) {
  dir.write("log/info.txt", "[System]\r\nSN=1\r\n");
  dir.write("log/G1/G1.grp", "[Options]\r\nPeriod=2\r\n");
  dir.write("log/G1/prog/P1.prg", "[Main]\r\nBand=2\r\n");
  dir.write("log/G1/meas/P1/M1.mes", kDigitalTerrestrial);
  dir.write("log/G1/meas/P1/M1.spc", SpectrumFile(4));
  dir.write("log/G1/meas/P1/M1.jpg", "jpeg");
  const Snapshot before = Snap(dir.path());
  Import();
  ASSERT_EQ(datalogger.GroupCount(), 1);
  EXPECT_EQ(Snap(dir.path()), before);
}

TEST_F(ImportTest, LinkCyclesFifosAndFoldersInPlaceOfFilesEnd) {
  dir.write("log/G1/meas/P1/M1.mes", kDigitalTerrestrial);
  ASSERT_EQ(::symlink("../..", (dir / "log/G1/meas/P1/loop").c_str()), 0);
  ASSERT_EQ(::symlink("..", (dir / "log/G1/meas/back").c_str()), 0);
  // Nobody writes to these FIFOs: opening one for a blocking read would hang the import.
  for (const char* fifo : {"log/G1/meas/P1/M1.spc", "log/G1/meas/P1/M2.mes", "log/G1/prog.prg", "log/G1/G1.grp", "log/x.txt"})
    ASSERT_EQ(::mkfifo((dir / fifo).c_str(), 0600), 0) << fifo;
  dir.mkdir("log/G1/meas/P1/M1.vid");
  dir.mkdir("log/G1/meas/P1/M3.mes");
  Import();
  ASSERT_EQ(datalogger.GroupCount(), 1);
  const TGrupo* g1 = datalogger.GetGroup(0);
  EXPECT_EQ(NamesOf(g1->Points->Points), (Names{"P1"}));
  const TPuntodemedida* p1 = g1->Points->Get(0);
  ASSERT_EQ(p1->Count(), 1);
  EXPECT_EQ(p1->Get(0)->Name, "M1");
  EXPECT_FALSE(p1->Get(0)->HasSpectrum());
  EXPECT_EQ(p1->Get(0)->VideoHeader.Samples, 0);
  EXPECT_EQ(g1->Period, 1);
  EXPECT_EQ(datalogger.SerialNumber, "");
  // loop leads back to G1, back to meas: both already listed, so left out.
  EXPECT_EQ(entries, 1 + 1 + 1 + 3);  // G1; meas; P1; M1.mes, M1.vid/, M3.mes/
  EXPECT_EQ(sink.steps, entries);
}

TEST_F(ImportTest, AGroupWithAnUpperCaseMeasFolderIsKept) {
  dir.write("log/G1/MEAS/P1/M1.mes", kDigitalTerrestrial);
  Import();
  ASSERT_NE(Group("G1"), nullptr);
  EXPECT_EQ(Group("G1")->Points->TotalMeasurementCount(), 1);
}

TEST_F(ImportTest, ListsComeInNameOrder) {
  for (const char* f : {"log/g2/meas/P1/M1.mes", "log/G1/meas/p10/M1.mes", "log/G1/meas/P02/m2.mes",
                        "log/G1/meas/P02/M1.mes", "log/G1/prog/b.prg", "log/G1/prog/A.prg"})
    dir.write(f, "");
  Import();
  auto names = [](const auto& items) {
    std::vector<std::string> v;
    for (const auto& i : items) v.push_back(i->Name);
    return v;
  };
  EXPECT_EQ(names(datalogger.Groups), (std::vector<std::string>{"G1", "g2"}));
  const TGrupo* g1 = Group("G1");
  EXPECT_EQ(names(g1->Points->Points), (std::vector<std::string>{"P02", "p10"}));
  EXPECT_EQ(names(g1->Points->Get(0)->Measurements), (std::vector<std::string>{"M1", "m2"}));
  EXPECT_EQ(names(g1->Programs->Programs), (std::vector<std::string>{"A", "b"}));
}

TEST_F(ImportTest, AFolderThatCannotBeListedIsAnError) {
  dir.write("plain.txt", "");
  struct Row {
    std::string folder;
    std::string reason;
  };
  for (const Row& r : {Row{dir / "no/such/log", "No such file or directory"}, Row{dir / "no-log-here", "No such file or directory"},
                       Row{dir / "plain.txt", "Not a directory"}}) {
    datalogger.SerialNumber = "kept";
    try {
      ImportFolder(datalogger, r.folder, &sink);
      ADD_FAILURE() << r.folder;
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot read " + r.folder + ": " + r.reason);
    }
    EXPECT_EQ(datalogger.SerialNumber, "kept");  // nothing was loaded or cleared
  }
  EXPECT_EQ(sink.begins, 0);
}

TEST_F(ImportTest, AFolderWithoutADataloggerGivesNoGroups) {
  dir.mkdir("log/G1/meas/P1");
  Import();
  ASSERT_EQ(datalogger.GroupCount(), 1);
  dir.mkdir("empty");
  EXPECT_NO_THROW(ImportFolder(datalogger, dir / "empty", &sink));
  EXPECT_EQ(datalogger.GroupCount(), 0);
  EXPECT_EQ(sink.total, 0);
}

}  // namespace
}  // namespace kyp
