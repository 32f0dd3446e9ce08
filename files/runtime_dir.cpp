#include "files/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/paths.h"

namespace kyp {

namespace {

constexpr const char* kVariable = "XDG_RUNTIME_DIR";

// The signals that end a program run from a terminal or a job (Ctrl-C, kill, a closed
// terminal or pipe); the folder is removed before the signal ends the program as it would have.
constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// The folder for the handler, which may only make async-signal-safe calls.
char g_folder[4096];

extern "C" void RemoveAndEnd(int signal_number) {
  // Empty unless something wrote there: rmdir is what the handler may do.
  ::rmdir(g_folder);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Only where nothing else was set: an ignored signal stays ignored.
void Catch(bool on) {
  for (int signal_number : kEndingSignals) {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) != 0) continue;
    const auto wanted = on ? SIG_DFL : RemoveAndEnd;
    if (current.sa_handler != wanted) continue;
    struct sigaction next {};
    next.sa_handler = on ? RemoveAndEnd : SIG_DFL;
    sigemptyset(&next.sa_mask);
    ::sigaction(signal_number, &next, nullptr);
  }
}

}  // namespace

PrivateRuntimeDir::PrivateRuntimeDir() {
  const char* session = std::getenv(kVariable);
  if (session != nullptr && session[0] != '\0') return;
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = JoinPath(tmp != nullptr && tmp[0] == kPathSeparator ? tmp : "/tmp", kRuntimeDirTemplate);
  if (folder.size() >= sizeof g_folder || ::mkdtemp(folder.data()) == nullptr) return;
  // Qt refuses a runtime folder of any other mode; mkdtemp's is narrowed by the umask.
  ::chmod(folder.c_str(), S_IRWXU);
  path_ = folder;
  ::setenv(kVariable, path_.c_str(), 1);
  std::memcpy(g_folder, path_.c_str(), path_.size() + 1);
  Catch(true);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
  if (path_.empty()) return;
  Catch(false);
  ::unsetenv(kVariable);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kyp
