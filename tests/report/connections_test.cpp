#include "report/connections.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "present/chart.h"
#include "present/report_lines.h"
#include "render/drawing.h"
#include "tables/ui_texts.h"
#include "tests/report/report_fixture.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_writer.h"

namespace kyp::report {
namespace {

std::vector<std::string> Strings(const std::vector<Value>& values) {
  std::vector<std::string> out;
  for (const Value& v : values) out.push_back(std::get<std::string>(v));
  return out;
}

TEST(MemoLines, SplitsAsAMemoCountsLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\n\nthree", {"one", "", "three"}},
      {"dos\r\ntres", {"dos", "tres"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MemoLines(c.text), c.lines) << c.text;
}

TEST(HeaderConnection, WritesModelSerialAndEightLines) {
  struct Case {
    int memo_lines;
    int used;
  };
  for (const Case c : {Case{3, 3}, Case{8, 8}, Case{10, 8}}) {
    test::ReportFixture f;
    HeaderConnection header;
    header.SetDatalogger(f.datalogger);
    for (int i = 1; i <= c.memo_lines; ++i) header.Lines.push_back("line " + std::to_string(i));

    ASSERT_FALSE(header.Eof());
    RowWriter row;
    header.GetRow(row);
    const std::vector<std::string> values = Strings(row.Take());
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[0], "Modello: FELDATOR KYP");
    EXPECT_EQ(values[1], "Num. serie: 04711");
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(values[static_cast<std::size_t>(i + 1)], i <= c.used ? "line " + std::to_string(i) : "")
          << c.memo_lines << " lines, FieldLinea" << i;
    EXPECT_EQ(values[10], "") << "no limits, no conclusion";
    EXPECT_EQ(values[11], "");
    // FieldLinee: the same lines as one text; no creation time set, no count, no colour.
    std::string all;
    for (int i = 1; i <= c.used; ++i) all += (i > 1 ? "\n" : "") + values[static_cast<std::size_t>(i + 1)];
    EXPECT_EQ(values[12], all);
    EXPECT_EQ(values[13], "");
    EXPECT_EQ(values[14], "");
    EXPECT_EQ(values[15], "");
    EXPECT_TRUE(header.Eof());
  }
}

TEST(HeaderConnection, CreationTimeAsTheDialogSetsIt) {
  HeaderConnection header;
  header.SetCreated(QDateTime(QDate(2026, 12, 25), QTime(9, 5, 59)));
  EXPECT_EQ(header.Created, "Creato: 25/12/2026 09:05");
}

TEST(HeaderConnection, EmptyModelAndSerialKeepTheirLabels) {
  Tdatalogger d;
  HeaderConnection header;
  header.SetDatalogger(d);
  EXPECT_EQ(header.KYPname, "Modello: ");
  EXPECT_EQ(header.KYPSerial, "Num. serie: ");
}

TEST(HeaderConnection, Columns) {
  HeaderConnection header;
  const std::vector<ColumnDef> columns = header.Columns();
  ASSERT_EQ(columns.size(), 16u);
  EXPECT_EQ(columns[0].name, "FieldModelKYP");
  EXPECT_EQ(columns[0].display_name, "FieldModelKYP");
  EXPECT_EQ(columns[0].description, "Model of the meter");
  EXPECT_EQ(columns[1].name, "FieldSerialKYP");
  EXPECT_EQ(columns[1].description, "Serial number of the meter");
  EXPECT_EQ(columns[9].name, "FieldLinea8");
  EXPECT_EQ(columns[10].name, "FieldConclusion");
  EXPECT_EQ(columns[11].name, "FieldLimitSet");
  EXPECT_EQ(columns[12].name, "FieldLinee");
  EXPECT_EQ(columns[13].name, "FieldCreated");
  EXPECT_EQ(columns[14].name, "FieldFailCount");
  EXPECT_EQ(columns[15].name, "FieldConclusionColor");
  for (const ColumnDef& c : columns) {
    EXPECT_EQ(c.type, ColumnType::String) << c.name;
    if (c.name.starts_with("FieldLinea")) {
      EXPECT_EQ(c.width, 80) << c.name;
    }
  }
}

TEST(MeasureConnection, Columns) {
  struct Case {
    std::size_t index;
    const char* name;
    ColumnType type;
    int width;
    const char* display_name;
    const char* description;
  };
  const Case cases[] = {
      {0, "FieldMedGrp", ColumnType::String, 41, "FieldMedGrp", ""},
      {1, "FieldMedMeasurement", ColumnType::String, 31, "FieldMedMeasurement", ""},
      {3, "FieldMedDAteTime", ColumnType::String, 51, "FieldMedDAteTime", ""},
      {6, "FieldMedPolarity", ColumnType::String, 50, "FieldMedPolarity", ""},
      {16, "FieldMedLevel_TEMP", ColumnType::String, 41, "FieldMedLevel_TEMP", ""},
      {17, "BMPImg", ColumnType::Graphic, 50, "Bitmap 1", "Img"},
      {18, "BMSpectrum", ColumnType::Graphic, 50, "Bitmap 1", "Spectrum"},
      {19, "BMLINESYNC", ColumnType::Graphic, 50, "Bitmap 1", "Sync"},
      {20, "FieldMedMark1", ColumnType::String, 2, "FieldMedMark1", "HI or LO beside a value outside its limits"},
      {36, "FieldMedMark17", ColumnType::String, 2, "FieldMedMark17", "HI or LO beside a value outside its limits"},
      {37, "FieldMedVerdict", ColumnType::String, 4, "FieldMedVerdict", "PASS or FAIL against the limits"},
      {38, "FieldMedVerdictColor", ColumnType::String, 7, "FieldMedVerdictColor",
       "Colour #RRGGBB, empty for the item's own"},
      {39, "FieldMedGroupName", ColumnType::String, 23, "FieldMedGroupName", "Name of the group"},
      {40, "FieldMedPointName", ColumnType::String, 41, "FieldMedPointName", "Name of the measurement point"},
  };
  MeasureConnection detail;
  const std::vector<ColumnDef> columns = detail.Columns();
  ASSERT_EQ(columns.size(), 41u);
  for (const Case& c : cases) {
    const ColumnDef& col = columns[c.index];
    EXPECT_EQ(col.name, c.name);
    EXPECT_EQ(col.type, c.type) << c.name;
    EXPECT_EQ(col.width, c.width) << c.name;
    EXPECT_EQ(col.display_name, c.display_name) << c.name;
    EXPECT_EQ(col.description, c.description) << c.name;
  }
}

class MeasureRows : public ::testing::Test {
 protected:
  void SetUp() override {
    group = f.AddGroup("G1", {2});
    group->Points->CollectMeasurements(list);
    detail.Measures = &list;
    detail.Context = &context;
  }
  std::vector<Value> Read() {
    RowWriter row;
    detail.GetRow(row);
    return row.Take();
  }

