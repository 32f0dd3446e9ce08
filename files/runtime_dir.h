#pragma once
// Outside a login session (cron, CI, ssh) XDG_RUNTIME_DIR is unset, and Qt says so on stderr
// each time it wants the folder. A program that starts Qt there gets a private one instead.
#include <string>

namespace kyp {

// The folder's name below the temporary folder; the Xs become a unique suffix.
inline constexpr const char* kRuntimeDirTemplate = "kyp-runtime-XXXXXX";

// When XDG_RUNTIME_DIR is unset or empty, creates a folder of mode 0700 under $TMPDIR (when
// absolute, else /tmp) and sets the variable to it; the destructor removes the folder with
// everything in it and unsets the variable. A program ended first by SIGHUP, SIGINT, SIGPIPE or
// SIGTERM (where it had no other handler) removes the folder, if empty, before the signal takes
// its course. A session's own folder is left as it is. One at a time: make it before Qt starts
// and let it outlive the application object.
class PrivateRuntimeDir {
 public:
  PrivateRuntimeDir();
  ~PrivateRuntimeDir();
  PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
  PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

  // The folder made; empty when the session had one, or when none could be made (Qt then
  // falls back to its default and says so).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kyp
