// kyp-bench-chart: the cost of the spectrum chart must not grow with the trace. On the
// offscreen platform, at 600 x 400, times (median of alternating runs):
//   show 1001   - ShowSpectrum of a 1,001-point trace (the points built from the samples) and
//                 the widget's repaint into an image;
//   show 65535  - the same with a 65,535-point trace;
//   zoom 65535  - one rubber-band zoom step on the 65,535-point trace and a repaint;
//   ref 1001    - show 1001 with a 1,001-point reference trace drawn over it;
//   ref 65535   - show 1001 with a 65,535-point reference trace.
// Targets: show 65535 <= 1.3 x show 1001; zoom 65535 < show 65535; ref 65535 <= 1.3 x show
// 1001 (a long reference costs no more than a long trace). Exit status 1 when a target is missed.
#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "model/tipos.h"
#include "tables/lista_standard.h"
#include "ui/spectrum_chart.h"

namespace {

constexpr int kRuns = 41;
const QSize kSize{600, 400};

using Clock = std::chrono::steady_clock;

std::unique_ptr<kyp::Tmedida> Trace(std::uint16_t points, std::int32_t centre) {
  auto m = std::make_unique<kyp::Tmedida>(nullptr);
  m->CarrierMode = 1;
  m->Frequency = centre;
  m->SpectrumHeader = {0, centre, 20000, points, 0};
  std::uint32_t seed = 7;
  for (std::uint16_t i = 0; i < points; ++i) {
    seed = seed * 1103515245u + 12345u;
    const bool channel = i > points / 3 && i < points * 2 / 3;
    m->SpectrumData.Trace1.push_back(static_cast<std::int16_t>((channel ? 400 : 150) + (seed >> 16) % 60));
  }
  return m;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <typename F>
double Millis(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const kyp::TListaOscLocalFI oscillators{};
  // Two measurements of each length, so that every show changes what the chart holds.
  const std::unique_ptr<kyp::Tmedida> small[] = {Trace(1001, 474000), Trace(1001, 666000)};
  const std::unique_ptr<kyp::Tmedida> large[] = {Trace(65535, 474000), Trace(65535, 666000)};
  kyp::TSpectrumChart chart;
  chart.resize(kSize);
  QImage image(kSize, QImage::Format_RGB32);
  // What the screen gets: the widget's own paint.
  const auto repaint = [&] { chart.render(&image); };
  // Charts whose reference is a short and a long trace, taken as a user does.
  kyp::TSpectrumChart shortRef, longRef;
  for (auto [c, m] : {std::pair{&shortRef, small[0].get()}, std::pair{&longRef, large[0].get()}}) {
    c->resize(kSize);
    c->ShowSpectrum(*m, oscillators);
    c->UseAsReference();
  }
  const auto showOn = [&](kyp::TSpectrumChart& c, const kyp::Tmedida& m) {
    c.ShowSpectrum(m, oscillators);
    c.render(&image);
  };

  // The three in one loop, so that a busy machine weighs on all of them alike; each show
  // undoes the last zoom, as a new measurement does.
  std::vector<double> showSmall, showLarge, zoomLarge, refSmall, refLarge;
  for (int run = 0; run < kRuns; ++run) {
    showSmall.push_back(Millis([&] {
      chart.ShowSpectrum(*small[run % 2], oscillators);
      repaint();
    }));
    showLarge.push_back(Millis([&] {
      chart.ShowSpectrum(*large[run % 2], oscillators);
      repaint();
    }));
    refSmall.push_back(Millis([&] { showOn(shortRef, *small[run % 2]); }));
    refLarge.push_back(Millis([&] { showOn(longRef, *small[run % 2]); }));
    const QRectF plot = chart.Layout().Plot;
    zoomLarge.push_back(Millis([&] {
      chart.ZoomIn(plot.adjusted(plot.width() / 10, 0, -plot.width() / 10, 0));
      repaint();
    }));
  }
  const double small1001 = Median(showSmall), large65535 = Median(showLarge), zoom = Median(zoomLarge);
  const double ref1001 = Median(refSmall), ref65535 = Median(refLarge);
  const bool flat = large65535 <= 1.3 * small1001;
  const bool zoomCheap = zoom < large65535;
  const bool refFlat = ref65535 <= 1.3 * small1001;
  std::printf("show 1001    %8.3f ms\n", small1001);
  std::printf("show 65535   %8.3f ms  (%.2f x; target <= 1.3 x)  %s\n", large65535, large65535 / small1001,
              flat ? "ok" : "MISSED");
  std::printf("zoom 65535   %8.3f ms  (%.2f x the show; target < 1 x)  %s\n", zoom, zoom / large65535,
              zoomCheap ? "ok" : "MISSED");
  std::printf("ref 1001     %8.3f ms  (%.2f x show 1001)\n", ref1001, ref1001 / small1001);
  std::printf("ref 65535    %8.3f ms  (%.2f x show 1001; target <= 1.3 x)  %s\n", ref65535, ref65535 / small1001,
              refFlat ? "ok" : "MISSED");
  return flat && zoomCheap && refFlat ? 0 : 1;
}
