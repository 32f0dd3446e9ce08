// kyp-bench-export: kyp-export --json and --csv of a card of 10,000 measurements into a file,
// against the least work each needs. Writes the datalogger into a temporary folder, then runs,
// alternating, each as a whole process timed from outside on a warm cache:
//   floor  - this program again (--floor): list every folder, open every file the import reads
//            as the import opens it (by path, with its flags, an fstat() of the open file for the
//            type, dates and size the import must check), read it in one read() up to its size
//            cap, close it, statx() every picture by path; then write as many bytes as the
//            export printed into a file in the same folder, 64 KiB at a time;
//   export - kyp-export --json (or --csv) FOLDER with its output sent to a file in that folder.
// Each run starts after a sync(), so that no run pays for writing back the one before.
// Targets: median --json <= 2 x its floor's median, median --csv <= 1.5 x its floor's.
// Exit status 1 when a target is missed, 2 on a wrong call or a failure.
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_lookup.h"
#include "files/paths.h"
#include "files/text.h"
#include "model/tiposdedatos.h"
#include "tools/sample_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kJsonTarget = 2.0;
constexpr double kCsvTarget = 1.5;

// ---- the floor, run as its own process -----------------------------------------------------

std::size_t ReadCap(std::string_view ext) {
  if (kyp::AsciiIEquals(ext, ".spc")) return kyp::kSpectrumHeaderBytes + 2 * 2 * 65535;
  if (kyp::AsciiIEquals(ext, ".vid")) return kyp::kVideoHeaderBytes + 65535;
  for (const std::string_view e : {".mes", ".prg", ".grp", ".txt"})
    if (kyp::AsciiIEquals(ext, e)) return kyp::kMaxSettingsFileBytes;
  return 0;
}

void ReadAll(const std::string& dir, std::vector<char>& buffer) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string full = dir + "/" + e->d_name;
    const std::string_view ext = kyp::ExtensionOf(name);
    if (e->d_type == DT_DIR) {
      ReadAll(full, buffer);
    } else if (kyp::AsciiIEquals(ext, ".jpg")) {
      struct statx sx{};
      ::statx(AT_FDCWD, full.c_str(), 0, STATX_TYPE | STATX_MTIME | STATX_BTIME | STATX_SIZE, &sx);
    } else if (const std::size_t cap = ReadCap(ext); cap > 0) {
      const int fd = ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) continue;
      struct stat st{};
      ::fstat(fd, &st);
      if (::read(fd, buffer.data(), std::min(cap, buffer.size())) < 0) std::perror("read");
      ::close(fd);
    }
  }
  ::closedir(d);
}

int Floor(const char* log, const char* out, const char* bytes_text) {
  std::vector<char> buffer(kyp::kMaxSettingsFileBytes);
  ReadAll(log, buffer);
  std::uint64_t left = std::strtoull(bytes_text, nullptr, 10);
  const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 2;
  std::fill(buffer.begin(), buffer.begin() + (1 << 16), 'x');
  while (left > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, 1 << 16));
    if (::write(fd, buffer.data(), n) != static_cast<ssize_t>(n)) return 2;
    left -= n;
  }
  return ::close(fd) == 0 ? 0 : 2;
}

// ---- timing whole processes ------------------------------------------------------------------

