// kyp-bench-report: how close the report of 1,000 measurements comes to the work it cannot
// avoid, and whether its memory stays flat. Writes synthetic dataloggers (pictures 640 x 480,
// spectra of 401 points, sync lines of 400 samples, every measurement with all three) into a
// temporary folder, then, each case in its own process so that its peak memory is its own:
//   report - the report of the 1,000 measurements to PDF, as kyp-export --pdf writes it;
//   draw   - the 3,000 drawings alone: the picture decoded and scaled, the spectrum and the
//            sync-line charts built, for every measurement;
//   pages  - the same pages written from drawings already made (one set, handed out again for
//            every row, the picture as a new image each time; the charts are painted on each page
//            as in the report);
//   small  - the report of 10 measurements.
// Targets: report <= 1.25 x (draw + pages); peak memory of report <= 1.5 x that of small.
// Exit status 1 when a target is missed, 2 on a failure.
#include <QDateTime>
#include <QGuiApplication>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/import.h"
#include "model/tipos.h"
#include "present/measure_context.h"
#include "present/report_lines.h"
#include "present/report_summary.h"
#include "render/drawing.h"
#include "report/connections.h"
#include "report/report_definition.h"
#include "report/report_engine.h"
#include "tables/lista_standard.h"
#include "tools/sample_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace kyp;
using namespace kyp::report;
using Clock = std::chrono::steady_clock;

struct Setup {
  std::string large_log, small_log, definition, out_folder;
};

sample::Options FixtureOptions(int groups, int points, int per_point) {
  sample::Options o;
  o.groups = groups;
  o.points_per_group = points;
  o.measurements_per_point = per_point;
  o.vary = false;
  // Only analogue measurements carry a sync line: one analogue carrier, so every
  // measurement has all three images.
  o.carriers = {sample::Carrier::TerrestrialAnalogue};
  o.spectrum_kind = 2;
  o.spectrum_points = 401;
  o.video_samples = 400;
  o.picture_width = 640;
  o.picture_height = 480;
  o.picture_quality = 80;
  return o;
}

struct Loaded {
  Tdatalogger datalogger;
  TlistaStandard standards;
  TListaOscLocalFI oscillators{};
  const MeasureContext context{standards, oscillators};
  MeasureItems measures;
  HeaderConnection header;
  MeasureConnection detail;
  SummaryConnection summary;

  // As kyp-export sets them up: the summary table, the count line, the date, the PDF's title.
  explicit Loaded(const std::string& log) {
    ImportFolder(datalogger, log);
    for (const auto& g : datalogger.Groups) g->Points->CollectMeasurements(measures);
    header.SetDatalogger(datalogger);
    header.Lines = {"Benchmark"};
    header.SetCreated(QDateTime::currentDateTime());
    detail.Measures = &measures;
    detail.Context = &context;
    summary.SetMeasures(measures, context);
    header.FailCount = FailCountText(summary.Rows);
  }
  ReportExtras Extras() { return {&summary, ReportPdfInfo(datalogger, measures)}; }
};

// Hands out each measurement's text lines with one set of drawings made beforehand. Each row
// gets its own copy of the picture: the PDF writer embeds an image it has seen only once, and
// the report embeds every measurement's picture. The rest of the row as the measurement
// connection writes it unjudged: no marks, no verdict, the names for the bookmarks.
class PremadeConnection : public DataConnection {
 public:
  PremadeConnection(Loaded& data, std::vector<DrawingPtr> images) : data_(data), images_(std::move(images)) {}
  std::vector<ColumnDef> Columns() override { return data_.detail.Columns(); }
  bool Eof() override { return cursor_ >= data_.measures.size(); }
  std::optional<std::size_t> RowsLeft() override { return data_.measures.size() - cursor_; }
  void GetRow(RowWriter& row) override {
    const Tmedida& m = *data_.measures[cursor_++].second;
    for (std::string& line : BuildMeasureLines(m, data_.context)) row.WriteString(std::move(line));
    for (const DrawingPtr& image : images_) {
      const auto* picture = std::get_if<QImage>(&image->Content);
      row.WriteGraphic(picture ? std::make_shared<const render::Drawing>(render::Drawing{picture->copy(), image->Size})
                               : image);
    }
    for (int i = 0; i < kMeasureLineCount + 2; ++i) row.WriteString({});  // marks, verdict, its colour
    row.WriteString(m.GetGroup()->Name);
    row.WriteString(m.Owner->Name);
  }

