// kyp-bench-measure-page: what showing a measurement costs next to decoding its picture. Writes
// one-measurement dataloggers with a 640 x 480 picture into a temporary folder, imports each
// into the main window at its start-up size (Qt offscreen unless QT_QPA_PLATFORM says
// otherwise), then times, for two cases:
//   picture - a measurement with a picture only;
//   full    - a 401-point spectrum, a 400-sample sync line and the picture;
// and for each of them:
//   decode - DecodeJpeg on the picture's bytes, already in memory (TurboJPEG alone);
//   show   - TForm1::ShowMeasurement and a grab() of the Measures tab (list, charts, file
//            read, decode, scaling and the repaint);
//   resize - the window between two sizes, the events processed and the tab grabbed, so the
//            picture is fitted again.
// Each case runs with a picture like the meter's (gradients and grain, about 64 KB) and, to
// show how far the figures move, with the sample's flat test pattern.
// Targets, for the meter-like picture: show <= 2 x decode, with the picture alone and with both
// charts; no decode during the resizes. Exit status 1 when a target is missed, 2 on a wrong call or a
// failure (a resize that leaves the fitted picture's size as it was among them).
#include <stdlib.h>

#include <QApplication>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timing.h"
#include "model/tipos.h"
#include "present/picture.h"
#include "tools/sample_writer.h"
#include "ui/main_window.h"
#include "ui/measure_page.h"
#include "ui/spectrum_chart.h"
#include "ui/sync_line_chart.h"
#include "ui/picture_view.h"

namespace {

namespace fs = std::filesystem;
using kyp::bench::Clock;
using kyp::sample::PictureStyle;

using kyp::bench::Ms;
using kyp::bench::Spread;
using kyp::bench::Summary;

template <class F>
double TimeMs(F&& f) {
  const auto t = Clock::now();
  f();
  return Ms(Clock::now() - t);
}

struct TempFolder {
  std::string path;
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
  const char* name;
  bool charts;  // a spectrum and a sync line beside the picture
  double target;  // show / decode
};

struct Result {
  std::size_t bytes = 0;
  Spread decode, show, call, list, scale, grab, resize;
  Spread paint_list, paint_picture, paint_spectrum, paint_sync;
  int resize_decodes = 0;
  QSize tab, fitted;
};

kyp::sample::Options CaseOptions(const Case& c, PictureStyle style) {
  kyp::sample::Options o;
  o.groups = 1;
  o.points_per_group = 1;
  o.measurements_per_point = 1;
  o.programs_per_group = 1;
  o.vary = false;
  o.spectra = c.charts;
  o.sync_lines = c.charts;
  o.spectrum_kind = 0;
  o.spectrum_points = 401;
  o.video_samples = 400;
  // Analogue: the carrier whose measurements carry a sync line on the meter.
  o.carriers = {c.charts ? kyp::sample::Carrier::TerrestrialAnalogue : kyp::sample::Carrier::TerrestrialDigital};
  o.picture_width = 640;
  o.picture_height = 480;
  o.picture_quality = 88;
  o.picture_style = style;
  return o;
}

// Imports the case's datalogger into form and times it.
Result Run(kyp::TForm1& form, const std::string& folder, const Case& c, int reps, int& decodes) {
  form.Picker = [&](const QString&, const QString&, const QString&, QString& out) {
    out = QString::fromStdString(folder);
    return true;
  };
  form.AImport1Execute();
  while (form.Importing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (form.Datalogger->GroupCount() != 1) throw std::runtime_error("the import found no group");
  const kyp::Tmedida& shown = *form.Datalogger->GetGroup(0)->Points->Points.at(0)->Measurements.at(0);
  if (shown.HasSpectrum() != c.charts || shown.HasSyncLine() != c.charts)
    throw std::runtime_error(std::string(c.name) + ": the measurement's charts are not as asked");
  const std::string bytes = ReadAll(shown.PicturePath);
  const kyp::RgbPicture probe = kyp::DecodeJpeg(bytes).Picture;
  if (probe.Width != 640 || probe.Height != 480) throw std::runtime_error("the picture does not decode to 640 x 480");

  form.PageControl1->setCurrentWidget(form.Tabmeasures);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  auto decode = [&] { return TimeMs([&] { (void)kyp::DecodeJpeg(bytes); }); };
  auto show = [&] {
    return TimeMs([&] {
      form.ShowMeasurement(0, 0, 0);
      (void)form.Tabmeasures->grab();
    });
  };
  decode();  // warm-up, untimed
  show();
  std::vector<double> decodes_ms, shows_ms, calls_ms, lists_ms, grabs_ms, scales_ms;
  std::vector<double> paint_list_ms, paint_picture_ms, paint_spectrum_ms, paint_sync_ms;
  for (int r = 0; r < reps; ++r) {
    decodes_ms.push_back(decode());
    shows_ms.push_back(show());
    calls_ms.push_back(TimeMs([&] { form.ShowMeasurement(0, 0, 0); }));
    (void)form.Tabmeasures->grab();
    paint_list_ms.push_back(TimeMs([&] { (void)form.Tabmeasures->LVMedida->grab(); }));
    paint_picture_ms.push_back(TimeMs([&] { (void)form.Tabmeasures->Image1->grab(); }));
    if (c.charts) {
      paint_spectrum_ms.push_back(TimeMs([&] { (void)form.Tabmeasures->Chart1->grab(); }));
      paint_sync_ms.push_back(TimeMs([&] { (void)form.Tabmeasures->Chart2->grab(); }));
    }
    // The parts, to tell where a miss comes from.
    lists_ms.push_back(TimeMs([&] { form.Tabmeasures->FillMeasureList(shown); }));
    grabs_ms.push_back(TimeMs([&] { (void)form.Tabmeasures->grab(); }));
    const QImage& picture = form.Tabmeasures->Image1->Picture();
    const QSize fit = form.Tabmeasures->Image1->PaintedRect().size();
    scales_ms.push_back(TimeMs([&] { (void)picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }));
  }
  if (form.Tabmeasures->Image1->Picture().size() != QSize(640, 480))
    throw std::runtime_error("the page shows no picture");

  Result out;
  out.bytes = bytes.size();
  out.tab = form.Tabmeasures->size();
  out.fitted = form.Tabmeasures->Image1->PaintedRect().size();
  // Between the start-up size and a slightly larger one, back at the start-up size at the end.
  const QSize start = form.size();
  const QSize sizes[] = {start + QSize(110, 80), start};
  const int decodes_before = decodes;
  std::vector<double> resizes_ms;
  QSize fitted_at[2];
  for (int r = 0; r < reps + reps % 2; ++r) {
    resizes_ms.push_back(TimeMs([&] {
      form.resize(sizes[r % 2]);
      QApplication::processEvents();
      (void)form.Tabmeasures->grab();
    }));
    fitted_at[r % 2] = form.Tabmeasures->Image1->PaintedRect().size();
  }
  out.resize_decodes = decodes - decodes_before;
  // No decode would also mean nothing when the picture kept its size.
  if (fitted_at[0] == fitted_at[1])
    throw std::runtime_error(std::string(c.name) + ": the resizes did not fit the picture again");
  out.decode = Summary(decodes_ms);
  out.show = Summary(shows_ms);
  out.call = Summary(calls_ms);
  out.list = Summary(lists_ms);
  out.paint_list = Summary(paint_list_ms);
  out.paint_picture = Summary(paint_picture_ms);
  if (c.charts) {
    out.paint_spectrum = Summary(paint_spectrum_ms);
    out.paint_sync = Summary(paint_sync_ms);
  }
  out.grab = Summary(grabs_ms);
  out.scale = Summary(scales_ms);
  out.resize = Summary(resizes_ms);
  return out;
}

void PrintRow(const char* what, const Spread& s) {
  std::printf("  %-38s %8.3f  %8.3f - %.3f\n", what, s.median, s.low, s.high);
}

}  // namespace

int main(int argc, char** argv) {
  int reps = 51;
  if (argc == 3 && std::string_view(argv[1]) == "--reps" && std::atoi(argv[2]) > 0) {
    reps = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "Usage: kyp-bench-measure-page [--reps N]   (default 51)\n");
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);

