#include "present/data_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/present/measure_fixture.h"

namespace kyp {
namespace {

using test::Tuning;
using K = RowKey;
using Cells = std::vector<DataValue>;
constexpr std::monostate kEmpty{};

class DataTableTest : public ::testing::Test, protected test::MeasureFixture {
 protected:
  // The data of m's row with that key; none when m has no such row.
  std::optional<DataValue> Data(const Tmedida& m, RowKey key) {
    for (const ValueRow& row : MeasureValueRows(m, context))
      if (row.Key == key) return RowData(m, row, context);
    return std::nullopt;
  }
  std::string Csv(const MeasureContext& c, bool bom = false) {
    std::ostringstream out;
    WriteDataCsv(out, BuildDataTable(datalogger, c), c.Decimal, bom);
    return out.str();
  }
};

TEST(DataColumnTest, TheLabelWithTheUnitOfItsNumbers) {
  const struct { RowKey key; const char* name; DataFormat format; } cases[] = {
      {K::Group, "Gruppo", DataFormat::Text},
      {K::DateTime, "date e ora", DataFormat::DateTime},
      {K::Frequency, "Frequenza (MHz)", DataFormat::Fixed2},
      {K::Polarity, "Polarità", DataFormat::Text},
      {K::Power, "Potenza (dBuV)", DataFormat::Fixed2},
      {K::Level, "Livello (dBuV)", DataFormat::Fixed2},
      {K::CN, "C/N (dB)", DataFormat::Fixed2},
      {K::MER, "MER (dB)", DataFormat::Fixed2},
      {K::VA, "V-A (dB)", DataFormat::Fixed2},
      {K::Quality, "Qualità (%)", DataFormat::General},
      {K::Temperature, "Temperatura (ºC)", DataFormat::General},
      {K::BerBefore, "BER (b)", DataFormat::Scientific},
      {K::BerAfter, "BER (a)", DataFormat::Scientific},
      {K::Errors, "Errori", DataFormat::Integer},
      {K::Span, "Span (MHz)", DataFormat::General},
      {K::Verdict, "Esito", DataFormat::Text},
  };
  for (const auto& c : cases) {
    const DataColumn column = DataColumnOf(c.key);
    EXPECT_EQ(column.Name, c.name);
    EXPECT_EQ(column.Format, c.format) << c.name;
  }
}

TEST(MeterDateTimeTest, OnlyARealDateAndTime) {
  EXPECT_EQ(MeterDateTime("02/05/2007 09:00:00"), (DateTimeValue{2007, 5, 2, 9, 0, 0}));
  EXPECT_EQ(MeterDateTime(" 29/02/2024 23:59:59 "), (DateTimeValue{2024, 2, 29, 23, 59, 59}));
  for (const char* bad : {"", "29/02/2023 10:00:00", "31/04/2007 10:00:00", "01/13/2007 10:00:00",
                          "00/01/2007 10:00:00", "01/01/2007 24:00:00", "01/01/2007 10:60:00", "1/1/2007 10:00:00",
                          "01-01-2007 10:00:00", "01/01/2007 10:00", "01/01/20x7 10:00:00", "01/01/+007 10:00:00"})
    EXPECT_EQ(MeterDateTime(bad), std::nullopt) << bad;
}

TEST_F(DataTableTest, EachQuantityANumberOrNothing) {
  const Tmedida& digital = Add({0, 1, 1, 0, 50500, "31"});
  const struct { RowKey key; DataValue data; } cases[] = {
      {K::Group, std::string("G1")},
      {K::DateTime, DateTimeValue{2024, 2, 1, 10, 11, 12}},
      {K::Type, std::string("DIGITALE TERRESTRE")},
      {K::Frequency, 50.5},
      {K::Channel, std::string("E2")},
      {K::Power, 45.2},
      {K::CN, 23.5},
      {K::Quality, 87.0},
      {K::BerBefore, 1.0e-5},
      {K::BerAfter, std::string("<1.0E-8")},  // a bound says something: kept as written
      {K::MER, kEmpty},                        // "---": not measured
      {K::Errors, 3.0},
      {K::Span, 20.0},
      {K::Temperature, 31.0},
  };
  for (const auto& c : cases) EXPECT_EQ(Data(digital, c.key), c.data) << RowLabel(c.key);

  Tmedida& odd = Add({0, 0, 1});
  odd.Level = "x";        // shown as 0.00 dBuV, but no number
  odd.Av = "";
  odd.Cn = "--";
  odd.DateTime = "ieri";  // no date: the text
  EXPECT_EQ(Data(odd, K::Level), DataValue(kEmpty));
  EXPECT_EQ(Data(odd, K::VA), DataValue(kEmpty));
  EXPECT_EQ(Data(odd, K::CN), DataValue(kEmpty));
  EXPECT_EQ(Data(odd, K::DateTime), DataValue(std::string("ieri")));
}

TEST_F(DataTableTest, SpansSatelliteFrequenciesAndNames) {
  Tmedida& m = Add({0, 1, 1});
  const struct { int span; DataValue data; } spans[] = {
      {0, 10.0}, {5, 500.0}, {6, std::string("Tutto")}, {7, kEmpty}};
  for (const auto& s : spans) {
    m.Span = static_cast<std::uint8_t>(s.span);
    EXPECT_EQ(Data(m, K::Span), s.data) << s.span;
  }
  EXPECT_EQ(Data(Add({1, 1, 1, 5, 1178000}), K::Frequency), DataValue(11778.0));
  // The oscillator's -1 is a failed conversion, not a frequency.
  EXPECT_EQ(Data(Add({1, 1, 1, 5, 100}), K::Frequency), DataValue(kEmpty));
  // A name in Windows-1252 is written as the screen shows it.
  EXPECT_EQ(Data(Add({}, "Citt\xE0"), K::Name), DataValue(std::string("Città")));
}

TEST_F(DataTableTest, CsvOfNumbersWithTheSeparatorAndTheVerdict) {
  Add({0, 0, 0, 0, 48250, ""}, "FM");
  Add({0, 1, 1, 0, 50500, "31"}, "DVB").Level = "280";
  LimitSet set;
  set.For(LimitBand::Terrestrial, LimitSignal::Digital).Level = {35, 70};
  EXPECT_EQ(Csv({standards, oscillators, &set}),
            "Gruppo,Punto di misura,Nome,date e ora,Tipo,Frequenza (MHz),Canale,Potenza (dBuV),C/N (dB),Qualità (%),"
            "BER (b),BER (a),MER (dB),Errori,Span (MHz),Livello (dBuV),Temperatura (ºC),Esito\r\n"
            "G1,P1,FM,2024-02-01T10:11:12,FM,48.25,E2,,,,,,,,,45.20,,\r\n"
            "G1,P1,DVB,2024-02-01T10:11:12,DIGITALE TERRESTRE,50.50,E2,28.00,23.50,87,1.0E-05,<1.0E-8,,3,20,,31,FAIL\r\n");
  const std::string comma = Csv({standards, oscillators, nullptr, ','}, true);
  EXPECT_TRUE(comma.starts_with(std::string(kUtf8Bom) + "Gruppo;Punto di misura;")) << comma;
  EXPECT_NE(comma.find(";50,50;E2;28,00;23,50;87;1,0E-05;<1.0E-8;;3;20;;31\r\n"), std::string::npos) << comma;
  EXPECT_EQ(comma.find("Esito"), std::string::npos);

  const DataTable table = BuildDataTable(datalogger, {standards, oscillators, &set});
  EXPECT_TRUE(table.AnyFails());
  EXPECT_EQ(table.Rows[1].Result, Verdict::Fail);
  EXPECT_EQ(table.Rows[1].Measurement, point->Measurements[1].get());
}

TEST_F(DataTableTest, OneGroupOnly) {
  Add({}, "A");
  TGrupo* other = datalogger.AddGroup("G2");
  point = other->Points->AddPoint("P9");
  Add({}, "B");
  const DataTable table = BuildDataTable(datalogger, context, other);
  ASSERT_EQ(table.Rows.size(), 1u);
  EXPECT_EQ(table.Rows[0].Cells[0], DataValue(std::string("G2")));
  EXPECT_EQ(table.Rows[0].Cells[1], DataValue(std::string("P9")));
  EXPECT_EQ(BuildDataTable(datalogger, context).Rows.size(), 2u);
}

}  // namespace
}  // namespace kyp
