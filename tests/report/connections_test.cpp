#include "report/connections.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/limit_sets.h"
#include "present/report_lines.h"
#include "tables/ui_texts.h"
#include "tests/report/report_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_writer.h"

namespace kyp::report {
namespace {

std::vector<std::string> Strings(const std::vector<Value>& values) {
  std::vector<std::string> out;
  for (const Value& v : values) out.push_back(std::get<std::string>(v));
  return out;
}

QImage Decode(const Value& value) {
  const auto& bytes = std::get<ImageBytes>(value);
  QImage image;
  EXPECT_TRUE(image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP"));
  return image;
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
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(values[0], "Modello: FELDATOR KYP");
    EXPECT_EQ(values[1], "Num. serie: 04711");
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(values[static_cast<std::size_t>(i + 1)], i <= c.used ? "line " + std::to_string(i) : "")
          << c.memo_lines << " lines, FieldLinea" << i;
    EXPECT_EQ(values[10], "") << "no limits, no conclusion";
    EXPECT_EQ(values[11], "");
    EXPECT_TRUE(header.Eof());
  }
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
  ASSERT_EQ(columns.size(), 12u);
  EXPECT_EQ(columns[0].name, "FieldModelKYP");
  EXPECT_EQ(columns[0].display_name, "FieldModelKYP");
  EXPECT_EQ(columns[0].description, "Model of the meter");
  EXPECT_EQ(columns[1].name, "FieldSerialKYP");
  EXPECT_EQ(columns[1].description, "Serial number of the meter");
  EXPECT_EQ(columns[9].name, "FieldLinea8");
  EXPECT_EQ(columns[10].name, "FieldConclusion");
  EXPECT_EQ(columns[11].name, "FieldLimitSet");
  for (const ColumnDef& c : columns) {
    EXPECT_EQ(c.type, ColumnType::String) << c.name;
    EXPECT_EQ(c.width, 80) << c.name;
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
  };
  MeasureConnection detail;
  const std::vector<ColumnDef> columns = detail.Columns();
  ASSERT_EQ(columns.size(), 38u);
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
    ASSERT_EQ(values.size(), 38u);
    const std::vector<std::string> expected = BuildMeasureLines(*m, context);
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(std::get<std::string>(values[i]), expected[i]) << name << " line " << i;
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
};

std::vector<LimitsCase> LimitsCases() {
  return {
      {"no limits", std::nullopt, "", "", "", ""},
      {"within", LevelSet("Largo", 35), "", "PASS", "Esito: PASS", "Limiti: Largo"},
      {"below the minimum", LevelSet("Stretto", 50), "LO", "FAIL", "Esito: FAIL", "Limiti: Stretto"},
      {"nothing to judge", LimitSet{"Vuoto", "", {}}, "", "", "", "Limiti: Vuoto"},
  };
}

TEST_F(MeasureRows, MarksBesideTheLinesAndTheVerdict) {
  for (const LimitsCase& c : LimitsCases()) {
    detail.RowCursor = 0;
    context.Limits = c.set ? &*c.set : nullptr;
    const std::vector<Value> values = Read();
    ASSERT_EQ(values.size(), 38u);
    int power_lines = 0;
    for (std::size_t i = 0; i < 17; ++i) {
      const std::string line = std::get<std::string>(values[i]);
      const std::string mark = std::get<std::string>(values[20 + i]);
      power_lines += line.starts_with("Potenza: ");
      EXPECT_EQ(mark, line.starts_with("Potenza: ") ? c.power_mark : "") << c.name << ": " << line;
    }
    EXPECT_EQ(power_lines, 1) << c.name;
    EXPECT_EQ(std::get<std::string>(values[37]), c.verdict) << c.name;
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
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(values[10], c.conclusion) << c.name;
    EXPECT_EQ(values[11], c.set_name) << c.name;
  }
  // One failing measurement among passing ones fails the report.
  list[1].second->Level = "280";
  HeaderConnection header;
  const LimitSet set = LevelSet("Largo", 35);
  context.Limits = &set;
  header.SetLimits(list, context);
  EXPECT_EQ(header.Conclusion, "Esito: FAIL");
}

TEST_F(MeasureRows, ReadPastTheEndWritesNothingButAdvances) {
  detail.RowCursor = 2;
  EXPECT_TRUE(Read().empty());
  EXPECT_EQ(detail.RowCursor, 3);
  EXPECT_TRUE(detail.Eof());
}

TEST_F(MeasureRows, ImagesHaveFixedSizesInBmp) {
  test::TempDir dir;
  const std::vector<std::uint8_t> jpeg = sample::PictureJpeg(640, 480, 80, 1);
  list[0].second->PicturePath = dir.write("m1.jpg", jpeg);
  list[1].second->PicturePath = dir / "missing.jpg";
  // A renderer that ignores the asked size: the column keeps its size all the same.
  detail.Charts.Spectrum = [](const Tmedida&, QSize) {
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
  };

  for (bool has_picture : {true, false}) {
    const std::vector<Value> values = Read();
    ASSERT_EQ(values.size(), 38u);
    for (std::size_t i = 17; i < 20; ++i) {
      const auto& bytes = std::get<ImageBytes>(values[i]);
      ASSERT_GE(bytes.size(), 2u);
      EXPECT_EQ(bytes[0], 'B');
      EXPECT_EQ(bytes[1], 'M');
    }
    const QImage picture = Decode(values[17]);
    EXPECT_EQ(picture.size(), QSize(241, 181));
    EXPECT_EQ(Decode(values[18]).size(), QSize(286, 223));
    EXPECT_EQ(Decode(values[18]).pixelColor(143, 111), QColor(Qt::red));
    const QImage sync = Decode(values[19]);
    EXPECT_EQ(sync.size(), QSize(286, 223));
    EXPECT_EQ(sync.pixelColor(10, 10), QColor(Qt::white));
    // The picture is stretched over the whole image; a missing one leaves it white.
    EXPECT_EQ(picture.pixelColor(0, 0) == QColor(Qt::white), !has_picture);
  }
}

}  // namespace
}  // namespace kyp::report
