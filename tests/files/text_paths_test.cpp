#include <gtest/gtest.h>

#include "files/paths.h"
#include "files/text.h"

namespace kyp {
namespace {

TEST(TextTest, DecodesUtf8AsIsAndOtherBytesAsWindows1252) {
  EXPECT_EQ(DecodeText("Caf\xC3\xA9"), "Caf\xC3\xA9");
  EXPECT_EQ(DecodeText("Caf\xE9"), "Caf\xC3\xA9");                  // é
  EXPECT_EQ(DecodeText("\x80 \x9F \xDF"), "\xE2\x82\xAC \xC5\xB8 \xC3\x9F");  // € Ÿ ß
  EXPECT_EQ(DecodeText("\xC3"), "\xC3\x83");                        // a lone lead byte is not UTF-8
  EXPECT_EQ(DecodeText("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // surrogates are not UTF-8
}

TEST(TextTest, CountsAndCutsCharactersNotBytes) {
  const std::string a23 = [] { std::string s; for (int i = 0; i < 23; ++i) s += "\xC3\xA0"; return s; }();
  EXPECT_EQ(CharCount(a23), 23u);
  EXPECT_EQ(CharCount(a23 + "x"), 24u);
  EXPECT_EQ(TruncateChars(a23 + "xyz", 23), a23);
  EXPECT_EQ(CharCount("\xE0\xE0"), 2u);  // Windows-1252 bytes: one character each
  EXPECT_EQ(TruncateChars("abc", 5), "abc");
}

TEST(TextTest, ComparesIgnoringCaseIncludingLatinLetters) {
  EXPECT_TRUE(EqualsIgnoreCase("Group1", "GROUP1"));
  EXPECT_TRUE(EqualsIgnoreCase("\xC3\x80rea", "\xC3\xA0REA"));  // Àrea / àREA
  EXPECT_TRUE(EqualsIgnoreCase("\xC5\x81\xC3\xB3""d\xC5\xBA", "\xC5\x82\xC3\x93""D\xC5\xB9"));  // Łódź / łÓDŹ
  EXPECT_FALSE(EqualsIgnoreCase("Group1", "Group12"));
  EXPECT_FALSE(EqualsIgnoreCase("a", "b"));
  EXPECT_TRUE(AsciiIContains("XMeAsY", "meas"));
  EXPECT_FALSE(AsciiIContains("mea", "meas"));
}

// The key a set of group names holds: equal keys exactly where the compare finds equal names,
// so that a set rejects the very names the pairwise check would.
TEST(TextTest, IgnoreCaseKeysAreEqualExactlyWhereTheNamesCompareEqual) {
  const std::string names[] = {
      "Group1", "GROUP1", "group12", "\xC3\x80rea", "\xC3\xA0REA", "\xC3\xA0rea",  // Àrea àREA àrea
      "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x82\xC3\x93" "D\xC5\xB9",               // Łódź łÓDŹ
      "\xC5\xB8", "\xC3\xBF",                                                     // Ÿ ÿ
      "\xC4\xB0", "i", "I",                                                        // İ has no lower pair here
      "a\xE9", "A\xE9", "a\xC3\xA9", "A\xC3\x89",                                // not UTF-8, then é É
      "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", "\xE2\x82\xAC", "",             // beyond Latin, empty
  };
  for (const std::string& a : names)
    for (const std::string& b : names)
      EXPECT_EQ(IgnoreCaseKey(a) == IgnoreCaseKey(b), EqualsIgnoreCase(a, b)) << a << " / " << b;
}

TEST(TextTest, UpperCasesAsciiAndLatin1Only) {
  const struct { const char* in; const char* out; } cases[] = {
      {"Satéllite", "SATÉLLITE"},
      {"Terrestre", "TERRESTRE"},
      {"àþÿ", "ÀÞŸ"},
      {"ß÷µ", "ß÷µ"},        // no single upper letter, not a letter
      {"łø", "łØ"},          // beyond Latin-1 kept
      {"a\xE9" "b", "A\xE9" "B"},  // a byte that is not UTF-8 kept
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8Upper(c.in), c.out) << c.in;
}

TEST(PathsTest, TrimsTrailingSeparatorsButKeepsTheRoot) {
  const struct { const char* in; const char* out; } cases[] = {
      {"", ""}, {"/", "/"}, {"///", "/"}, {"/data/", "/data"}, {"/data//", "/data"}, {"data", "data"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimTrailingBackslashes(c.in), c.out) << c.in;
  EXPECT_EQ(JoinPath("/", "log"), "/log");
  EXPECT_EQ(JoinPath("/data", "log"), "/data/log");
}

TEST(PathsTest, SplitsNamesAndExtensionsOnTheLastComponent) {
  const struct { const char* path; const char* last; const char* ext; const char* stem; const char* parent; } cases[] = {
      {"/x/P01.prg", "P01.prg", ".prg", "P01", "/x"},
      {"/x/A.prg.prg", "A.prg.prg", ".prg", "A.prg", "/x"},
      {"/x/data.mes/M1", "M1", "", "M1", "/x/data.mes"},
      {"/x/PROG 12.prg", "PROG 12.prg", ".prg", "PROG 12", "/x"},
      {"/M1.mes", "M1.mes", ".mes", "M1", "/"},
      {"M1.mes", "M1.mes", ".mes", "M1", "."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastComponent(c.path), c.last) << c.path;
    EXPECT_EQ(ExtensionOf(c.path), c.ext) << c.path;
    EXPECT_EQ(FileNameWithoutExtension(c.path), c.stem) << c.path;
    EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
  }
  EXPECT_EQ(LastComponent("/x/"), "/x/");  // nothing after the last separator: the whole path
}

TEST(TextTest, NameOrderIgnoresAsciiCaseThenComparesBytes) {
  struct Row {
    const char* a;
    const char* b;
    bool less;
  };
  for (const Row& r : std::initializer_list<Row>{
           {"P01", "p02", true},     // letters without case first
           {"p01", "P02", true},
           {"P02", "p02", true},     // equal without case: the bytes decide
           {"p02", "P02", false},
           {"P1", "P10", true},      // a prefix comes first
           {"P10", "P2", true},      // no numeric order
           {"_a", "a", true},        // '_' lies below the lower-case letters
           {"Z", "_", false},        // ... and above the upper-case ones compared as lower case
           {"a", "\xC3\xA0", true},  // bytes past ASCII compare as unsigned
           {"same", "same", false},
       }) {
    EXPECT_EQ(NameLess(r.a, r.b), r.less) << r.a << " < " << r.b;
  }
}

}  // namespace
}  // namespace kyp
