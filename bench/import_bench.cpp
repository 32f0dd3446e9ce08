// kyp-bench-import: how close the import comes to the least file-system work it needs, how
// much memory the loaded model holds, and how its time grows with the size of a folder. Writes
// a large synthetic datalogger into a temporary folder, then times, on a warm cache and
// alternating:
//   floor  - list every folder and open, read and close every file the import reads
//            (.mes .spc .vid .prg .grp .txt), opened as the import opens them: by path, with its
//            flags, an fstat() of the open file (a file counts only when it is a regular file
//            of a DOS date, which the import must check; the size comes with it), then one read
//            of up to its size cap; the .jpg files are only statx()ed by path, as the import
//            only checks that they are there;
//   floor without fstat - the same less the fstat() (printed, not a target);
//   import - kyp::ImportFolder into a fresh Tdatalogger (scan, prune, count, load).
// Then the two shapes that once made it quadratic, each at two sizes ten times apart: one point
// folder with N measurements, and N group folders of one measurement each.
// Targets: median import <= 1.25 x median floor; heap held by the model after the import (and
// the peak during it) <= 2 x the bytes of the .spc and .vid files + 1 MiB; heap held after
// importing 300 measurements whose headers claim samples their files lack <= 2 x the bytes read
// + 1 MiB; ten times the measurements or groups <= 11 x the time.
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

#include "files/file_lookup.h"
#include "files/paths.h"
#include "files/text.h"
#include "model/import.h"
#include "model/tipos.h"
#include "model/tiposdedatos.h"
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

constexpr double kTimeTarget = 1.25;
constexpr double kGrowthTarget = 11.0;
constexpr long long kMemoryBase = 1 << 20;

struct FloorCount {
  std::size_t folders = 0;
  std::size_t files_read = 0;
  std::size_t files_stated = 0;
  std::uint64_t bytes = 0;
};

// The size caps of the import's readers: a settings file, a spectrum, a sync line.
std::size_t ReadCap(std::string_view ext) {
  if (kyp::AsciiIEquals(ext, ".spc")) return kyp::kSpectrumHeaderBytes + 2 * 2 * 65535;
  if (kyp::AsciiIEquals(ext, ".vid")) return kyp::kVideoHeaderBytes + 65535;
  for (const std::string_view e : {".mes", ".prg", ".grp", ".txt"})
    if (kyp::AsciiIEquals(ext, e)) return kyp::kMaxSettingsFileBytes;
  return 0;
}

// The import's way of looking at a picture and at an open file.
constexpr unsigned kStatxMask = STATX_TYPE | STATX_MTIME | STATX_BTIME | STATX_SIZE;

// The system work of the import and nothing else: one listing per folder, one open, read and
// close per data file, one statx per picture; with stat_open_files, one fstat per open file too
// (as the import opens a file).
void FloorWalk(const std::string& dir, std::vector<char>& buffer, bool stat_open_files, FloorCount& count) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  ++count.folders;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string full = dir + "/" + e->d_name;
    const std::string_view ext = kyp::ExtensionOf(name);
    struct statx sx{};
    if (e->d_type == DT_DIR) {
      FloorWalk(full, buffer, stat_open_files, count);
    } else if (kyp::AsciiIEquals(ext, ".jpg")) {
      if (::statx(AT_FDCWD, full.c_str(), 0, kStatxMask, &sx) == 0) ++count.files_stated;
    } else if (const std::size_t cap = ReadCap(ext); cap > 0) {
      const int fd = ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) continue;
      if (stat_open_files) {
        struct stat st{};
        ::fstat(fd, &st);
      }
      // A short read of a regular file means its end: one read() per file below its cap.
      const ssize_t n = ::read(fd, buffer.data(), std::min(cap, buffer.size()));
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
               "                        [--reps N] [--tree DIR] [--growth N]\n"
               "  defaults: 20 groups x 50 points x 10 measurements, 50 programs per group, 7 repetitions;\n"
               "  --tree DIR writes the datalogger to DIR/log and keeps it (DIR/log must not exist),\n"
               "  otherwise it goes to a temporary folder that is removed at the end;\n"
               "  --growth N: the growth cases with N and 10 N measurements in one point folder, N/10\n"
               "  and N groups (default 10000; 0 leaves them out).\n",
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

