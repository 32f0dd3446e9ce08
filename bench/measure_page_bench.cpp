// kyp-bench-measure-page: what showing a measurement costs next to decoding its picture. Writes a
// one-measurement datalogger with a 640 x 480 picture into a temporary folder, imports it into
// the main window (Qt offscreen unless QT_QPA_PLATFORM says otherwise), then times:
//   decode - DecodeJpeg on the picture's bytes, already in memory (TurboJPEG alone);
//   show   - TForm1::ShowMeasurement and a grab() of the Measures tab (list, charts' visibility,
//            file read, decode, scaling and the repaint);
//   resize - the window between two sizes, the events processed and the tab grabbed, so the
//            picture is fitted again.
// Targets: median show <= 3 x median decode; no decode during the resizes. Exit status 1 when a
// target is missed, 2 on a wrong call or a failure.
#include <stdlib.h>

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/tipos.h"
#include "present/picture.h"
#include "tools/sample_writer.h"
#include "ui/main_window.h"
#include "ui/measure_page.h"
#include "ui/picture_view.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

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

  kyp::sample::Options o;
  o.groups = 1;
  o.points_per_group = 1;
  o.measurements_per_point = 1;
  o.programs_per_group = 1;
  o.vary = false;
  o.carriers = {kyp::sample::Carrier::TerrestrialDigital};
  o.picture_width = 640;
  o.picture_height = 480;
  o.picture_quality = 85;

  TempFolder folder;
  kyp::TForm1 form;
  std::string picture_path;
  try {
    std::string tmpl = (fs::temp_directory_path() / "kyp-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder.path = tmpl;
    kyp::sample::WriteDatalogger(folder.path, o);
    form.Picker = [&](const QString&, const QString&, const QString&, QString& out) {
      out = QString::fromStdString(folder.path);
      return true;
    };
    form.AImport1Execute();
    if (form.Datalogger->GroupCount() != 1) throw std::runtime_error("the import found no group");
    picture_path = form.Datalogger->GetGroup(0)->Points->Points.at(0)->Measurements.at(0)->PicturePath;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kyp-bench-measure-page: %s\n", e.what());
    return 2;
  }
  const std::string bytes = ReadAll(picture_path);
  const kyp::RgbPicture probe = kyp::DecodeJpeg(bytes);
  if (probe.Width != 640 || probe.Height != 480) {
    std::fprintf(stderr, "kyp-bench-measure-page: the picture does not decode to 640 x 480\n");
    return 2;
  }

  int decodes = 0;
  form.Image1->Decode = [&](const std::string& path) {
    ++decodes;
    return kyp::LoadPicture(path);
  };
  form.resize(1024, 768);
  form.show();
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
  std::vector<double> decodes_ms, shows_ms, lists_ms, grabs_ms, scales_ms;
  const kyp::Tmedida& shown = *form.Datalogger->GetGroup(0)->Points->Points.at(0)->Measurements.at(0);
  for (int r = 0; r < reps; ++r) {
    decodes_ms.push_back(decode());
    shows_ms.push_back(show());
    // The parts, to tell where a miss comes from.
    lists_ms.push_back(TimeMs([&] { form.Tabmeasures->FillMeasureList(shown, *form.Standards, *form.Oscillators); }));
    grabs_ms.push_back(TimeMs([&] { (void)form.Tabmeasures->grab(); }));
    const QImage& picture = form.Image1->Picture();
    const QSize fit = form.Image1->PaintedRect().size();
    scales_ms.push_back(TimeMs([&] { (void)picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }));
  }
  if (form.Image1->Picture().size() != QSize(640, 480)) {
    std::fprintf(stderr, "kyp-bench-measure-page: the page shows no picture\n");
    return 2;
  }

  const QSize sizes[] = {QSize(1280, 1024), QSize(900, 700)};
  const int decodes_before = decodes;
  std::vector<double> resizes_ms;
  for (int r = 0; r < reps; ++r) {
    resizes_ms.push_back(TimeMs([&] {
      form.resize(sizes[r % 2]);
      QApplication::processEvents();
      (void)form.Tabmeasures->grab();
    }));
  }
  const int resize_decodes = decodes - decodes_before;
  const QRect fitted = form.Image1->PaintedRect();

  const double d = Median(decodes_ms), s = Median(shows_ms), z = Median(resizes_ms);
  const bool show_ok = s <= 3.0 * d;
  const bool resize_ok = resize_decodes == 0;
  std::printf("picture: 640 x 480, %zu bytes; Measures tab %d x %d after the resizes, picture at %d x %d\n",
              bytes.size(), form.Tabmeasures->width(), form.Tabmeasures->height(), fitted.width(), fitted.height());
  std::printf("median of %d: decode %.3f ms, show with repaint %.3f ms (%.2f x decode, target <= 3 x: %s)\n", reps,
              d, s, s / d, show_ok ? "met" : "MISSED");
  std::printf("parts: value list %.3f ms, picture scaling %.3f ms, repaint of the unchanged tab %.3f ms\n",
              Median(lists_ms), Median(scales_ms), Median(grabs_ms));
  std::printf("resize with refit: median %.3f ms, %d decodes (target 0: %s)\n", z, resize_decodes,
              resize_ok ? "met" : "MISSED");
  return show_ok && resize_ok ? 0 : 1;
}
