#include "tools/sample_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace kyp::sample {
namespace {

void WriteFile(const fs::path& path, std::string_view bytes, Stats& stats) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  ++stats.files;
  stats.bytes += bytes.size();
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, Stats& stats) {
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), stats);
}

void MakeFolder(const fs::path& path, Stats& stats) {
  fs::create_directory(path);
  ++stats.folders;
}

std::string Numbered(const char* prefix, int n, int digits, const char* ext) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%0*d%s", prefix, digits, n, ext);
  return buf;
}

// base.mes and, when spectrum, base.spc (drawn from rng), counted in st: the steps a regular
// and an extra measurement share.
void WriteMeasurementFiles(const fs::path& pdir, const std::string& base, const ProgramSetup& s,
                           const KeyValues& measures, bool spectrum, int level_tenths, std::uint32_t kind,
                           std::uint16_t points, Rng& rng, Stats& st) {
  WriteFile(pdir / (base + ".mes"), ProgramText(s) + SectionText("Measures", measures), st);
  ++st.measurements;
  if (!spectrum) return;
  const auto bytes = SpectrumFile(s, level_tenths, kind, points, rng);
  WriteFile(pdir / (base + ".spc"), bytes, st);
  ++st.spectra;
  st.spectrum_bytes += bytes.size();
}

bool Listed(const std::vector<MeasurementIndex>& list, int g, int p, int m) {
  for (const MeasurementIndex& i : list)
    if (i.group == g && i.point == p && i.measurement == m) return true;
  return false;
}

}  // namespace

Stats WriteDatalogger(const std::string& folder, const Options& o) {
  const fs::path log = fs::path(folder) / "log";
  if (fs::exists(log)) throw std::runtime_error(log.string() + " already exists");
  fs::create_directories(folder);
  Stats st;
  MakeFolder(log, st);
  WriteFile(log / "info.txt", SystemText(o.serial, o.model), st);

  const std::vector<Carrier> carriers = o.carriers.empty() ? std::vector<Carrier>(std::begin(kAllCarriers), std::end(kAllCarriers)) : o.carriers;
  const int nc = static_cast<int>(carriers.size());
  for (int g = 0; g < o.groups; ++g) {
    const std::string name = g < static_cast<int>(o.group_names.size()) ? o.group_names[static_cast<std::size_t>(g)]
                                                                           : Numbered("GROUP", g + 1, 2, "");
    const fs::path gdir = log / name;
    MakeFolder(gdir, st);
    const GroupOptions opts = g < static_cast<int>(o.group_options.size()) ? o.group_options[static_cast<std::size_t>(g)] : GroupOptions{};
    WriteFile(gdir / (name + ".grp"), OptionsText(opts), st);

    // Program k of group g tunes carrier k + g of the cycle, so that groups differ.
    std::vector<ProgramSetup> programs;
    for (int k = 0; k < o.programs_per_group; ++k)
      programs.push_back(MakeSetup(carriers[static_cast<std::size_t>((k + g) % nc)], g * o.programs_per_group + k));
    MakeFolder(gdir / "prog", st);
    for (int k = 0; k < o.programs_per_group; ++k) {
      WriteFile(gdir / "prog" / Numbered("P", k + 1, 2, ".prg"), ProgramText(programs[static_cast<std::size_t>(k)]), st);
      ++st.programs;
    }

    MakeFolder(gdir / "meas", st);
    for (int p = 0; p < o.points_per_group; ++p) {
      const fs::path pdir = gdir / "meas" / Numbered("P", p + 1, 3, "");
      MakeFolder(pdir, st);
      for (int m = 0; m < o.measurements_per_point; ++m) {
        if (Listed(o.left_out, g, p, m)) continue;
        const int n = p * o.measurements_per_point + m;  // measurement number within the group
        ProgramSetup s = programs.empty() ? MakeSetup(carriers[static_cast<std::size_t>((n + g) % nc)], n)
                                   : programs[static_cast<std::size_t>(n % o.programs_per_group)];
        const bool analogue = s.CarrierMode == 0;
        const bool spectrum = o.spectra && (!o.vary || n % 5 != 4);
        const std::uint32_t kind = o.vary ? (n % 3 == 1 ? 0u : 2u) : o.spectrum_kind;
        // An FM measurement keeps the video buffer too; its sound index 0 keeps it off screen.
        const bool sync = o.sync_lines && (!o.vary || (analogue && n % 6 != 5));
        const bool picture = o.pictures && (!o.vary || n % 4 != 3);
        s.MeterMode = picture ? (spectrum ? 5 : 4) : (spectrum ? 1 : 0);

        Rng rng(MixSeed(o.seed, static_cast<std::uint64_t>(g), static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(m)));
        KeyValues measures = MeasuresFor(s, g, n, rng, o.survey);
        for (const LevelChange& c : o.level_changes)
          if (c.at.group == g && c.at.point == p && c.at.measurement == m) SetLevelTenths(measures, c.level_tenths);
        const std::string base = Numbered("M", m + 1, 4, "");
        WriteMeasurementFiles(pdir, base, s, measures, spectrum, LevelTenths(measures), kind, o.spectrum_points, rng, st);
        if (sync) {
          const auto bytes = SyncLineFile(0, o.video_samples, n, rng);
          WriteFile(pdir / (base + ".vid"), bytes, st);
          ++st.sync_lines;
          st.sync_line_bytes += bytes.size();
        }
        if (picture) {
          WriteFile(pdir / (base + ".jpg"), PictureJpeg(o.picture_width, o.picture_height, o.picture_quality, g * 100 + n, o.picture_style), st);
          ++st.pictures;
        }
      }
      int extra_number = o.measurements_per_point;
      for (const ExtraMeasurement& x : o.extra_measurements) {
        if (x.group != g || x.point != p) continue;
        ProgramSetup s = MakeSetup(x.carrier, x.variant);
        s.MeterMode = 1;  // spectrum, no picture
        const int n = ++extra_number;
        Rng rng(MixSeed(o.seed, static_cast<std::uint64_t>(g), static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(n + 1000)));
        KeyValues measures = MeasuresFor(s, g, p * o.measurements_per_point + n - 1, rng, o.survey);
        for (auto& [key, value] : measures)
          if (key == "Level" || key == "Power") value = std::to_string(x.level_tenths) + "dB";
        WriteMeasurementFiles(pdir, Numbered("M", n, 4, ""), s, measures, o.spectra, x.level_tenths, o.spectrum_kind,
                              o.spectrum_points, rng, st);
      }
    }
  }
  return st;
}

