// The sample generator and the sample it ships in examples/log.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/import.h"
#include "model/tipos.h"
#include "tests/support/temp_dir.h"
#include "tools/export_json.h"
#include "tools/sample_writer.h"

namespace fs = std::filesystem;
using namespace kyp;
using namespace kyp::sample;

namespace {

const std::string kSampleLog = std::string(KYP_SOURCE_DIR) + "/examples/log";
const std::string kEarlierLog = std::string(KYP_SOURCE_DIR) + "/examples/visita-2006/log";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Relative path -> content ("/" for a folder) of everything below root.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> t;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).generic_string();
    t[rel] = e.is_directory() ? std::string("/") : ReadAll(e.path());
  }
  return t;
}

std::vector<Tmedida*> AllMeasurements(const Tdatalogger& d) {
  std::vector<Tmedida*> out;
  for (const auto& g : d.Groups)
    for (const auto& p : g->Points->Points)
      for (const auto& m : p->Measurements) out.push_back(m.get());
  return out;
}

TGrupo* GroupNamed(const Tdatalogger& d, const std::string& name) {
  for (const auto& g : d.Groups)
    if (g->Name == name) return g.get();
  return nullptr;
}

// Every program field the generator sets.
void ExpectSameSetup(const TPrograma& p, const ProgramSetup& s, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(p.CarrierMode, s.CarrierMode);
  EXPECT_EQ(p.Band, s.Band);
  EXPECT_EQ(p.RefLevel, s.RefLevel);
  EXPECT_EQ(p.AudioCarrierIndex, s.AudioCarrierIndex);
  // The meter writes the variable sound carrier only when it is selected.
  EXPECT_EQ(p.AudioCarrierFreq, s.AudioCarrierIndex == 3 ? s.AudioCarrierFreq : 4500);
  EXPECT_EQ(p.RfVoltage, s.RfVoltage);
  EXPECT_EQ(p.Tone22kHz, s.Tone22kHz);
  EXPECT_EQ(p.Switches, s.Switches);
  EXPECT_EQ(p.Span, s.Span);
  EXPECT_EQ(p.Filter, s.Filter);
  EXPECT_EQ(p.StandardOrOscillator, s.StandardOrOscillator);
  EXPECT_EQ(p.Frequency, s.Frequency);
  EXPECT_EQ(p.SpectrumInv, s.SpectrumInv);
  EXPECT_EQ(p.GuardOrSymbolRate, s.GuardOrSymbolRate);
  EXPECT_EQ(p.ModeOrConstellation, s.ModeOrConstellation);
  EXPECT_EQ(p.CofdmBandwidth, s.CofdmBandwidth);
  EXPECT_EQ(p.CofdmPriority, s.CofdmPriority);
  EXPECT_EQ(p.CofdmOffset, s.CofdmOffset);
  EXPECT_EQ(p.VideoPid, s.VideoPid);
  EXPECT_EQ(p.AudioPid, s.AudioPid);
  EXPECT_EQ(p.PcrPid, s.PcrPid);
}

}  // namespace

// The committed tree at log holds exactly what the generator writes with options.
void ExpectRegenerates(const Options& options, const std::string& log, const char* how) {
  test::TempDir tmp;
  WriteDatalogger(tmp.path(), options);
  const auto fresh = Tree(fs::path(tmp.path()) / "log");
  const auto committed = Tree(log);
  std::vector<std::string> fresh_names, committed_names;
  for (const auto& [k, v] : fresh) fresh_names.push_back(k);
  for (const auto& [k, v] : committed) committed_names.push_back(k);
  ASSERT_EQ(fresh_names, committed_names) << "regenerate " << log << " with " << how;
  for (const auto& [name, bytes] : fresh) EXPECT_TRUE(bytes == committed.at(name)) << name << " differs";
}

TEST(EmbeddedSample, RegeneratesByteForByte) {
  ExpectRegenerates(EmbeddedSampleOptions(), kSampleLog, "kyp-make-sample examples");
}

TEST(EarlierVisit, RegeneratesByteForByte) {
  ExpectRegenerates(EarlierVisitOptions(), kEarlierLog, "kyp-make-sample --earlier-visit examples/visita-2006");
}

