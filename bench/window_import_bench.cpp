// kyp-bench-window-import: the viewer from its start to the tree of a season's card, against
// ImportFolder alone on the same card, and whether the window answers meanwhile. Writes one
// group of 5,000 points x 10 measurements (50,000, each with a two-trace 401-point spectrum, a
// 400-sample sync line and a small picture, which the import only looks for) into a temporary
// folder, then times on a warm file cache, alternating (Qt offscreen unless QT_QPA_PLATFORM
// says otherwise; settings and limits files in a folder of the benchmark's own, so the shipped
// limits judge the card as they do by default):
//   import  - ImportFolder into a fresh Tdatalogger, on this thread;
//   viewer  - a new main window shown with the card to import, as on the command line, until
//             the import has ended and the tree is painted;
// each from a heap that holds no freed memory (malloc_trim), as in a viewer just started: a
// heap left warm by the run before would spare the one timed next the page faults of a
// season's model, about a tenth of the import;
// and, while the viewer runs, the longest gap between the ticks of a 5 ms timer on the window's
// thread: how long the window could not repaint. Then, on the loaded window, a click on the
// group node (its options and its failure count) with the repaint, after a click elsewhere,
// and the card imported again over itself, the window ticking until the old one is freed.
// Targets: the median of the runs' viewer / import <= 1.15; longest gap <= 100 ms in every
// run and in the second import; median click on the group <= 30 ms. Exit status 1 when a
// target is missed, 2 on a wrong call or a failure.
#include <malloc.h>
#include <stdlib.h>

#include <QApplication>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timing.h"
#include "app/start_up.h"
#include "files/runtime_dir.h"
#include "model/import.h"
#include "model/tipos.h"
#include "tools/sample_writer.h"
#include "ui/main_window.h"
#include "ui/navigation_tree.h"

namespace {

namespace fs = std::filesystem;
using kyp::bench::Clock;

constexpr double kViewerTarget = 1.15;
constexpr double kGapTarget = 100;   // ms
constexpr double kClickTarget = 30;  // ms

using kyp::bench::Ms;
using kyp::bench::Spread;
using kyp::bench::Summary;

struct TempFolder {
  std::string path;
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

std::string MakeTempFolder(const char* stem) {
  std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return tmpl;
}

int MeasurementCount(const kyp::Tdatalogger& d) {
  int n = 0;
  for (const auto& g : d.Groups) n += g->Points->TotalMeasurementCount();
  return n;
}

// Ticks on the window's thread; the longest time between two ticks is the longest the event
// loop was held, so the longest the window could not repaint.
class GapWatch {
 public:
  GapWatch() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  void Start() {
    last_ = Clock::now();
    longest_ = 0;
    timer_.start();
  }
  double Stop() {
    Tick();
    timer_.stop();
    return longest_;
  }