Options EmbeddedSampleOptions() {
  Options o;
  o.groups = 3;
  o.points_per_group = 2;
  o.measurements_per_point = 4;
  o.programs_per_group = 7;
  o.group_names = {"TORRE_NORD", "CONDOMINIO_VIA_ROMA", "HOTEL_LAGO"};
  o.group_options = {GroupOptions{}, GroupOptions{1, 1, 0, 3, 15}, GroupOptions{0, 0, 1, 1, 60}};
  // A DVB-T multiplex far too weak for the shipped limits, so that the sample shows a failure.
  o.extra_measurements = {ExtraMeasurement{0, 0, Carrier::TerrestrialDigital, 3, 280}};
  return o;
}

Options EarlierVisitOptions() {
  Options o = EmbeddedSampleOptions();
  // The survey of 12 to 14 March 2006; the meter's clock runs as it did then.
  o.survey = SurveyDate{12, 3, 2006};
  o.group_names[2] = "Hotel_Lago";
  // Levels as they were: TORRE_NORD's C45 and CONDOMINIO_VIA_ROMA's first C45 moved by more
  // than 3 dB, HOTEL_LAGO's S31 passed then, TORRE_NORD's S31 failed then, a C45 moved a little.
  o.level_changes = {{{0, 0, 1}, 545}, {{1, 0, 0}, 481}, {{2, 0, 3}, 601}, {{0, 1, 1}, 752}, {{1, 1, 3}, 501}};
  // The FM station of CONDOMINIO_VIA_ROMA's second point was not measured yet.
  o.left_out = {{1, 1, 1}};
  // TORRE_NORD's weak multiplex was strong then; HOTEL_LAGO had a C40 that is measured no more.
  o.extra_measurements = {ExtraMeasurement{0, 0, Carrier::TerrestrialDigital, 3, 520},
                          ExtraMeasurement{2, 1, Carrier::TerrestrialDigital, 0, 560}};
  return o;
}

}  // namespace kyp::sample
