#pragma once
// A command run by the shell, as a user runs kyp-export, for the tests that check what it prints.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kyp::test {

// The command's exit status (-1 when it did not exit), with its stdout in out.
inline int RunCommand(const std::string& command, std::string& out) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  std::size_t n;
  out.clear();
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The command's stdout, whatever its status.
inline std::string Output(const std::string& command) {
  std::string out;
  RunCommand(command, out);
  return out;
}

// Whether a program of that name is on the PATH.
inline bool HasTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace kyp::test