 private:
  void Tick() {
    const auto now = Clock::now();
    longest_ = std::max(longest_, Ms(now - last_));
    last_ = now;
  }
  QTimer timer_;
  Clock::time_point last_;
  double longest_ = 0;
};

struct ViewerRun {
  double total = 0;   // window made, shown, card imported, tree painted
  double shown = 0;   // of which: the window made and shown
  double gap = 0;     // longest tick gap from the show to the painted tree
  int bar_moves = 0;  // the progress bar's values while it showed
  int measurements = 0;
  std::unique_ptr<kyp::TForm1> form;
};

ViewerRun RunViewer(const QString& folder) {
  ViewerRun run;
  GapWatch gaps;
  const auto t0 = Clock::now();
  run.form = std::make_unique<kyp::TForm1>();
  kyp::TForm1& form = *run.form;
  QObject::connect(form.ProgressBar1, &QProgressBar::valueChanged, [&run, &form](int) {
    if (form.ProgressBar1->isVisible()) ++run.bar_moves;
  });
  form.show();
  run.shown = Ms(Clock::now() - t0);
  gaps.Start();
  kyp::ImportWhenShown(form, folder);
  // ImportWhenShown starts the import from the event loop; it has ended once the card is in.
  while (form.Datalogger->GroupCount() == 0 || form.Importing())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  form.repaint();
  run.total = Ms(Clock::now() - t0);
  run.gap = gaps.Stop();
  run.measurements = MeasurementCount(*form.Datalogger);
  return run;
}

struct Reimported {
  double total = 0;  // until the new tree is painted
  double gap = 0;    // until the old card's tree and model are freed as well
};

// The card imported again over itself: the tree and the model shown are replaced and freed.
Reimported Reimport(kyp::TForm1& form, const QString& folder) {
  Reimported out;
  GapWatch gaps;
  gaps.Start();
  const auto t0 = Clock::now();
  form.ImportPath(folder);
  while (form.Importing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  form.repaint();
  out.total = Ms(Clock::now() - t0);
  // The old tree is freed a slice at a time from the event loop.
  const auto settle = Clock::now() + std::chrono::milliseconds(500);
  while (Clock::now() < settle) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  out.gap = gaps.Stop();
  if (MeasurementCount(*form.Datalogger) == 0) throw std::runtime_error("the second import lost the card");
  return out;
}

// A click on the group's node after one on a measurement's, with the repaint; ms of the group's.
double ClickGroup(kyp::TForm1& form) {
  QTreeWidgetItem* root = form.TV1->topLevelItem(0);
  QTreeWidgetItem* group = root->child(0);
  QTreeWidgetItem* measurement = group->child(1)->child(0)->child(0);
  form.TV1->setCurrentItem(measurement);
  form.repaint();
  const auto t = Clock::now();
  form.TV1->setCurrentItem(group);
  form.repaint();
  return Ms(Clock::now() - t);
}

void PrintRow(const char* what, const Spread& s, const char* unit = "ms") {
  std::printf("  %-40s %9.1f %s  %9.1f - %.1f\n", what, s.median, unit, s.low, s.high);
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "kyp-bench-window-import: %s\n"
               "Usage: kyp-bench-window-import [--points N] [--measurements N] [--reps N] [--clicks N]\n"
               "  defaults: 1 group x 5000 points x 10 measurements, 3 repetitions, 21 clicks\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  kyp::sample::Options o;
  o.groups = 1;
  o.points_per_group = 5000;
  o.measurements_per_point = 10;
  o.programs_per_group = 50;
  o.vary = false;
  o.spectrum_kind = 2;
  o.spectrum_points = 401;
  o.video_samples = 400;
  o.picture_width = o.picture_height = 16;
  int reps = 3, clicks = 21;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage("missing value");
    const std::string_view a = argv[i];
    const int n = std::atoi(argv[i + 1]);
    if (n <= 0) return Usage("counts must be positive");
    if (a == "--points") o.points_per_group = n;
    else if (a == "--measurements") o.measurements_per_point = n;
    else if (a == "--reps") reps = n;
    else if (a == "--clicks") clicks = n;
    else return Usage("unknown option");
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  TempFolder card, settings;
  std::size_t measurements = 0;
  try {
    card.path = MakeTempFolder("kyp-bench");
    settings.path = MakeTempFolder("kyp-bench-settings");
    const auto t = Clock::now();
    measurements = kyp::sample::WriteDatalogger(card.path, o).measurements;
    std::printf("wrote %zu measurements in %.1f s: %s/log\n", measurements, Ms(Clock::now() - t) / 1000.0,
                card.path.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-window-import: %s\n", e.what());
    return 2;
  }
  // Neither the user's remembered folder nor their limit sets are read or written.
  ::setenv("XDG_CONFIG_HOME", settings.path.c_str(), 1);
  const kyp::PrivateRuntimeDir runtime_dir;
  QApplication app(argc, argv);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path));
  const std::string log = card.path + "/log";
  const QString folder = QString::fromStdString(card.path);

  std::vector<double> imports, viewers, ratios, shows, gaps, click_ms;
  Reimported reimport;
  int bar_moves = 0;
  bool judged = false;
  try {
    auto import = [&] {
      auto d = std::make_unique<kyp::Tdatalogger>();
      const auto t = Clock::now();
      kyp::ImportFolder(*d, log);
      const double ms = Ms(Clock::now() - t);
      if (MeasurementCount(*d) != static_cast<int>(measurements)) throw std::runtime_error("the import lost measurements");
      return ms;  // the model is freed outside the timed part
    };
    import();  // warm the caches, untimed
    RunViewer(folder);
    for (int r = 0; r < reps; ++r) {
      ::malloc_trim(0);
      const double floor = import();
      ::malloc_trim(0);
      ViewerRun run = RunViewer(folder);
      if (run.measurements != static_cast<int>(measurements)) throw std::runtime_error("the viewer lost measurements");
      imports.push_back(floor);
      viewers.push_back(run.total);
      ratios.push_back(run.total / floor);
      shows.push_back(run.shown);
      gaps.push_back(run.gap);
      bar_moves = std::max(bar_moves, run.bar_moves);
      if (r + 1 == reps) {
        judged = run.form->Context->Limits != nullptr;
        ClickGroup(*run.form);  // untimed
        for (int c = 0; c < clicks; ++c) click_ms.push_back(ClickGroup(*run.form));
        reimport = Reimport(*run.form, folder);
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-window-import: %s\n", e.what());
    return 2;
  }

  const Spread import = Summary(imports), viewer = Summary(viewers), gap = Summary(gaps), click = Summary(click_ms);
  // The two of a run are timed side by side: their ratio moves less than the machine does.
  const Spread each = Summary(ratios);
  const double ratio = each.median;
  const double longest_gap = std::max(gap.high, reimport.gap);
  const bool viewer_ok = ratio <= kViewerTarget, gap_ok = longest_gap <= kGapTarget, click_ok = click.median <= kClickTarget;
  std::printf("\n%zu measurements in one group; %s; %d runs, alternating: median  min - max\n", measurements,
              judged ? "judged by the shipped limits" : "not judged", reps);
  PrintRow("ImportFolder alone", import);
  PrintRow("viewer, start to painted tree", viewer);
  PrintRow("  part: window made and shown", Summary(shows));
  std::printf("  %-40s %9.2f x   %9.2f - %.2f\n", "viewer / import, each run", each.median, each.low, each.high);
  PrintRow("longest gap between window ticks", gap);
  std::printf("  progress bar moves (most in a run)        %6d\n", bar_moves);
  PrintRow("click on the group, with repaint", click);
  std::printf("  %-40s %9.1f ms, longest gap %.1f ms\n", "import again over the card shown", reimport.total, reimport.gap);
  std::printf("\nviewer / import %.2f (target <= %.2f: %s); longest gap %.1f ms (target <= %.0f: %s); "
              "click %.1f ms (target <= %.0f: %s)\n",
              ratio, kViewerTarget, viewer_ok ? "met" : "MISSED", longest_gap, kGapTarget, gap_ok ? "met" : "MISSED",
              click.median, kClickTarget, click_ok ? "met" : "MISSED");
  return viewer_ok && gap_ok && click_ok ? 0 : 1;
}
