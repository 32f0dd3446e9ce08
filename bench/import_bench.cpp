// kyp-bench-import: how close the import comes to the least file-system work it needs, and how
// much memory the loaded model holds. Writes a large synthetic datalogger into a temporary
// folder, then times, on a warm cache and alternating:
//   floor  - list every folder and open, read and close every file the import reads
//            (.mes .spc .vid .prg .grp .txt); the .jpg files are only stat()ed, as the import
//            only checks that they are there;
//   import - kyp::ImportFolder into a fresh Tdatalogger (scan, prune, count, load).
// Targets: median import <= 1.5 x median floor; heap held by the model after the import (and the
// peak during it) <= 2 x the bytes of the .spc and .vid files + 1 MiB; heap held after importing
// 300 measurements whose headers claim samples their files lack <= 2 x the bytes read + 1 MiB.
// Exit status 1 when a target is missed, 2 on a wrong call or a failure.
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/paths.h"
#include "files/text.h"
#include "model/import.h"
#include "model/tipos.h"
#include "tools/sample_writer.h"

// ---- heap accounting --------------------------------------------------------------------------
// Every allocation of the program passes here; the counters move only while g_counting is set,
// so the timed runs pay one predictable branch.

namespace {
bool g_counting = false;
long long g_live = 0;
long long g_peak = 0;

void* Counted(void* p) {
  if (p != nullptr && g_counting) {
    g_live += static_cast<long long>(malloc_usable_size(p));
    g_peak = std::max(g_peak, g_live);
  }
  return p;
}

void Uncount(void* p) {
  if (p != nullptr && g_counting) g_live -= static_cast<long long>(malloc_usable_size(p));
}

void* Allocate(std::size_t n) {
  void* p = Counted(std::malloc(n == 0 ? 1 : n));
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
  const std::size_t align = std::max(static_cast<std::size_t>(a), sizeof(void*));
  const std::size_t size = (std::max<std::size_t>(n, 1) + align - 1) / align * align;
  void* p = Counted(std::aligned_alloc(align, size));
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void Release(void* p) noexcept {
  Uncount(p);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try { return Allocate(n); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try { return Allocate(n); } catch (...) { return nullptr; }
}
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTimeTarget = 1.5;
constexpr long long kMemoryBase = 1 << 20;

struct FloorCount {
  std::size_t folders = 0;
  std::size_t files_read = 0;
  std::size_t files_stated = 0;
  std::uint64_t bytes = 0;
};

bool IsDataFile(std::string_view ext) {
  for (const std::string_view e : {".mes", ".spc", ".vid", ".prg", ".grp", ".txt"})
    if (kyp::AsciiIEquals(ext, e)) return true;
  return false;
}

// The system work of the import and nothing else: one listing per folder, one open, read and
// close per data file, one stat per picture.
void FloorWalk(const std::string& dir, std::vector<char>& buffer, FloorCount& count) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  ++count.folders;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string full = dir + "/" + e->d_name;
    if (e->d_type == DT_DIR) {
      FloorWalk(full, buffer, count);
    } else if (kyp::AsciiIEquals(kyp::ExtensionOf(name), ".jpg")) {
      struct stat st{};
      if (::stat(full.c_str(), &st) == 0) ++count.files_stated;
    } else if (IsDataFile(kyp::ExtensionOf(name))) {
      const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      ssize_t n = 0;
      // A short read of a regular file means its end: one read() per small file.
      while ((n = ::read(fd, buffer.data(), buffer.size())) == static_cast<ssize_t>(buffer.size())) count.bytes += static_cast<std::uint64_t>(n);
      if (n > 0) count.bytes += static_cast<std::uint64_t>(n);
      ::close(fd);
      ++count.files_read;
    }
  }
  ::closedir(d);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "kyp-bench-import: %s\n"
               "Usage: kyp-bench-import [--groups N] [--points N] [--measurements N] [--programs N]\n"
               "                        [--reps N] [--tree DIR]\n"
               "  defaults: 20 groups x 50 points x 10 measurements, 50 programs per group, 7 repetitions;\n"
               "  --tree DIR writes the datalogger to DIR/log and keeps it (DIR/log must not exist),\n"
               "  otherwise it goes to a temporary folder that is removed at the end.\n",
               why);
  return 2;
}

struct TempFolder {
  std::string path;
  bool keep = false;
  ~TempFolder() {
    std::error_code ec;
    if (!keep && !path.empty()) fs::remove_all(path, ec);
  }
};

void WriteBytes(const fs::path& path, std::string_view bytes, std::uint64_t& total) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  total += bytes.size();
}