  test::ReportFixture f;
  MeasureContext context{f.standards, f.oscillators};
  TGrupo* group = nullptr;
  MeasureItems list;
  MeasureConnection detail;
};

TEST_F(MeasureRows, OneRowPerMeasurementThenEof) {
  for (const auto& [name, m] : list) {
    ASSERT_FALSE(detail.Eof());
    const std::vector<Value> values = Read();
    ASSERT_EQ(values.size(), 41u);
    const std::vector<std::string> expected = BuildMeasureLines(*m, context);
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(std::get<std::string>(values[i]), expected[i]) << name << " line " << i;
    EXPECT_EQ(std::get<std::string>(values[39]), "G1");
    EXPECT_EQ(std::get<std::string>(values[40]), "P1");
  }
  EXPECT_TRUE(detail.Eof());
}

TEST_F(MeasureRows, NumbersTakeTheGivenDecimalSeparator) {
  context.Decimal = ',';
  const std::vector<Value> values = Read();
  const Tmedida& m = *list.front().second;
  const std::vector<std::string> expected = BuildMeasureLines(m, context);
  for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(std::get<std::string>(values[i]), expected[i]) << "line " << i;
  EXPECT_TRUE(std::ranges::any_of(expected, [](const std::string& line) { return line.find("45,20 dBuV") != std::string::npos; }));
}

// The fixture's measurements are digital terrestrial at 45.2 dBuV.
LimitSet LevelSet(std::string name, double min) {
  LimitSet set;
  set.Name = std::move(name);
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {min, 70};
  return set;
}

struct LimitsCase {
  const char* name;
  std::optional<LimitSet> set;
  std::string power_mark;  // beside the "Potenza" line
  std::string verdict;
  std::string conclusion;
  std::string set_name;
  std::string color;  // of the verdict and of the conclusion
};

std::vector<LimitsCase> LimitsCases() {
  return {
      {"no limits", std::nullopt, "", "", "", "", ""},
      {"within", LevelSet("Largo", 35), "", "PASS", "Esito: PASS", "Limiti: Largo", "#1E8C3A"},
      {"below the minimum", LevelSet("Stretto", 50), "LO", "FAIL", "Esito: FAIL", "Limiti: Stretto", "#C81E1E"},
      {"nothing to judge", LimitSet{"Vuoto", "", {}}, "", "", "", "Limiti: Vuoto", ""},
  };
}

TEST_F(MeasureRows, MarksBesideTheLinesAndTheVerdict) {
  for (const LimitsCase& c : LimitsCases()) {
    detail.RowCursor = 0;
    context.Limits = c.set ? &*c.set : nullptr;
    const std::vector<Value> values = Read();
    ASSERT_EQ(values.size(), 41u);
    int power_lines = 0;
    for (std::size_t i = 0; i < 17; ++i) {
      const std::string line = std::get<std::string>(values[i]);
      const std::string mark = std::get<std::string>(values[20 + i]);
      power_lines += line.starts_with("Potenza: ");
      EXPECT_EQ(mark, line.starts_with("Potenza: ") ? c.power_mark : "") << c.name << ": " << line;
    }
    EXPECT_EQ(power_lines, 1) << c.name;
    EXPECT_EQ(std::get<std::string>(values[37]), c.verdict) << c.name;
    EXPECT_EQ(std::get<std::string>(values[38]), c.color) << c.name;
  }
}

TEST_F(MeasureRows, HeaderConclusionOverTheReportedMeasurements) {
  for (const LimitsCase& c : LimitsCases()) {
    HeaderConnection header;
    context.Limits = c.set ? &*c.set : nullptr;
    header.SetLimits(list, context);
    RowWriter row;
    header.GetRow(row);
    const std::vector<std::string> values = Strings(row.Take());
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[10], c.conclusion) << c.name;
    EXPECT_EQ(values[11], c.set_name) << c.name;
    EXPECT_EQ(values[15], c.color) << c.name;
  }
  // One failing measurement among passing ones fails the report.
  list[1].second->Level = "280";
  HeaderConnection header;
  const LimitSet set = LevelSet("Largo", 35);
  context.Limits = &set;
  header.SetLimits(list, context);
  EXPECT_EQ(header.Conclusion, "Esito: FAIL");
}

TEST_F(MeasureRows, SummaryRowsRedWhereTheyFail) {
  list[1].second->Level = "280";
  const LimitSet set = LevelSet("Largo", 35);
  SummaryConnection summary;
  summary.SetMeasures(list, {f.standards, f.oscillators, &set, ','});
  const std::vector<ColumnDef> columns = summary.Columns();
  std::vector<std::string> names;
  for (const ColumnDef& c : columns) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"FieldSumGrp", "FieldSumPoint", "FieldSumName", "FieldSumType",
                                             "FieldSumFrequency", "FieldSumChannel", "FieldSumLevel",
                                             "FieldSumQuality", "FieldSumVerdict", "FieldSumColor",
                                             "FieldSumVerdictColor"}));
  EXPECT_EQ(summary.RowsLeft(), 2u);
  const std::vector<std::vector<std::string>> expected = {
      {"G1", "P1", "G1/P1/1", "DIGITALE TERRESTRE", "50,50 MHz", "E2", "45,20 dBuV", "MER 0,00 dB", "PASS", "",
       "#1E8C3A"},
      {"G1", "P1", "G1/P1/2", "DIGITALE TERRESTRE", "50,50 MHz", "E2", "28,00 dBuV", "MER 0,00 dB", "FAIL",
       "#C81E1E", "#C81E1E"},
  };
  for (const auto& row_values : expected) {
    ASSERT_FALSE(summary.Eof());
    RowWriter row;
    summary.GetRow(row);
    EXPECT_EQ(Strings(row.Take()), row_values);
  }
  EXPECT_TRUE(summary.Eof());
  EXPECT_EQ(summary.RowsLeft(), 0u);
  RowWriter past;
  summary.GetRow(past);
  EXPECT_TRUE(past.Take().empty());
}

