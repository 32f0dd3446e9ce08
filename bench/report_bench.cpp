// kyp-bench-report: how close the report of 1,000 measurements comes to the work it cannot
// avoid, and whether its memory stays flat. Writes synthetic dataloggers (meter-like pictures
// 640 x 480 of about 52 KB, spectra of 401 points, sync lines of 400 samples, every measurement
// with all three) into a temporary folder, then, each case in its own process so that its peak
// memory is its own:
//   report - the report of the 1,000 measurements to PDF, as kyp-export --pdf writes it;
//   decode - every picture read and decoded at the scale it prints at, nothing more;
//   encode - every picture, already at its printed size, encoded as JPEG as the PDF embeds it;
//   pages  - the same pages written from one set of drawings made beforehand: the charts
//            painted on every page as in the report, the one picture embedded once;
//   small  - the report of 10 measurements.
// The floor is decode + encode + pages, each on one thread. Targets: report <= 1.5 x the floor;
// the report embeds each picture once; peak memory of report <= 1.5 x that of small.
// Exit status 1 when a target is missed, 2 on a failure.
#include <QDateTime>
#include <QGuiApplication>
#include <turbojpeg.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/import.h"
#include "model/picture_file.h"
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
  o.picture_quality = 85;
  o.picture_style = sample::PictureStyle::Scene;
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

// Hands out each measurement's text lines with one set of drawings made beforehand: the PDF
// writer embeds the picture once, and the charts are painted on every page. The rest of the
// row as the measurement connection writes it unjudged: no marks, no verdict, the names for
// the bookmarks.
class PremadeConnection : public DataConnection {
 public:
  PremadeConnection(Loaded& data, std::vector<DrawingPtr> images) : data_(data), images_(std::move(images)) {}
  std::vector<ColumnDef> Columns() override { return data_.detail.Columns(); }
  bool Eof() override { return cursor_ >= data_.measures.size(); }
  std::optional<std::size_t> RowsLeft() override { return data_.measures.size() - cursor_; }
  void GetRow(RowWriter& row) override {
    const Tmedida& m = *data_.measures[cursor_++].second;
    for (std::string& line : BuildMeasureLines(m, data_.context)) row.WriteString(std::move(line));
    for (const DrawingPtr& image : images_) row.WriteGraphic(image);
    for (int i = 0; i < kMeasureLineCount + 2; ++i) row.WriteString({});  // marks, verdict, its colour
    row.WriteString(m.GetGroup()->Name);
    row.WriteString(m.Owner->Name);
  }

 private:
  Loaded& data_;
  std::vector<DrawingPtr> images_;
  std::size_t cursor_ = 0;
};

// As Qt's PDF writer embeds a picture: JPEG at quality 94, accurate DCT, 4:2:0.
constexpr int kEmbedQuality = 94;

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
  if (which == "decode") {
    const Clock::time_point start = Clock::now();
    long long pixels = 0;
    for (const auto& [name, m] : data.measures)
      pixels += static_cast<long long>(
          LoadPictureForBox(m->PicturePath, kPictureImageSize.width(), kPictureImageSize.height()).Picture.Pixels.size());
    const double t = Seconds(start);
    if (pixels == 0) throw std::runtime_error("no picture decoded");
    return t;
  }
  if (which == "encode") {
    // The printed pictures made beforehand, as packed RGB.
    std::vector<QImage> printed;
    for (const auto& [name, m] : data.measures)
      printed.push_back(PictureImage(*m, kPictureImageSize).convertToFormat(QImage::Format_RGB888));
    tjhandle tj = tjInitCompress();
    if (tj == nullptr) throw std::runtime_error("cannot start the JPEG encoder");
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const Clock::time_point start = Clock::now();
    for (const QImage& image : printed)
      if (tjCompress2(tj, image.constBits(), image.width(), static_cast<int>(image.bytesPerLine()), image.height(),
                      TJPF_RGB, &jpeg, &size, TJSAMP_420, kEmbedQuality, TJFLAG_ACCURATEDCT) != 0)
        throw std::runtime_error("JPEG encoding failed");
    const double t = Seconds(start);
    tjFree(jpeg);
    tjDestroy(tj);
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
  double cpu_seconds = 0;  // of the whole child, all threads
};

double CpuSeconds(const rusage& u) {
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The images a PDF file holds: Qt writes each image's dictionary uncompressed.
long ImagesIn(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  long count = 0;
  for (std::size_t at = bytes.find("/Subtype /Image"); at != std::string::npos;
       at = bytes.find("/Subtype /Image", at + 1))
    ++count;
  return count;
}

// The mean size of the pictures in a log folder.
long MeanPictureBytes(const std::string& log) {
  long long total = 0, count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(log))
    if (entry.is_regular_file() && entry.path().extension() == ".jpg") {
      total += static_cast<long long>(entry.file_size());
      ++count;
    }
  return count > 0 ? static_cast<long>(total / count) : 0;
}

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
  return {std::atof(buffer), usage.ru_maxrss, CpuSeconds(usage)};
}

}  // namespace

int main(int argc, char** argv) {
  // --write N FOLDER: only write a card of N measurements (a multiple of 100) like the
  // benchmark's into FOLDER/log, for timing kyp-export --pdf on it.
  if (argc == 4 && std::string(argv[1]) == "--write") {
    const int n = std::atoi(argv[2]);
    if (n < 100 || n % 100 != 0) {
      std::fprintf(stderr, "kyp-bench-report: --write takes a multiple of 100\n");
      return 2;
    }
    try {
      sample::WriteDatalogger(argv[3], FixtureOptions(n / 100, 10, 10));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kyp-bench-report: %s\n", e.what());
      return 2;
    }
    return 0;
  }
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

    const long picture_bytes = MeanPictureBytes(s.large_log);
    const Figures report = InChild("report", s, argc, argv);
    const Figures decode = InChild("decode", s, argc, argv);
    const Figures encode = InChild("encode", s, argc, argv);
    const Figures pages = InChild("pages", s, argc, argv);
    const Figures small = InChild("small", s, argc, argv);
    const long embedded = ImagesIn(s.out_folder + "/report.pdf");
    fs::remove_all(root);

    constexpr long kMeasurements = 1000;
    const double floor = decode.seconds + encode.seconds + pages.seconds;
    const double time_ratio = report.seconds / floor;
    const double memory_ratio = static_cast<double>(report.peak_kib) / static_cast<double>(small.peak_kib);
    std::printf("pictures 640 x 480, mean:    %ld bytes\n", picture_bytes);
    std::printf("report of 1000 measurements: %.3f s (cpu %.3f s), peak %ld KiB, %ld images embedded\n",
                report.seconds, report.cpu_seconds, report.peak_kib, embedded);
    std::printf("decoding the 1000 pictures:  %.3f s\n", decode.seconds);
    std::printf("encoding them as printed:    %.3f s\n", encode.seconds);
    std::printf("pages from premade drawings: %.3f s\n", pages.seconds);
    std::printf("report / floor:              %.2f (target <= 1.5)\n", time_ratio);
    std::printf("report of 10 measurements:   %.3f s, peak %ld KiB\n", small.seconds, small.peak_kib);
    std::printf("peak 1000 / peak 10:         %.2f (target <= 1.5)\n", memory_ratio);
    const bool once = embedded == kMeasurements;
    if (!once) std::printf("each picture embedded once:  no (target %ld)\n", kMeasurements);
    return time_ratio <= 1.5 && memory_ratio <= 1.5 && once ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-report: %s\n", e.what());
    std::error_code ec;
    fs::remove_all(root, ec);
    return 2;
  }
}