// The earlier visit differs from the sample only where its options say: the dates, one group's
// letter case, five levels, one measurement left out and one more.
TEST(EarlierVisit, DiffersFromTheSampleOnlyWhereItSays) {
  const auto today = Tree(kSampleLog), before = Tree(kEarlierLog);
  // The earlier visit's name of a path of today's.
  const auto earlier_name = [](std::string name) {
    if (name.starts_with("HOTEL_LAGO")) name = "Hotel_Lago" + name.substr(10);
    if (name == "Hotel_Lago/HOTEL_LAGO.grp") name = "Hotel_Lago/Hotel_Lago.grp";
    return name;
  };
  std::vector<std::string> only_today, only_before, changed_measures, changed_other;
  std::set<std::string> seen;
  for (const auto& [name, bytes] : today) {
    const auto found = before.find(earlier_name(name));
    if (found == before.end()) {
      only_today.push_back(name);
      continue;
    }
    seen.insert(found->first);
    if (found->second != bytes) (name.ends_with(".mes") ? changed_measures : changed_other).push_back(name);
  }
  for (const auto& [name, bytes] : before)
    if (!seen.count(name)) only_before.push_back(name);
  EXPECT_EQ(only_today, (std::vector<std::string>{"CONDOMINIO_VIA_ROMA/meas/P002/M0002.jpg",
                                                  "CONDOMINIO_VIA_ROMA/meas/P002/M0002.mes",
                                                  "CONDOMINIO_VIA_ROMA/meas/P002/M0002.spc"}));
  EXPECT_EQ(only_before, (std::vector<std::string>{"Hotel_Lago/meas/P002/M0005.mes", "Hotel_Lago/meas/P002/M0005.spc"}));
  // Every measurement file has another date; only the spectra of the moved levels moved with them.
  EXPECT_EQ(changed_measures.size(), 24u);
  EXPECT_EQ(changed_other, (std::vector<std::string>{
                               "CONDOMINIO_VIA_ROMA/meas/P001/M0001.spc", "CONDOMINIO_VIA_ROMA/meas/P002/M0004.spc",
                               "HOTEL_LAGO/meas/P001/M0004.spc", "TORRE_NORD/meas/P001/M0002.spc",
                               "TORRE_NORD/meas/P001/M0005.spc", "TORRE_NORD/meas/P002/M0002.spc"}));
}

TEST(EmbeddedSample, SettingsFilesKeepTheMetersCrLfLines) {
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(kSampleLog)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".mes" && ext != ".prg" && ext != ".grp" && ext != ".txt") continue;
    const std::string text = ReadAll(e.path());
    ++checked;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << e.path() << ": bare LF at byte " << i;
      }
  }
  EXPECT_GT(checked, 0);
}

