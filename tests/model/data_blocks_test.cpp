// Spectrum, sync line and picture beside a measurement file.
#include <sys/stat.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "files/text.h"
#include "model/data_blocks.h"
#include "model/tipos.h"
#include "tests/support/temp_dir.h"

namespace kyp {
namespace {

void Put(std::vector<std::uint8_t>& b, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Header, then count samples 1, 2, 3, ... (negative from -1 downwards in the second trace).
std::vector<std::uint8_t> Spectrum(std::uint32_t kind, std::uint16_t points, int samples_written,
                                   std::int32_t centre = 474000, std::int32_t span = -8000, std::int16_t offset = -250) {
  std::vector<std::uint8_t> b;
  Put(b, kind, 4);
  Put(b, static_cast<std::uint32_t>(centre), 4);
  Put(b, static_cast<std::uint32_t>(span), 4);
  Put(b, points, 2);
  Put(b, static_cast<std::uint16_t>(offset), 2);
  for (int i = 0; i < samples_written; ++i) Put(b, static_cast<std::uint16_t>(i < points ? i + 1 : -(i - points + 1)), 2);
  return b;
}

std::vector<std::uint8_t> Video(std::uint32_t format, std::uint16_t samples, int bytes_written) {
  std::vector<std::uint8_t> b;
  Put(b, format, 4);
  Put(b, 0xBEEF, 2);
  Put(b, samples, 2);
  for (int i = 0; i < bytes_written; ++i) b.push_back(static_cast<std::uint8_t>(i * 7));
  return b;
}

std::vector<std::int16_t> Ramp(int from, int n, int step = 1) {
  std::vector<std::int16_t> v;
  for (int i = 0; i < n; ++i) v.push_back(static_cast<std::int16_t>(from + i * step));
  return v;
}

TEST(SpectrumTest, KindSelectsTheTraces) {
  test::TempDir dir;
  const struct { std::uint32_t kind; std::uint16_t points; int written; std::size_t trace1, trace2; } cases[] = {
      {2, 401, 802, 401, 401},
      {0, 401, 401, 401, 0},
      {1, 401, 401, 0, 401},
      {7, 401, 802, 0, 0},  // unknown kind: a header, no traces
  };
  for (const auto& c : cases) {
    Tmedida m(nullptr);
    m.LoadSpectrum(dir.write("M1.spc", Spectrum(c.kind, c.points, c.written)));
    EXPECT_EQ(m.SpectrumHeader.Kind, c.kind);
    EXPECT_EQ(m.SpectrumHeader.CentreFrequency, 474000);
    EXPECT_EQ(m.SpectrumHeader.SpanWidth, -8000);
    EXPECT_EQ(m.SpectrumHeader.Points, c.points);
    EXPECT_EQ(m.SpectrumHeader.LevelOffset, -250);
    EXPECT_TRUE(m.HasSpectrum());
    ASSERT_EQ(m.SpectrumData.Trace1.size(), c.trace1) << c.kind;
    ASSERT_EQ(m.SpectrumData.Trace2.size(), c.trace2) << c.kind;
    // The first block of samples fills whichever trace comes first.
    if (c.trace1) {
      EXPECT_EQ(m.SpectrumData.Trace1, Ramp(1, 401));
    }
    if (c.kind == 1) {
      EXPECT_EQ(m.SpectrumData.Trace2, Ramp(1, 401));
    }
    if (c.kind == 2) {
      EXPECT_EQ(m.SpectrumData.Trace2, Ramp(-1, 401, -1));
    }
  }
}

TEST(SpectrumTest, ShortFilesLeaveZeros) {
  test::TempDir dir;
  Tmedida m(nullptr);
  auto ten = Spectrum(2, 401, 0);
  ten.resize(10);
  m.LoadSpectrum(dir.write("ten.spc", ten));
  EXPECT_EQ(m.SpectrumHeader.Kind, 2u);
  EXPECT_EQ(m.SpectrumHeader.Points, 0);
  EXPECT_EQ(m.SpectrumHeader.SpanWidth & 0xFFFF, (-8000) & 0xFFFF);  // two of its four bytes
  EXPECT_TRUE(m.SpectrumData.Trace1.empty());
  EXPECT_FALSE(m.HasSpectrum());

  // Both traces announced, three samples and one byte there: the rest reads as zero but only
  // what the file holds is stored.
  auto short_file = Spectrum(2, 4, 3);
  short_file.push_back(0x05);
  m.LoadSpectrum(dir.write("short.spc", short_file));
  const RECORD_SPECTRUM_DATA_t& data = m.SpectrumData;
  EXPECT_EQ(data.Trace1, (std::vector<std::int16_t>{1, 2, 3, 5}));
  EXPECT_TRUE(data.Trace2.empty());
  EXPECT_EQ(data.Trace2Size(m.SpectrumHeader), 4u);
  EXPECT_EQ(PaddedSamples(data.Trace2, data.Trace2Size(m.SpectrumHeader)), (std::vector<std::int16_t>{0, 0, 0, 0}));
  EXPECT_EQ(SampleAt(data.Trace2, 3), 0);

  m.LoadSpectrum(dir / "missing.spc");  // clears what was there
  EXPECT_EQ(m.SpectrumHeader.Kind, 0u);
  EXPECT_TRUE(m.SpectrumData.Trace1.empty());
  EXPECT_TRUE(m.SpectrumData.Trace2.empty());
  m.LoadSpectrum(dir.write("empty.spc", ""));
  EXPECT_FALSE(m.HasSpectrum());
}

TEST(VideoTest, ReadsTheSyncLine) {
  test::TempDir dir;
  Tmedida m(nullptr);
  m.LoadVideo(dir.write("full.vid", Video(1, 5, 5)));
  EXPECT_EQ(m.VideoHeader.LineFormat, 1u);
  EXPECT_EQ(m.VideoHeader.Samples, 5);
  EXPECT_EQ(m.VideoData.Samples, (std::vector<std::uint8_t>{0, 7, 14, 21, 28}));
  EXPECT_TRUE(m.HasSyncLine());

  Tmedida shorter(nullptr);
  shorter.LoadVideo(dir.write("short.vid", Video(0, 6, 2)));
  EXPECT_EQ(shorter.VideoData.Samples, (std::vector<std::uint8_t>{0, 7}));
  EXPECT_EQ(PaddedSamples(shorter.VideoData.Samples, shorter.VideoData.Size(shorter.VideoHeader)),
            (std::vector<std::uint8_t>{0, 7, 0, 0, 0, 0}));

  Tmedida none(nullptr);
  none.LoadVideo(dir.write("zero.vid", Video(0, 0, 3)));
  EXPECT_TRUE(none.VideoData.Samples.empty());
  EXPECT_FALSE(none.HasSyncLine());

  Tmedida header_only(nullptr);
  auto six = Video(3, 9, 0);
  six.resize(6);
  header_only.LoadVideo(dir.write("six.vid", six));
  EXPECT_EQ(header_only.VideoHeader.LineFormat, 3u);
  EXPECT_EQ(header_only.VideoHeader.Samples, 0);
  EXPECT_FALSE(header_only.HasSyncLine());

}

// A reload starts from nothing, as the spectrum's does: no byte of the earlier line survives.
TEST(VideoTest, AReloadClearsTheEarlierLineFirst) {
  test::TempDir dir;
  const std::string full = dir.write("full.vid", Video(1, 5, 5));
  auto six = Video(3, 9, 0);
  six.resize(6);  // shorter than its header
  const struct {
    const char* what;
    std::string path;
    std::uint32_t format;
    std::uint16_t reserved, samples;
    std::vector<std::uint8_t> stored;
  } cases[] = {
      {"shorter than its header", dir.write("six.vid", six), 3, 0xBEEF, 0, {}},
      {"fewer samples", dir.write("short.vid", Video(0, 6, 2)), 0, 0xBEEF, 6, {0, 7}},
      {"no samples", dir.write("zero.vid", Video(0, 0, 3)), 0, 0xBEEF, 0, {}},
      {"empty file", dir.write("empty.vid", ""), 0, 0, 0, {}},
      {"missing file", dir / "missing.vid", 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    Tmedida m(nullptr);
    m.LoadVideo(full);
    ASSERT_TRUE(m.HasSyncLine());
    m.LoadVideo(c.path);
    EXPECT_EQ(m.VideoHeader.LineFormat, c.format) << c.what;
    EXPECT_EQ(m.VideoHeader.Reserved, c.reserved) << c.what;
    EXPECT_EQ(m.VideoHeader.Samples, c.samples) << c.what;
    EXPECT_EQ(m.VideoData.Samples, c.stored) << c.what;
    EXPECT_EQ(m.HasSyncLine(), c.samples != 0) << c.what;
  }
}

TEST(VideoTest, SyncLineOnlyForAnalogueWithAudioCarrier) {
  test::TempDir dir;
  const std::string vid = dir.write("M.vid", Video(0, 4, 4));
  const struct { int carrier, audio; bool has; } cases[] = {{0, 0, false}, {0, 1, true}, {0, 3, true}, {1, 1, false}, {2, 0, false}};
  for (const auto& c : cases) {
    Tmedida m(nullptr);
    m.CarrierMode = static_cast<std::uint8_t>(c.carrier);
    m.AudioCarrierIndex = static_cast<std::uint8_t>(c.audio);
    m.LoadVideo(vid);
    EXPECT_EQ(m.HasSyncLine(), c.has) << c.carrier << " " << c.audio;
  }
}

TEST(MeasurementFileTest, FindsCompanionsBesideIt) {
  test::TempDir dir;
  const std::string mes = dir.write("P1/M0002.mes", "[Main]\r\nCarrierMode=0\r\n[Audio]\r\nCarrierIndex=1\r\n");
  dir.write("P1/M0002.spc", Spectrum(0, 3, 3));
  dir.write("P1/M0002.vid", Video(0, 2, 2));
  dir.write("P1/M0002.jpg", "jpeg");
  dir.write("P1/M0003.mes", "");
  Tmedida m(nullptr);
  m.LoadFromFile(mes);
  EXPECT_EQ(m.Name, "M0002");
  EXPECT_EQ(m.SpectrumData.Trace1, Ramp(1, 3));
  EXPECT_TRUE(m.HasSyncLine());
  EXPECT_EQ(m.PicturePath, dir / "P1/M0002.jpg");
  Tmedida other(nullptr);
  other.LoadFromFile(dir / "P1/M0003.mes");
  EXPECT_EQ(other.PicturePath, "");
  EXPECT_FALSE(other.HasSpectrum());
  EXPECT_EQ(other.VideoHeader.Samples, 0);
}

TEST(MeasurementFileTest, FindsCompanionsWhateverTheirLetterCase) {
  test::TempDir dir;
  const std::string mes = dir.write("P1/M0001.mes", "");
  dir.write("P1/M0001.SPC", Spectrum(0, 2, 2));
  dir.write("P1/M0001.Vid", Video(0, 2, 2));
  dir.write("P1/m0001.JPG", "jpeg");
  Tmedida m(nullptr);
  m.LoadFromFile(mes);
  EXPECT_TRUE(m.HasSpectrum());
  EXPECT_TRUE(m.HasSyncLine());
  EXPECT_EQ(m.PicturePath, dir / "P1/m0001.JPG");
  // With the folder's listing given, the same.
  Tmedida listed(nullptr);
  const std::string spc = dir / "P1/M0001.SPC", jpg = dir / "P1/m0001.JPG";
  listed.LoadFromFile(mes, FolderListing{mes, spc, jpg});
  EXPECT_TRUE(listed.HasSpectrum());
  EXPECT_EQ(listed.PicturePath, jpg);
  // Left out of the listing: only its lower-case name is tried, and M0001.vid is not there.
  EXPECT_FALSE(listed.HasSyncLine());
}

// The index against the rule it replaces, a pass over the listing: the exact name if listed,
// else the first listed that differs only in letter case. Every order of a small listing.
TEST(CompanionIndexTest, FindsWhatAPassOverTheListingFinds) {
  const auto pass = [](std::string_view wanted, const FolderListing& files) {
    std::string_view found;
    for (std::string_view f : files) {
      if (!AsciiIEquals(f, wanted)) continue;
      if (f == wanted) return f;
      if (found.empty()) found = f;
    }
    return found;
  };
  const char* wanted[] = {"d/M1.jpg", "d/M1.jPG", "d/M1.JPG", "D/M1.jpg", "d/M1.SPC", "d/M1.vid", "d/M1.",
                          "d/M10.JPG", "E/m1.jpg", "d", ""};
  // With a second folder, and with one folder only (its paths share a longer start).
  for (const bool two_folders : {true, false}) {
    std::vector<std::string> names = {"d/M1.JPG", "d/M1.jpg", "d/m1.Jpg", "d/M1.spc", "d/M10.jpg", "d/M1.jpg.bak"};
    if (two_folders) names.push_back("e/M1.jpg");
    std::sort(names.begin(), names.end());
    int orders = 0;
    do {
      const FolderListing files(names.begin(), names.end());
      const CompanionIndex index(files);
      for (const char* w : wanted) ASSERT_EQ(index.Find(w), pass(w, files)) << w << " in order " << orders;
      ++orders;
    } while (std::next_permutation(names.begin(), names.end()));
    EXPECT_EQ(orders, two_folders ? 5040 : 720);
  }
  EXPECT_EQ(CompanionIndex(FolderListing{}).Find("d/M1.jpg"), "");
}

TEST(MeasurementFileTest, AnExactNameIsPreferred) {
  test::TempDir dir;
  const std::string mes = dir.write("P1/M1.mes", "");
  const std::string exact = dir.write("P1/M1.jpg", "a");
  dir.write("P1/M1.JPG", "b");
  Tmedida m(nullptr);
  m.LoadFromFile(mes);
  EXPECT_EQ(m.PicturePath, exact);
}

TEST(MeasurementFileTest, OnlyTheFileNameExtensionIsReplaced) {
  test::TempDir dir;
  const std::string mes = dir.write("data.mes/M1.mes", "");
  dir.write("data.mes/M1.spc", Spectrum(0, 2, 2));
  dir.write("data.mes/M1.jpg", "jpeg");
  dir.write("data.spc", Spectrum(0, 9, 9));
  Tmedida m(nullptr);
  m.LoadFromFile(mes);
  EXPECT_EQ(m.SpectrumHeader.Points, 2);
  EXPECT_EQ(m.PicturePath, dir / "data.mes/M1.jpg");
}

TEST(MeasurementFileTest, CompanionsThatAreNotFilesAreIgnored) {
  test::TempDir dir;
  const std::string mes = dir.write("P1/M1.mes", "");
  ASSERT_EQ(::mkfifo((dir / "P1/M1.spc").c_str(), 0600), 0);  // nobody writes: reading would hang
  dir.mkdir("P1/M1.vid");
  dir.mkdir("P1/M1.jpg");
  Tmedida m(nullptr);
  m.LoadFromFile(mes);
  EXPECT_FALSE(m.HasSpectrum());
  EXPECT_EQ(m.VideoHeader.Samples, 0);
  EXPECT_EQ(m.PicturePath, "");
}

}  // namespace
}  // namespace kyp