 private:
  Loaded& data_;
  std::vector<DrawingPtr> images_;
  std::size_t cursor_ = 0;
};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// What one case measured: seconds of its timed part; peak memory is taken by the parent.
double RunCase(const std::string& which, const Setup& s) {
  const ReportDefinition def = ReadReportDefinition(s.definition);
  if (which == "report" || which == "small") {
    Loaded data(which == "report" ? s.large_log : s.small_log);
    const Clock::time_point start = Clock::now();
    WriteReportPdf(def, data.header, data.detail, s.out_folder + "/" + which + ".pdf", {}, data.Extras());
    return Seconds(start);
  }
  Loaded data(s.large_log);
  if (which == "draw") {
    const Clock::time_point start = Clock::now();
    long long made = 0;
    for (const auto& [name, m] : data.measures) {
      made += PictureGraphic(*m) != nullptr;
      made += SpectrumGraphic(*m, data.oscillators) != nullptr;
      made += SyncLineGraphic(*m) != nullptr;
    }
    const double t = Seconds(start);
    if (made != 3 * static_cast<long long>(data.measures.size())) throw std::runtime_error("a drawing is missing");
    return t;
  }
  const Tmedida& first = *data.measures.front().second;
  PremadeConnection premade(data, {PictureGraphic(first), SpectrumGraphic(first, data.oscillators),
                                   SyncLineGraphic(first)});
  const Clock::time_point start = Clock::now();
  WriteReportPdf(def, data.header, premade, s.out_folder + "/pages.pdf", {}, data.Extras());
  return Seconds(start);
}

struct Figures {
  double seconds = 0;
  long peak_kib = 0;
};

// Runs a case in a child process, which reports its time through a pipe.
Figures InChild(const std::string& which, const Setup& s, int argc, char** argv) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(fds[0]);
    int status = 0;
    try {
      QGuiApplication app(argc, argv);  // fonts and images, no widget
      const double t = RunCase(which, s);
      dprintf(fds[1], "%.6f", t);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", which.c_str(), e.what());
      status = 2;
    }
    close(fds[1]);
    std::fflush(nullptr);
    _exit(status);
  }
  close(fds[1]);
  char buffer[64] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(which + " failed");
  return {std::atof(buffer), usage.ru_maxrss};
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const fs::path root = fs::temp_directory_path() / ("kyp-bench-report-" + std::to_string(getpid()));
  try {
    Setup s;
    s.large_log = (root / "large" / "log").string();
    s.small_log = (root / "small" / "log").string();
    s.out_folder = (root / "out").string();
    fs::create_directories(s.out_folder);
    s.definition = KYP_DEFINITION;
    sample::WriteDatalogger((root / "large").string(), FixtureOptions(10, 10, 10));
    sample::WriteDatalogger((root / "small").string(), FixtureOptions(1, 2, 5));

    const Figures report = InChild("report", s, argc, argv);
    const Figures draw = InChild("draw", s, argc, argv);
    const Figures pages = InChild("pages", s, argc, argv);
    const Figures small = InChild("small", s, argc, argv);
    fs::remove_all(root);

    const double parts = draw.seconds + pages.seconds;
    const double time_ratio = report.seconds / parts;
    const double memory_ratio = static_cast<double>(report.peak_kib) / static_cast<double>(small.peak_kib);
    std::printf("report of 1000 measurements: %.3f s, peak %ld KiB\n", report.seconds, report.peak_kib);
    std::printf("making the 3000 drawings:    %.3f s\n", draw.seconds);
    std::printf("pages from premade drawings: %.3f s\n", pages.seconds);
    std::printf("report / (draw + pages):     %.2f (target <= 1.25)\n", time_ratio);
    std::printf("report of 10 measurements:   %.3f s, peak %ld KiB\n", small.seconds, small.peak_kib);
    std::printf("peak 1000 / peak 10:         %.2f (target <= 1.5)\n", memory_ratio);
    return time_ratio <= 1.25 && memory_ratio <= 1.5 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-report: %s\n", e.what());
    std::error_code ec;
    fs::remove_all(root, ec);
    return 2;
  }
}