  const Case cases[] = {{"picture only", false, 2.0}, {"spectrum 401, sync line 400, picture", true, 2.0}};
  const struct {
    PictureStyle style;
    const char* name;
  } pictures[] = {{PictureStyle::Scene, "meter-like picture"}, {PictureStyle::TestPattern, "flat test pattern"}};

  TempFolder root;
  kyp::TForm1 form;  // at the size it gives itself
  int decodes = 0;
  form.Tabmeasures->Image1->Decode = [&](const std::string& path) {
    ++decodes;
    return kyp::LoadShownPicture(path);
  };
  form.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const QSize window = form.size();

  bool ok = true;
  try {
    std::string tmpl = (fs::temp_directory_path() / "kyp-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root.path = tmpl;
    std::printf("window %d x %d, median of %d runs, times in ms: median  min - max\n", window.width(), window.height(),
                reps);
    int folder_number = 0;
    for (const auto& picture : pictures) {
      const bool counts = picture.style == PictureStyle::Scene;
      for (const Case& c : cases) {
        const std::string folder = root.path + "/" + std::to_string(++folder_number);
        kyp::sample::WriteDatalogger(folder, CaseOptions(c, picture.style));
        const Result r = Run(form, folder, c, reps, decodes);
        const double ratio = r.show.median / r.decode.median;
        const bool show_ok = ratio <= c.target, resize_ok = r.resize_decodes == 0;
        if (counts) ok = ok && show_ok && resize_ok;
        std::printf("\n%s, %s: %zu bytes; Measures tab %d x %d, picture fitted to %d x %d\n", c.name, picture.name,
                    r.bytes, r.tab.width(), r.tab.height(), r.fitted.width(), r.fitted.height());
        PrintRow("decode (TurboJPEG alone)", r.decode);
        PrintRow("show with repaint", r.show);
        PrintRow("  part: ShowMeasurement, no repaint", r.call);
        PrintRow("  part: value list", r.list);
        PrintRow("  part: picture scaling", r.scale);
        PrintRow("  part: repaint of the unchanged tab", r.grab);
        PrintRow("    of which the value list", r.paint_list);
        PrintRow("    of which the picture", r.paint_picture);
        if (c.charts) {
          PrintRow("    of which the spectrum chart", r.paint_spectrum);
          PrintRow("    of which the sync-line chart", r.paint_sync);
        }
        PrintRow("resize with refit", r.resize);
        std::printf("  show / decode %.2f (target <= %.0f: %s); %d decodes during the resizes (target 0: %s)%s\n", ratio,
                    c.target, show_ok ? "met" : "MISSED", r.resize_decodes, resize_ok ? "met" : "MISSED",
                    counts ? "" : "  [not counted]");
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-measure-page: %s\n", e.what());
    return 2;
  }
  return ok ? 0 : 1;
}