struct TempFolder {
  std::string path;
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// Runs argv with its standard output in out (truncated); the wall time in ms, or a negative
// value when it did not exit with status 0.
double TimedRun(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const auto t = Clock::now();
  pid_t pid = 0;
  const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::uint64_t FileSize(const std::string& path) {
  std::error_code ec;
  const auto n = fs::file_size(path, ec);
  return ec ? 0 : n;
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "kyp-bench-export: %s\n"
               "Usage: kyp-bench-export [--groups N] [--points N] [--measurements N] [--reps N]\n"
               "  defaults: 10 groups x 100 points x 10 measurements, 5 repetitions.\n",
               why);
  return 2;
}

struct Case {
  const char* what;
  std::vector<std::string> args;  // kyp-export's, before FOLDER
  double target;
  std::vector<double> exports, floors;
  std::uint64_t bytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string_view(argv[1]) == "--floor") return Floor(argv[2], argv[3], argv[4]);
  kyp::sample::Options o;
  o.groups = 10;
  o.points_per_group = 100;
  o.measurements_per_point = 10;
  o.programs_per_group = 50;
  o.vary = false;  // every measurement with a two-trace spectrum, a sync line and a picture
  o.spectrum_kind = 2;
  o.spectrum_points = 401;
  o.video_samples = 400;
  o.picture_width = o.picture_height = 16;  // only looked at, never read, by these exports
  int reps = 5;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view a = argv[i];
    if (i + 1 >= argc) return Usage("missing value");
    const int n = std::atoi(argv[i + 1]);
    if (n <= 0) return Usage("counts must be positive");
    if (a == "--groups") o.groups = n;
    else if (a == "--points") o.points_per_group = n;
    else if (a == "--measurements") o.measurements_per_point = n;
    else if (a == "--reps") reps = n;
    else return Usage("unknown option");
  }

  TempFolder folder;
  kyp::sample::Stats st;
  try {
    std::string tmpl = (fs::temp_directory_path() / "kyp-bench-export-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return Usage("cannot make a temporary folder");
    folder.path = tmpl;
    st = kyp::sample::WriteDatalogger(folder.path, o);
    fs::create_directories(folder.path + "/config");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-export: %s\n", e.what());
    return 2;
  }
  const std::string log = folder.path + "/log";
  const std::string out = folder.path + "/out";
  // A configuration folder of its own: the shipped limits, whatever the user keeps.
  ::setenv("XDG_CONFIG_HOME", (folder.path + "/config").c_str(), 1);
  const std::string self = fs::read_symlink("/proc/self/exe").string();

  std::vector<Case> cases = {{"--json", {KYP_EXPORT, "--json"}, kJsonTarget, {}, {}},
                             {"--csv", {KYP_EXPORT, "--csv"}, kCsvTarget, {}, {}}};
  for (Case& c : cases) {
    std::vector<std::string> export_args = c.args;
    export_args.push_back(log);
    // Untimed: warms the caches and gives the size the floor writes.
    if (TimedRun(export_args, out) < 0) {
      std::fprintf(stderr, "kyp-bench-export: kyp-export %s failed\n", c.what);
      return 2;
    }
    c.bytes = FileSize(out);
    const std::vector<std::string> floor_args = {self, "--floor", log, out + "-floor", std::to_string(c.bytes)};
    for (int r = 0; r < reps; ++r) {
      // Untimed: the last run's file on its way to the disk must not slow down the next.
      ::sync();
      const double f = TimedRun(floor_args, "/dev/null");
      ::sync();
      const double e = TimedRun(export_args, out);
      if (f < 0 || e < 0 || FileSize(out) != c.bytes || FileSize(out + "-floor") != c.bytes) {
        std::fprintf(stderr, "kyp-bench-export: a run of %s failed\n", c.what);
        return 2;
      }
      c.floors.push_back(f);
      c.exports.push_back(e);
    }
  }

  bool ok = true;
  std::printf("datalogger   %d groups x %d points x %d measurements (%zu), %zu files, %.1f MiB\n", o.groups,
              o.points_per_group, o.measurements_per_point, st.measurements, st.files,
              static_cast<double>(st.bytes) / (1024.0 * 1024.0));
  std::printf("\n%-10s %12s %12s %12s %10s %8s %10s\n", "whole run", "output", "floor", "export", "ratio", "target",
              "ratio min");
  for (const Case& c : cases) {
    const double ratio = Median(c.exports) / Median(c.floors);
    const double best = *std::min_element(c.exports.begin(), c.exports.end()) /
                        *std::min_element(c.floors.begin(), c.floors.end());
    const bool met = ratio <= c.target;
    ok = ok && met;
    std::printf("%-10s %9.1f MB %9.0f ms %9.0f ms %10.2f %5s %.2f %9.2f %s\n", c.what, static_cast<double>(c.bytes) / 1e6,
                Median(c.floors), Median(c.exports), ratio, "<=", c.target, best, met ? "ok" : "MISSED");
  }
  std::printf("(medians of %d runs each, alternating, warm cache; both write into %s)\n", reps, folder.path.c_str());
  return ok ? 0 : 1;
}