TEST(EmbeddedSample, ImportsWithTheExpectedShape) {
  Tdatalogger d;
  ImportFolder(d, kSampleLog);
  ASSERT_EQ(d.GroupCount(), 3);
  EXPECT_EQ(d.SerialNumber, "KYP0412073");
  EXPECT_EQ(d.Model, "FELDATOR KYP");

  const TGrupo* plain = GroupNamed(d, "TORRE_NORD");
  const TGrupo* custom = GroupNamed(d, "CONDOMINIO_VIA_ROMA");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(custom, nullptr);
  ASSERT_NE(GroupNamed(d, "HOTEL_LAGO"), nullptr);
  EXPECT_EQ(plain->FmPause, 0);
  EXPECT_EQ(plain->MeasureType, 1);
  EXPECT_EQ(plain->Period, 1);
  EXPECT_EQ(custom->FmPause, 1);
  EXPECT_EQ(custom->BandPause, 1);
  EXPECT_EQ(custom->MeasureType, 0);
  EXPECT_EQ(custom->Repetition, 3);
  EXPECT_EQ(custom->Period, 15);
  for (const auto& g : d.Groups) {
    EXPECT_EQ(g->Programs->Count(), 7) << g->Name;
    EXPECT_EQ(g->Points->Count(), 2) << g->Name;
    // TORRE_NORD holds the one measurement too weak for the shipped limits.
    EXPECT_EQ(g->Points->TotalMeasurementCount(), g.get() == plain ? 9 : 8) << g->Name;
  }

  std::set<std::pair<int, bool>> band_and_digital;
  int spectra = 0, no_spectrum = 0, sync = 0, pictures = 0, no_picture = 0, one_trace = 0, two_traces = 0;
  bool fm_with_video = false;
  for (const Tmedida* m : AllMeasurements(d)) {
    SCOPED_TRACE(m->Name);
    band_and_digital.insert({m->Band, m->IsDigital()});
    EXPECT_NE(m->Level, "0");
    EXPECT_FALSE(m->DateTime.empty());
    if (m->HasSpectrum()) {
      ++spectra;
      EXPECT_EQ(m->SpectrumHeader.Points, 401);
      EXPECT_EQ(m->SpectrumHeader.CentreFrequency, m->Frequency);
      EXPECT_EQ(m->SpectrumData.Trace1.size(), 401u);
      (m->SpectrumData.Trace2.empty() ? one_trace : two_traces)++;
    } else {
      ++no_spectrum;
    }
    if (m->HasSyncLine()) {
      ++sync;
      EXPECT_EQ(m->VideoData.Samples.size(), 400u);
    }
    if (m->AudioCarrierIndex == 0 && m->VideoHeader.Samples != 0) {
      fm_with_video = true;
      EXPECT_FALSE(m->HasSyncLine());
    }
    (m->PicturePath.empty() ? no_picture : pictures)++;
    if (m->IsDigital()) {
      EXPECT_EQ(m->BerBefore.size(), 7u) << m->BerBefore;  // as 2.3E-05
      EXPECT_EQ(m->BerAfter.empty(), m->Band == 2);
      EXPECT_GT(m->MerValue(), 5.0);
    } else {
      EXPECT_GT(m->LevelValue(), 40.0);
    }
  }
  const std::set<std::pair<int, bool>> all = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}};
  EXPECT_EQ(band_and_digital, all);
  EXPECT_GT(spectra, 0);
  EXPECT_GT(no_spectrum, 0);
  EXPECT_GT(one_trace, 0);
  EXPECT_GT(two_traces, 0);
  EXPECT_GT(sync, 0);
  EXPECT_GT(pictures, 0);
  EXPECT_GT(no_picture, 0);
  EXPECT_TRUE(fm_with_video);
}

TEST(SampleWriter, ProgramsAndMeasurementsReadBackAsWritten) {
  test::TempDir tmp;
  Options o;
  o.groups = 1;
  o.points_per_group = 1;
  o.measurements_per_point = 7;
  o.programs_per_group = 7;
  o.pictures = false;
  WriteDatalogger(tmp.path(), o);
  Tdatalogger d;
  ImportFolder(d, tmp / "log");
  ASSERT_EQ(d.GroupCount(), 1);
  const TGrupo& g = *d.GetGroup(0);
  ASSERT_EQ(g.Programs->Count(), 7);
  ASSERT_EQ(g.Points->Count(), 1);
  const TPuntodemedida& point = *g.Points->Get(0);
  ASSERT_EQ(point.Count(), 7);
  std::map<std::string, const TPrograma*> programs;
  for (const auto& p : g.Programs->Programs) programs[p->Name] = p.get();
  std::map<std::string, const Tmedida*> measurements;
  for (const auto& m : point.Measurements) measurements[m->Name] = m.get();
  for (int k = 0; k < 7; ++k) {
    const ProgramSetup s = MakeSetup(kAllCarriers[k], k);
    const std::string pn = "P0" + std::to_string(k + 1), mn = "M000" + std::to_string(k + 1);
    ASSERT_TRUE(programs.count(pn)) << pn;
    ASSERT_TRUE(measurements.count(mn)) << mn;
    ExpectSameSetup(*programs[pn], s, pn);
    ExpectSameSetup(*measurements[mn], s, mn);
  }
}

TEST(SampleWriter, SpectraStayInsideTheDisplayedRangeAndPeakAtTheLevel) {
  for (Carrier c : kAllCarriers) {
    for (int variant = 0; variant < 4; ++variant) {
      const ProgramSetup s = MakeSetup(c, variant);
      Rng rng(MixSeed(7, static_cast<std::uint64_t>(c), static_cast<std::uint64_t>(variant)));
      const KeyValues measures = MeasuresFor(s, 0, variant, rng);
      const int level = LevelTenths(measures);
      const auto bytes = SpectrumFile(s, level, 2, 401, rng);
      ASSERT_EQ(bytes.size(), 16u + 4u * 401u);
      auto i16 = [&](std::size_t at) { return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8); };
      const int offset = i16(14);
      int top = -100000;
      for (std::size_t i = 0; i < 401; ++i) {
        const int t1 = i16(16 + 2 * i) + offset, t2 = i16(16 + 802 + 2 * i) + offset;
        EXPECT_GE(t1, offset + 100) << "below the chart at point " << i;
        EXPECT_LE(t2, offset + 700) << "above the chart at point " << i;
        EXPECT_GE(t2, t1);  // the second trace holds the peaks
        top = std::max(top, t1);
      }
      // Digital blocks lie a few dB below the channel power; carriers peak at the level.
      EXPECT_LE(top, level + 20);
      EXPECT_GE(top, level - 100);
    }
  }
}

