#include "files/structuradir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

using Names = std::multiset<std::string>;

Names NamesOf(const TStructuradir& node) {
  Names names;
  for (const auto& e : node.Entries) names.insert(std::string(EntryName(e)) + (e.Child ? "/" : ""));
  return names;
}

const TStructuradir* Child(const TStructuradir& node, std::string_view name) {
  for (const auto& e : node.Entries)
    if (e.Child && EntryName(e) == name) return e.Child.get();
  return nullptr;
}

class ScanTest : public ::testing::Test {
 protected:
  test::TempDir dir;
};

TEST(IsDataloggerFileTest, KeepsTheSevenKindsIgnoringCase) {
  for (const char* yes : {"a.mes", "a.MES", "b.Spc", "c.vid", "d.JPG", "e.grp", "f.prg", "g.txt", "/x.bak/h.txt", "A.b.mes"})
    EXPECT_TRUE(IsDataloggerFile(yes)) << yes;
  for (const char* no : {"d.mesx", "e", "/x.mes/e", "f.bak", "mes", ".", "a.jpeg", "a.me"})
    EXPECT_FALSE(IsDataloggerFile(no)) << no;
}

TEST_F(ScanTest, KeepsFoldersAndDataloggerFilesWithTheirFullPaths) {
  for (const char* f : {"log/a.MES", "log/b.Spc", "log/c.txt", "log/d.mesx", "log/e"}) dir.write(f, "");
  dir.mkdir("log/sub");
  ASSERT_EQ(::mkfifo((dir / "log/fifo.mes").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/null", (dir / "log/dev.mes").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "log/gone").c_str(), (dir / "log/dangling.mes").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "log/c.txt").c_str(), (dir / "log/link.txt").c_str()), 0);

  const auto root = ScanDatalogger(dir / "log");
  EXPECT_EQ(root->ParentPath, dir / "log");
  EXPECT_EQ(NamesOf(*root), (Names{"a.MES", "b.Spc", "c.txt", "link.txt", "sub/"}));
  for (const auto& e : root->Entries) {
    EXPECT_EQ(e.Path, dir / ("log/" + std::string(EntryName(e))));
    if (e.Child) {
      EXPECT_EQ(e.Child->ParentPath, dir / "log");
    }
  }
}

TEST_F(ScanTest, SortsEachFolderByName) {
  // Created out of order: the file system's own listing order must not show through.
  for (const char* f : {"log/G1/meas/P10/b.MES", "log/G1/meas/p02/a.mes", "log/G1/meas/P01/a.mes",
                        "log/G1/meas/P02/a.mes", "log/G1/meas/_x/a.mes", "log/G1/meas/P01/M2.mes",
                        "log/G1/meas/P01/m1.spc", "log/G1/meas/P01/M1.mes"})
    dir.write(f, "");
  const auto root = ScanDatalogger(dir / "log");
  const TStructuradir* meas = Child(*Child(*root, "G1"), "meas");
  ASSERT_NE(meas, nullptr);
  std::vector<std::string> points;
  for (const auto& e : meas->Entries) points.emplace_back(EntryName(e));
  EXPECT_EQ(points, (std::vector<std::string>{"_x", "P01", "P02", "p02", "P10"}));
  std::vector<std::string> files;
  for (const auto& e : Child(*meas, "P01")->Entries) files.emplace_back(EntryName(e));
  EXPECT_EQ(files, (std::vector<std::string>{"a.mes", "M1.mes", "m1.spc", "M2.mes"}));
}

TEST_F(ScanTest, FindsTheLogFolder) {
  dir.mkdir("data/LOG/G1/meas");
  dir.mkdir("blog/x/G2/meas");
  dir.mkdir("up/LOG/log/G3/meas");
  dir.mkdir("logan/card/log/G4/meas");
  dir.mkdir("catalogo/G5/meas");
  dir.mkdir("card/log/G6/meas");
  dir.mkdir("own/log/G7/meas");
  dir.write("file/Log", "");

  // The entry named log in any case, as stored on disk.
  EXPECT_EQ(FindLogFolder(dir / "data"), dir / "data/LOG");
  EXPECT_EQ(FindLogFolder(dir / "data//"), dir / "data/LOG");
  EXPECT_EQ(FindLogFolder(dir / "file"), dir / "file/Log");  // a plain file matches too
  EXPECT_EQ(FindLogFolder(dir / "blog"), "");
  EXPECT_EQ(FindLogFolder(dir / "missing"), "");

  // Only the chosen folder's own name counts, never "log" elsewhere in its path.
  const struct {
    std::string picked, folder;  // folder empty: no datalogger
    const char* group;
  } cases[] = {
      {dir / "own/log", dir / "own/log", "G7"},
      {dir / "own/log/", dir / "own/log", "G7"},
      {dir / "data/LOG", dir / "data/LOG", "G1"},                 // FAT cards show LOG
      {dir / "up/LOG", dir / "up/LOG", "log"},                    // itself named so: its log is a group
      {dir / "card", dir / "card/log", "G6"},
      {dir / "data", dir / "data/LOG", "G1"},
      {dir / "data/", dir / "data/LOG", "G1"},
      {dir / "logan/card", dir / "logan/card/log", "G4"},         // "log" higher up in the path
      {dir / "blog/x", "", nullptr},                              // nor inside a word: nothing
      {dir / "blog", "", nullptr},
      {dir / "catalogo", "", nullptr},
  };
  for (const auto& c : cases) {
    const auto root = ScanDatalogger(c.picked);
    EXPECT_EQ(root->ParentPath, c.folder) << c.picked;
    if (c.group == nullptr) {
      EXPECT_TRUE(root->Entries.empty()) << c.picked;
    } else {
      EXPECT_EQ(NamesOf(*root), Names{std::string(c.group) + "/"}) << c.picked;
    }
  }
}

TEST_F(ScanTest, FindsTheLogFolderOfTheCurrentFolderForAnEmptyPath) {
  dir.mkdir("here/log/G1/meas");
  char old[4096];
  ASSERT_NE(::getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(::chdir((dir / "here").c_str()), 0);
  const std::string found = FindLogFolder("");
  const auto root = ScanDatalogger("");
  ASSERT_EQ(::chdir(old), 0);
  EXPECT_EQ(found, "./log");
  EXPECT_EQ(NamesOf(*root), (Names{"G1/"}));
}

TEST_F(ScanTest, PrunesTopLevelFoldersWithoutMeas) {
  dir.write("log/G1/G1.grp", "");
  dir.mkdir("log/G2/meas");
  dir.write("log/G3/meas_notes.txt", "");
  dir.mkdir("log/G4/sub/meas");  // only the group's own entries count
  dir.mkdir("log/G5/MEAS");      // any letter case, as a FAT card may show it
  dir.write("log/x.txt", "");
  dir.write("log/G6/a.txt", "");
  dir.write("log/G6/b.txt", "");
  dir.mkdir("log/G6/xmeas");  // "/meas" must start the name
  auto root = ScanDatalogger(dir / "log");
  PruneGroupFolders(*root);
  EXPECT_EQ(NamesOf(*root), (Names{"G2/", "G3/", "G5/", "x.txt"}));
  const TStructuradir* g2 = Child(*root, "G2");
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(NamesOf(*g2), (Names{"meas/"}));
}

TEST_F(ScanTest, PruningIgnoresMeasAboveTheGroupFolder) {
  dir.write("measurements/log/G1/G1.grp", "");
  dir.mkdir("measurements/log/G2/meas");
  auto root = ScanDatalogger(dir / "measurements/log");
  PruneGroupFolders(*root);
  EXPECT_EQ(NamesOf(*root), (Names{"G2/"}));
}

TEST(CountEntriesTest, CountsEveryEntryOfTheTreeButNotTheRoot) {
  TStructuradir root;
  auto g1 = std::make_unique<TStructuradir>();
  auto sub = std::make_unique<TStructuradir>();
  for (int i = 0; i < 4; ++i) sub->Entries.push_back({"f" + std::to_string(i), nullptr});
  g1->Entries.push_back({"a", nullptr});
  g1->Entries.push_back({"b", nullptr});
  g1->Entries.push_back({"sub", std::move(sub)});
  root.Entries.push_back({"G1", std::move(g1)});
  root.Entries.push_back({"x.txt", nullptr});
  EXPECT_EQ(CountEntries(&root), 2 + 3 + 4);
  EXPECT_EQ(CountEntries(nullptr), 0);
  EXPECT_EQ(CountEntries(root.Entries[1].Child.get()), 0);
}

TEST_F(ScanTest, ListsEachFolderOnceSoLinkCyclesEnd) {
  dir.write("log/G1/meas/P1/M1.mes", "");
  ASSERT_EQ(::symlink("..", (dir / "log/G1/meas/P1/up").c_str()), 0);         // -> meas: a cycle
  ASSERT_EQ(::symlink(dir.path().c_str(), (dir / "log/G1/top").c_str()), 0);  // -> above log
  ASSERT_EQ(::symlink("../G1", (dir / "log/G1/again").c_str()), 0);           // -> G1 itself
  ASSERT_EQ(::symlink(".", (dir / "log/self").c_str()), 0);                   // -> log, the root

  const auto root = ScanDatalogger(dir / "log");
  EXPECT_EQ(NamesOf(*root), (Names{"G1/"}));
  const TStructuradir* g1 = Child(*root, "G1");
  ASSERT_NE(g1, nullptr);
  // top leaves the scanned folder: not followed.
  EXPECT_EQ(NamesOf(*g1), (Names{"meas/"}));
  const TStructuradir* p1 = Child(*Child(*g1, "meas"), "P1");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(NamesOf(*p1), (Names{"M1.mes"}));
  EXPECT_EQ(CountEntries(root.get()), 4);
}

TEST_F(ScanTest, SecondLinkToAFolderIsLeftOut) {
  dir.write("log/G1/meas/P1/M1.mes", "");
  dir.mkdir("log/G2");
  ASSERT_EQ(::symlink("../G1/meas", (dir / "log/G2/meas").c_str()), 0);
  const auto root = ScanDatalogger(dir / "log");
  // Listings are sorted and scanned depth first: G1/meas is reached first and gets the content.
  const TStructuradir* g1 = Child(*root, "G1");
  const TStructuradir* g2 = Child(*root, "G2");
  ASSERT_NE(g1, nullptr);
  ASSERT_NE(g2, nullptr);
  const TStructuradir* meas = Child(*g1, "meas");
  ASSERT_NE(meas, nullptr);
  EXPECT_EQ(NamesOf(*meas), (Names{"P1/"}));
  EXPECT_EQ(NamesOf(*g2), Names{});
  EXPECT_EQ(CountEntries(root.get()), 2 + 1 + 1 + 1);
}

TEST_F(ScanTest, MissingFolderGivesNoEntries) {
  TStructuradir node;
  ScanFolder(dir / "missing", "*.*", node);
  EXPECT_TRUE(node.Entries.empty());
  EXPECT_TRUE(ScanDatalogger(dir / "missing")->Entries.empty());
}

}  // namespace
}  // namespace kyp