TEST_F(MeasureRows, ReadPastTheEndWritesNothingButAdvances) {
  EXPECT_EQ(detail.RowsLeft(), 2u);
  detail.RowCursor = 2;
  EXPECT_EQ(detail.RowsLeft(), 0u);
  EXPECT_TRUE(Read().empty());
  EXPECT_EQ(detail.RowCursor, 3);
  EXPECT_TRUE(detail.Eof());
}

const render::Drawing* DrawingOf(const Value& value) { return std::get<DrawingPtr>(value).get(); }

TEST_F(MeasureRows, ThePictureAndTheChartsAreHandedOverAsDrawings) {
  test::TempDir dir;
  const std::vector<std::uint8_t> jpeg = sample::PictureJpeg(640, 480, 80, 1);
  Tmedida& with = *list[0].second;
  with.PicturePath = dir.write("m1.jpg", jpeg);
  with.Frequency = 474000;
  with.SpectrumHeader = {0, 474000, 8000, 3, 0};
  with.SpectrumData.Trace1 = {100, 300, 200};
  with.CarrierMode = 0;  // only an analogue measurement has a sync line
  with.AudioCarrierIndex = 1;
  with.VideoHeader.Samples = 40;
  with.VideoData.Samples.assign(40, 60);
  list[1].second->PicturePath = dir / "missing.jpg";

  const std::vector<Value> values = Read();
  ASSERT_EQ(values.size(), 41u);
  const render::Drawing* picture = DrawingOf(values[17]);
  ASSERT_NE(picture, nullptr);
  // Scaled once, to the size it prints at.
  ASSERT_TRUE(std::holds_alternative<QImage>(picture->Content));
  EXPECT_EQ(std::get<QImage>(picture->Content).size(), QSize(241, 181));
  EXPECT_EQ(picture->Size, QSizeF(241, 181));
  const render::Drawing* spectrum = DrawingOf(values[18]);
  ASSERT_NE(spectrum, nullptr);
  EXPECT_EQ(spectrum->Size, QSizeF(286, 223));
  const Chart& s = std::get<Chart>(spectrum->Content);
  EXPECT_EQ(s.Kind, ChartKind::Area);
  EXPECT_EQ(s.Title, "Spettro");
  EXPECT_EQ(s.Points.size(), 3u);
  EXPECT_DOUBLE_EQ(s.Marker, 474);
  const render::Drawing* sync = DrawingOf(values[19]);
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(sync->Size, QSizeF(286, 223));
  const Chart& line = std::get<Chart>(sync->Content);
  EXPECT_EQ(line.Kind, ChartKind::Line);
  EXPECT_EQ(line.Title, "Línea di sincronismo");
  EXPECT_EQ(line.Points.size(), 40u);

  // A missing picture, no spectrum, no sync line: nothing to draw, the boxes stay white.
  const std::vector<Value> without = Read();
  ASSERT_EQ(without.size(), 41u);
  for (std::size_t i = 17; i < 20; ++i) EXPECT_EQ(DrawingOf(without[i]), nullptr) << i;
}