TEST(SampleWriter, SyncLineHasSyncBurstAndPicture) {
  for (int pattern = 0; pattern < 3; ++pattern) {
    Rng rng(pattern);
    const auto v = SyncLineFile(0, 400, pattern, rng);
    ASSERT_EQ(v.size(), 408u);
    EXPECT_EQ(v[6] | v[7] << 8, 400);
    const std::vector<std::uint8_t> s(v.begin() + 8, v.end());
    // Samples 10..35 (1.6..5.6 us) are the sync tip, the level the sync-line view refers to.
    for (int i = 10; i <= 35; ++i) EXPECT_NEAR(s[i], 40, 1) << i;
    EXPECT_NEAR(s[3], 78, 1);  // front porch at blanking
    const auto [lo, hi] = std::minmax_element(s.begin() + 60, s.end());
    EXPECT_GE(*lo, pattern == 2 ? 50 : 76);  // only the chroma of the bars dips below blanking
    EXPECT_GE(*hi, 160);  // some of it reaches white
  }
}

TEST(SampleWriter, PicturesAreJpegsOfTheAskedSizeAndDifferPerVariant) {
  const auto a = PictureJpeg(160, 120, 70, 1);
  const auto b = PictureJpeg(160, 120, 70, 2);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, PictureJpeg(160, 120, 70, 1));
  tjhandle tj = tjInitDecompress();
  ASSERT_NE(tj, nullptr);
  int w = 0, h = 0, sub = 0, cs = 0;
  EXPECT_EQ(tjDecompressHeader3(tj, a.data(), a.size(), &w, &h, &sub, &cs), 0);
  tjDestroy(tj);
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 120);
  EXPECT_LT(a.size(), 8000u);
}

TEST(SampleWriter, UnvariedTreeGivesEveryMeasurementEveryCompanion) {
  test::TempDir tmp;
  Options o;
  o.groups = 2;
  o.points_per_group = 3;
  o.measurements_per_point = 2;
  o.programs_per_group = 3;
  o.vary = false;
  o.spectrum_kind = 2;
  o.picture_width = o.picture_height = 16;
  const Stats st = WriteDatalogger(tmp.path(), o);
  EXPECT_EQ(st.measurements, 12u);
  EXPECT_EQ(st.programs, 6u);
  EXPECT_EQ(st.spectra, 12u);
  EXPECT_EQ(st.sync_lines, 12u);
  EXPECT_EQ(st.pictures, 12u);
  EXPECT_EQ(st.spectrum_bytes, 12u * (16 + 4 * 401));
  EXPECT_EQ(st.sync_line_bytes, 12u * 408);
  // info.txt, per group .grp + programs, per measurement four files.
  EXPECT_EQ(st.files, 1u + 2 * (1 + 3) + 12 * 4);

  Tdatalogger d;
  ImportFolder(d, tmp / "log");
  ASSERT_EQ(d.GroupCount(), 2);
  const auto all = AllMeasurements(d);
  ASSERT_EQ(all.size(), 12u);
  for (const Tmedida* m : all) {
    EXPECT_EQ(m->SpectrumData.Trace2.size(), 401u);
    EXPECT_EQ(m->VideoHeader.Samples, 400);
    EXPECT_FALSE(m->PicturePath.empty());
  }
}

TEST(SampleWriter, NeverOverwritesAnExistingLogFolder) {
  test::TempDir tmp;
  const std::string keep = tmp.write("log/info.txt", "[System]\r\nSN=mine\r\n");
  EXPECT_THROW(WriteDatalogger(tmp.path(), EmbeddedSampleOptions()), std::runtime_error);
  EXPECT_EQ(ReadAll(keep), "[System]\r\nSN=mine\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "log"), fs::directory_iterator()), 1);
}