constexpr int kShortPoints = 10, kShortPerPoint = 30;
constexpr int kShortMeasurements = kShortPoints * kShortPerPoint;

// 300 measurements whose 16-byte .spc and 8-byte .vid headers claim 65535 samples that are not
// there, as a damaged card can hold. Returns the bytes written.
std::uint64_t WriteShortFilesTree(const std::string& log) {
  static constexpr char kSpectrum[16] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '\xFF', '\xFF', 0, 0};
  static constexpr char kVideo[8] = {0, 0, 0, 0, 0, 0, '\xFF', '\xFF'};
  std::uint64_t total = 0;
  for (int p = 0; p < kShortPoints; ++p) {
    for (int m = 0; m < kShortPerPoint; ++m) {
      const fs::path base = fs::path(log) / "G1" / "meas" / ("P" + std::to_string(p)) / ("M" + std::to_string(m));
      WriteBytes(base.string() + ".mes", "[Main]\r\nCarrierMode=0\r\n", total);
      WriteBytes(base.string() + ".spc", std::string_view(kSpectrum, sizeof kSpectrum), total);
      WriteBytes(base.string() + ".vid", std::string_view(kVideo, sizeof kVideo), total);
    }
  }
  return total;
}

int MeasurementCount(const kyp::Tdatalogger& d) {
  int n = 0;
  for (const auto& g : d.Groups) n += g->Points->TotalMeasurementCount();
  return n;
}

struct ModelUse {
  long long held = 0;  // heap the loaded model holds
  long long peak = 0;  // highest heap during the import
  int measurements = 0;
};

// What a fresh model of log holds once loaded, and the highest point during the import.
ModelUse ModelHeap(const std::string& log) {
  auto d = std::make_unique<kyp::Tdatalogger>();
  g_live = g_peak = 0;
  g_counting = true;
  kyp::ImportFolder(*d, log);
  ModelUse use{g_live, g_peak, 0};
  g_counting = false;
  use.measurements = MeasurementCount(*d);
  return use;
}

}  // namespace

