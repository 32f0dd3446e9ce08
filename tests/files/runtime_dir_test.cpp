#include "files/runtime_dir.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;

std::optional<std::string> RuntimeVariable() {
  const char* value = std::getenv("XDG_RUNTIME_DIR");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(PrivateRuntimeDir, MadeOutsideASessionPrivateAndRemovedWithItsContent) {
  test::TempDir tmp;
  for (const std::optional<std::string>& unset : {std::optional<std::string>(), std::optional<std::string>("")}) {
    const ScopedEnv runtime("XDG_RUNTIME_DIR", unset), tmpdir("TMPDIR", tmp.path());
    const mode_t old_mask = ::umask(0277);  // even a mask that would narrow it further
    std::string made;
    {
      const PrivateRuntimeDir dir;
      ::umask(old_mask);
      made = dir.path();
      ASSERT_EQ(fs::path(made).parent_path(), fs::path(tmp.path()));
      EXPECT_EQ(RuntimeVariable(), made);
      struct stat st {};
      ASSERT_EQ(::stat(made.c_str(), &st), 0);
      EXPECT_TRUE(S_ISDIR(st.st_mode));
      EXPECT_EQ(st.st_mode & 07777, 0700u);
      EXPECT_EQ(st.st_uid, ::geteuid());
      tmp.write(fs::path(made).filename().string() + "/sub/left-over", "x");
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(RuntimeVariable(), std::nullopt);
  }
}

TEST(PrivateRuntimeDir, RemovedWhenASignalEndsTheProgram) {
  test::TempDir tmp;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt), tmpdir("TMPDIR", tmp.path());
  for (int signal_number : {SIGINT, SIGTERM}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const PrivateRuntimeDir dir;
      ::raise(dir.path().empty() ? SIGKILL : signal_number);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_TRUE(fs::is_empty(tmp.path())) << fs::directory_iterator(tmp.path())->path();
  }
}

TEST(PrivateRuntimeDir, ASessionsFolderIsLeftAlone) {
  test::TempDir session;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", session.path());
  {
    const PrivateRuntimeDir dir;
    EXPECT_EQ(dir.path(), "");
  }
  EXPECT_EQ(RuntimeVariable(), session.path());
  EXPECT_TRUE(fs::is_directory(session.path()));
}

TEST(PrivateRuntimeDir, ARelativeTmpdirGivesTmp) {
  const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt), tmpdir("TMPDIR", "relative");
  const PrivateRuntimeDir dir;
  EXPECT_EQ(dir.path().rfind("/tmp/kyp-runtime-", 0), 0u) << dir.path();
}

}  // namespace
}  // namespace kyp