// ---- growth -----------------------------------------------------------------------------------

// The median of reps imports of log after an untimed one; the model is destroyed untimed.
double MedianImport(const std::string& log, int reps, int& groups, int& measurements) {
  std::vector<double> times;
  for (int r = 0; r <= reps; ++r) {
    auto d = std::make_unique<kyp::Tdatalogger>();
    const auto t = Clock::now();
    kyp::ImportFolder(*d, log);
    if (r > 0) times.push_back(Ms(Clock::now() - t));
    groups = d->GroupCount();
    measurements = MeasurementCount(*d);
  }
  return Median(times);
}

struct GrowthCase {
  const char* what;
  int small = 0;           // measurements, or groups
  double small_ms = 0, large_ms = 0;
  bool ok = false;
};

// Small companions (they cost the same to find whatever their size): a spectrum of 11 points,
// a sync line of 40 samples, a 16 x 16 picture, one program per group.
kyp::sample::Options GrowthOptions(int groups, int measurements_per_point) {
  kyp::sample::Options o;
  o.groups = groups;
  o.points_per_group = 1;
  o.measurements_per_point = measurements_per_point;
  o.programs_per_group = 1;
  o.vary = false;
  o.spectrum_points = 11;
  o.video_samples = 40;
  o.picture_width = o.picture_height = 16;
  return o;
}