int main(int argc, char** argv) {
  kyp::sample::Options o;
  o.groups = 20;
  o.points_per_group = 50;
  o.measurements_per_point = 10;
  o.programs_per_group = 50;
  o.vary = false;  // every measurement with a two-trace spectrum, a sync line and a picture
  o.spectrum_kind = 2;
  o.spectrum_points = 401;
  o.video_samples = 400;
  o.picture_width = o.picture_height = 16;
  int reps = 7;
  TempFolder folder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i + 1 >= argc) return Usage("missing value");
    const char* v = argv[++i];
    if (a == "--tree") {
      folder.path = v;
      folder.keep = true;
      continue;
    }
    const int n = std::atoi(v);
    if (n <= 0) return Usage("counts must be positive");
    if (a == "--groups") o.groups = n;
    else if (a == "--points") o.points_per_group = n;
    else if (a == "--measurements") o.measurements_per_point = n;
    else if (a == "--programs") o.programs_per_group = n;
    else if (a == "--reps") reps = n;
    else return Usage("unknown option");
  }

  kyp::sample::Stats st;
  try {
    if (folder.path.empty()) {
      std::string tmpl = (fs::temp_directory_path() / "kyp-bench-XXXXXX").string();
      if (::mkdtemp(tmpl.data()) == nullptr) return Usage("cannot make a temporary folder");
      folder.path = tmpl;
    }
    const auto t0 = Clock::now();
    st = kyp::sample::WriteDatalogger(folder.path, o);
    std::printf("wrote the datalogger in %.1f s: %s/log\n", Ms(Clock::now() - t0) / 1000.0, folder.path.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-import: %s\n", e.what());
    return 2;
  }
  const std::string log = folder.path + "/log";

  std::vector<char> buffer(64 * 1024);
  FloorCount floor_count;
  auto floor = [&] {
    FloorCount c;
    const auto t = Clock::now();
    FloorWalk(log, buffer, c);
    const double ms = Ms(Clock::now() - t);
    floor_count = c;
    return ms;
  };
  int groups_loaded = 0, measurements_loaded = 0;
  auto import = [&] {
    auto d = std::make_unique<kyp::Tdatalogger>();
    const auto t = Clock::now();
    kyp::ImportFolder(*d, log);
    const double ms = Ms(Clock::now() - t);
    groups_loaded = d->GroupCount();
    measurements_loaded = MeasurementCount(*d);
    return ms;  // the model is destroyed outside the timed part
  };

  std::vector<double> floors, imports;
  try {
    floor();  // warm the caches, untimed
    import();
    for (int r = 0; r < reps; ++r) {
      floors.push_back(floor());
      imports.push_back(import());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-import: the import failed: %s\n", e.what());
    return 2;
  }
  if (groups_loaded != o.groups || measurements_loaded != static_cast<int>(st.measurements)) {
    std::fprintf(stderr, "kyp-bench-import: loaded %d groups and %d measurements, expected %d and %zu\n", groups_loaded,
                 measurements_loaded, o.groups, st.measurements);
    return 2;
  }

  const ModelUse use = ModelHeap(log);
  const long long held = use.held, peak = use.peak;

  // Short files: the model follows the bytes read, whatever the headers claim.
  TempFolder short_folder;
  std::uint64_t short_bytes = 0;
  ModelUse short_use;
  try {
    std::string tmpl = (fs::temp_directory_path() / "kyp-bench-short-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return Usage("cannot make a temporary folder");
    short_folder.path = tmpl;
    short_bytes = WriteShortFilesTree(short_folder.path + "/log");
    short_use = ModelHeap(short_folder.path + "/log");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-import: the short-files tree failed: %s\n", e.what());
    return 2;
  }
  // An empty model would pass the memory target without showing anything.
  if (short_use.measurements != kShortMeasurements) {
    std::fprintf(stderr, "kyp-bench-import: loaded %d measurements of the short-files tree, expected %d\n",
                 short_use.measurements, kShortMeasurements);
    return 2;
  }
  const long long short_held = short_use.held;

  const double floor_med = Median(floors), import_med = Median(imports);
  const double floor_min = *std::min_element(floors.begin(), floors.end());
  const double import_min = *std::min_element(imports.begin(), imports.end());
  const double ratio_med = import_med / floor_med, ratio_min = import_min / floor_min;
  const long long data_bytes = static_cast<long long>(st.spectrum_bytes + st.sync_line_bytes);
  const long long limit = 2 * data_bytes + kMemoryBase;
  const bool time_ok = ratio_med <= kTimeTarget;
  const bool held_ok = held <= limit, peak_ok = peak <= limit;
  const long long short_limit = 2 * static_cast<long long>(short_bytes) + kMemoryBase;
  const bool short_ok = short_held <= short_limit;
  auto mib = [](long long b) { return static_cast<double>(b) / (1024.0 * 1024.0); };

  std::printf("\n");
  std::printf("datalogger        %d groups x %d points x %d measurements, %d programs per group\n", o.groups,
              o.points_per_group, o.measurements_per_point, o.programs_per_group);
  std::printf("files             %zu in %zu folders, %.1f MiB; .spc + .vid %.1f MiB\n", st.files, st.folders,
              mib(static_cast<long long>(st.bytes)), mib(data_bytes));
  std::printf("floor work        %zu folders listed, %zu files read (%.1f MiB), %zu pictures stat()ed\n",
              floor_count.folders, floor_count.files_read, mib(static_cast<long long>(floor_count.bytes)),
              floor_count.files_stated);
  std::printf("\n%-26s %10s %10s %10s\n", "time, warm cache", "median", "min", "target");
  std::printf("%-26s %8.1f ms %7.1f ms\n", "floor", floor_med, floor_min);
  std::printf("%-26s %8.1f ms %7.1f ms\n", "import", import_med, import_min);
  std::printf("%-26s %10.2f %10.2f %9s %s\n", "import / floor", ratio_med, ratio_min, "<= 1.50", time_ok ? "ok" : "MISSED");
  std::printf("%-26s %8.1f us\n", "import per measurement", import_med * 1000.0 / static_cast<double>(st.measurements));
  std::printf("\n%-26s %10s %10s\n", "heap", "MiB", "limit");
  std::printf("%-26s %10.1f %10.1f %s\n", "held after the import", mib(held), mib(limit), held_ok ? "ok" : "MISSED");
  std::printf("%-26s %10.1f %10.1f %s\n", "peak during the import", mib(peak), mib(limit), peak_ok ? "ok" : "MISSED");
  std::printf("%-26s %10.0f bytes\n", "held per measurement", static_cast<double>(held) / static_cast<double>(st.measurements));
  std::printf("(limit = 2 x .spc + .vid bytes + 1 MiB; %d repetitions each, alternating)\n", reps);
  std::printf("\n%-26s %10s %10s\n", "short files (300 x 65535 claimed)", "KiB", "limit");
  std::printf("%-26s %10.1f %10.1f %s\n", "held after the import", static_cast<double>(short_held) / 1024.0,
              static_cast<double>(short_limit) / 1024.0, short_ok ? "ok" : "MISSED");
  std::printf("(limit = 2 x the %llu bytes read + 1 MiB)\n", static_cast<unsigned long long>(short_bytes));
  return time_ok && held_ok && peak_ok && short_ok ? 0 : 1;
}
