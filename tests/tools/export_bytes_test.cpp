// The bytes kyp-export prints for the sample, pinned: the writers may change how they produce
// the text, never the text. Run from the source folder, so that the picture paths do not
// depend on where the tree is checked out, with a configuration folder of its own (the shipped
// limits).
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/tools/run_command.h"

namespace kyp {
namespace {

// FNV-1a, 64 bits: enough to tell any edit of the text.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

TEST(KypExportBytesTest, TheSamplePrintsTheBytesItAlwaysPrinted) {
  const test::TempDir dir;
  const std::string config = dir.mkdir("config");
  const struct {
    const char* args;
    std::size_t size;
    std::uint64_t hash;
  } cases[] = {
      {"--json --no-limits", 488782, 0xbb3fd2d27ba3c8cbull},
      {"--json", 492199, 0x77a918da4657100bull},
      {"--csv", 3066, 0xc9e1ba411dd23f3cull},
      {"--csv --decimal-comma", 3066, 0xa37636a7562c5ebaull},
      {"--csv --no-limits", 2947, 0x3edc451bb3803c8full},
      {"--csv --text", 3526, 0xff0aea84df019e68ull},
      {"--csv --text --decimal-comma", 3526, 0xfd81761751bcf354ull},
  };
  for (const auto& c : cases) {
    std::string out;
    const std::string command = std::string("cd '") + KYP_SOURCE_DIR + "' && XDG_CONFIG_HOME='" + config + "' '" +
                                KYP_EXPORT + "' " + c.args + " examples/log";
    ASSERT_EQ(test::RunCommand(command, out), 0) << c.args;
    EXPECT_EQ(out.size(), c.size) << c.args;
    EXPECT_EQ(Fnv1a(out), c.hash) << c.args;
  }
}

}  // namespace
}  // namespace kyp