// Writes and imports the case at count and at 10 x count (one tree at a time, each removed
// after), checking that everything loads. Throws std::runtime_error on a failure.
GrowthCase MeasureGrowth(const char* what, int count, bool groups, int reps) {
  GrowthCase c{what, count};
  for (const int n : {count, 10 * count}) {
    TempFolder folder;
    std::string tmpl = (fs::temp_directory_path() / "kyp-bench-growth-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder.path = tmpl;
    const kyp::sample::Stats st = kyp::sample::WriteDatalogger(folder.path, groups ? GrowthOptions(n, 1) : GrowthOptions(1, n));
    int groups_loaded = 0, measurements_loaded = 0;
    const double ms = MedianImport(folder.path + "/log", reps, groups_loaded, measurements_loaded);
    if (groups_loaded != (groups ? n : 1) || measurements_loaded != static_cast<int>(st.measurements))
      throw std::runtime_error(std::string(what) + ": loaded " + std::to_string(groups_loaded) + " groups and " +
                               std::to_string(measurements_loaded) + " measurements of " + std::to_string(n));
    (n == count ? c.small_ms : c.large_ms) = ms;
  }
  c.ok = c.large_ms <= kGrowthTarget * c.small_ms;
  return c;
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
  int growth = 10000;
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
    if (a == "--growth" && (n >= 10 || std::string_view(v) == "0")) {
      growth = n;
      continue;
    }
    if (n <= 0) return Usage("counts must be positive, --growth 0 or at least 10");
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

  std::vector<char> buffer(kyp::kMaxSettingsFileBytes);  // the largest cap: one read per file
  FloorCount floor_count;
  auto floor = [&](bool stat_open_files) {
    FloorCount c;
    const auto t = Clock::now();
    FloorWalk(log, buffer, stat_open_files, c);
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

  std::vector<double> floors, stat_floors, imports;
  try {
    floor(false);  // warm the caches, untimed
    import();
    for (int r = 0; r < reps; ++r) {
      floors.push_back(floor(false));
      imports.push_back(import());
      stat_floors.push_back(floor(true));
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

  // The growth cases, after the rest so that their trees do not crowd the caches of the first.
  std::vector<GrowthCase> growths;
  if (growth > 0) {
    try {
      growths.push_back(MeasureGrowth("measurements in one point folder", growth, false, 3));
      growths.push_back(MeasureGrowth("group folders", growth / 10, true, 3));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kyp-bench-import: the growth cases failed: %s\n", e.what());
      return 2;
    }
  }

  // The floor of the target opens files as the import does, fstat() included.
  const double floor_med = Median(stat_floors), import_med = Median(imports), bare_floor_med = Median(floors);
  const double floor_min = *std::min_element(stat_floors.begin(), stat_floors.end());
  const double import_min = *std::min_element(imports.begin(), imports.end());
  const double bare_floor_min = *std::min_element(floors.begin(), floors.end());
  const double ratio_med = import_med / floor_med, ratio_min = import_min / floor_min;
  const long long data_bytes = static_cast<long long>(st.spectrum_bytes + st.sync_line_bytes);
  const long long limit = 2 * data_bytes + kMemoryBase;
  const bool time_ok = ratio_med <= kTimeTarget;
  const bool held_ok = held <= limit, peak_ok = peak <= limit;
  const long long short_limit = 2 * static_cast<long long>(short_bytes) + kMemoryBase;
  const bool short_ok = short_held <= short_limit;
  const bool growth_ok = std::all_of(growths.begin(), growths.end(), [](const GrowthCase& c) { return c.ok; });
  auto mib = [](long long b) { return static_cast<double>(b) / (1024.0 * 1024.0); };

  std::printf("\n");
  std::printf("datalogger        %d groups x %d points x %d measurements, %d programs per group\n", o.groups,
              o.points_per_group, o.measurements_per_point, o.programs_per_group);
  std::printf("files             %zu in %zu folders, %.1f MiB; .spc + .vid %.1f MiB\n", st.files, st.folders,
              mib(static_cast<long long>(st.bytes)), mib(data_bytes));
  std::printf("floor work        %zu folders listed, %zu files read (%.1f MiB), %zu pictures statx()ed\n",
              floor_count.folders, floor_count.files_read, mib(static_cast<long long>(floor_count.bytes)),
              floor_count.files_stated);
  std::printf("\n%-26s %10s %10s %10s\n", "time, warm cache", "median", "min", "target");
  std::printf("%-26s %8.1f ms %7.1f ms\n", "floor", floor_med, floor_min);
  std::printf("%-26s %8.1f ms %7.1f ms\n", "floor without fstat", bare_floor_med, bare_floor_min);
  std::printf("%-26s %8.1f ms %7.1f ms\n", "import", import_med, import_min);
  std::printf("%-26s %10.2f %10.2f %9s %s\n", "import / floor", ratio_med, ratio_min, "<= 1.25", time_ok ? "ok" : "MISSED");
  std::printf("%-26s %10.2f %10.2f\n", "import / floor w/o fstat", import_med / bare_floor_med, import_min / bare_floor_min);
  std::printf("%-26s %8.1f us\n", "import per measurement", import_med * 1000.0 / static_cast<double>(st.measurements));
  std::printf("(%d repetitions each, alternating)\n", reps);
  std::printf("\n%-26s %10s %10s\n", "heap", "MiB", "limit");
  std::printf("%-26s %10.1f %10.1f %s\n", "held after the import", mib(held), mib(limit), held_ok ? "ok" : "MISSED");
  std::printf("%-26s %10.1f %10.1f %s\n", "peak during the import", mib(peak), mib(limit), peak_ok ? "ok" : "MISSED");
  std::printf("%-26s %10.0f bytes\n", "held per measurement", static_cast<double>(held) / static_cast<double>(st.measurements));
  std::printf("(limit = 2 x .spc + .vid bytes + 1 MiB)\n");
  std::printf("\n%-26s %10s %10s\n", "short files (300 x 65535 claimed)", "KiB", "limit");
  std::printf("%-26s %10.1f %10.1f %s\n", "held after the import", static_cast<double>(short_held) / 1024.0,
              static_cast<double>(short_limit) / 1024.0, short_ok ? "ok" : "MISSED");
  std::printf("(limit = 2 x the %llu bytes read + 1 MiB)\n", static_cast<unsigned long long>(short_bytes));
  if (!growths.empty()) {
    std::printf("\n%-34s %8s %10s %8s %10s %8s %8s\n", "growth, warm cache (median of 3)", "n", "import", "10 n",
                "import", "growth", "target");
    for (const GrowthCase& c : growths)
      std::printf("%-34s %8d %7.0f ms %8d %7.0f ms %8.2f %8s %s\n", c.what, c.small, c.small_ms, 10 * c.small,
                  c.large_ms, c.large_ms / c.small_ms, "<= 11", c.ok ? "ok" : "MISSED");
  }
  return time_ok && held_ok && peak_ok && short_ok && growth_ok ? 0 : 1;
}