// The picture keeps its aspect, centred in its box, upright; one that cannot be read says so.
TEST(PictureImage, KeepsTheAspectOrSaysItCannotBeRead) {
  test::TempDir dir;
  using test::JpegOptions;
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;  // none: no picture file
    QRect picture;                    // where the picture lies in the 241 x 181 box; empty: none
    bool word;                        // "Immagine non leggibile" in the middle
  } cases[] = {
      {"4:3", test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48), {0, 0, 241, 181}, false},
      {"wide", test::WriteJpeg(test::QuadrantsRgb(400, 100), 400, 100), {0, 60, 241, 60}, false},
      {"portrait stored on its side", test::WriteJpeg(test::QuadrantsRgb(64, 48), 64, 48, {.orientation = 6}),
       {52, 0, 136, 181}, false},
      // The meter's size, decoded at a reduced scale: the same places.
      {"meter 640 x 480", test::WriteJpeg(test::QuadrantsRgb(640, 480), 640, 480), {0, 0, 241, 181}, false},
      {"meter picture on its side", test::WriteJpeg(test::QuadrantsRgb(640, 480), 640, 480, {.orientation = 6}),
       {52, 0, 136, 181}, false},
      {"not a JPEG", {'n', 'o'}, {}, true},
      {"missing", {}, {}, false},
  };
  for (const auto& c : cases) {
    Tmedida m(nullptr);
    if (!c.bytes.empty()) m.PicturePath = dir.write(std::string(c.what) + ".jpg", c.bytes);
    const QImage image = PictureImage(m, kPictureImageSize);
    ASSERT_EQ(image.size(), QSize(241, 181)) << c.what;
    const auto white = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::white); };
    if (!c.picture.isEmpty()) {
      // The picture's corners (all but its white quadrant's), and white just outside it.
      const QRect r = c.picture;
      const int coloured = !white(r.left() + 2, r.top() + 2) + !white(r.left() + 2, r.bottom() - 2) +
                           !white(r.right() - 2, r.top() + 2) + !white(r.right() - 2, r.bottom() - 2);
      EXPECT_EQ(coloured, 3) << c.what;
      const QPoint outside[] = {{r.center().x(), r.top() - 3}, {r.center().x(), r.bottom() + 3},
                                {r.left() - 3, r.center().y()}, {r.right() + 3, r.center().y()}};
      for (const QPoint p : outside) {
        if (image.rect().contains(p)) {
          EXPECT_TRUE(white(p.x(), p.y())) << c.what << " " << p.x() << "," << p.y();
        }
      }
    }
    int dark = 0;
    for (int x = 0; x < 241; ++x) dark += image.pixelColor(x, 90).lightness() < 100;
    if (c.word) {
      EXPECT_GT(dark, 0) << c.what;
      EXPECT_TRUE(white(2, 90) && white(238, 90) && white(120, 2) && white(120, 178)) << c.what;
    }
    if (c.picture.isEmpty() && !c.word) {
      EXPECT_EQ(image, WhiteImage(kPictureImageSize)) << c.what;
    }
  }
  // Upright: the stored bottom left (blue) comes to the top left of the portrait.
  Tmedida m(nullptr);
  m.PicturePath = dir / "portrait stored on its side.jpg";
  const QColor top_left = PictureImage(m, kPictureImageSize).pixelColor(60, 5);
  EXPECT_GT(top_left.blue(), 200);
  EXPECT_LT(top_left.red(), 60);
}

}  // namespace
}  // namespace kyp::report
