#include "present/data_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>

#include "files/text.h"
#include "model/tipos.h"
#include "present/measure_table.h"
#include "present/number_format.h"
#include "tables/ui_texts.h"
#include "tables/value_lists.h"

namespace kyp {
namespace {

namespace t = ui_text;
using K = RowKey;

DataValue Number(std::optional<double> value) {
  if (value) return *value;
  return std::monostate{};
}

// A measured text that is no number: nothing when it says nothing was measured, else the
// text itself (a bound such as "<1.0E-8" says something).
DataValue NumberOrText(std::string_view text, std::optional<double> value) {
  if (value) return *value;
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.find(t::kNoValueMarker) != std::string_view::npos) return std::monostate{};
  return DecodeText(trimmed);
}

DataValue SpanData(int span) {
  if (span >= 0 && span < static_cast<int>(kSpanMhz.size())) return static_cast<double>(kSpanMhz[span]);
  const std::string_view text = kSpanList.Text(span);
  if (text.empty()) return std::monostate{};
  return std::string(text);
}

DataValue FrequencyData(const Tmedida& m, const MeasureContext& context) {
  const double khz = TunedKhz(m, context.Oscillators);
  // The oscillator's -1 says the conversion failed, not that the carrier sits at -1 kHz.
  if (m.Band == kBandSatellite && khz == -1) return std::monostate{};
  return khz / 1000.0;
}

int Digits(std::string_view text) {
  int v = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : -1;
}

std::string Padded(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

}  // namespace

DataColumn DataColumnOf(RowKey key) {
  struct Unit {
    std::string_view text;
    DataFormat format;
  };
  const auto unit = [key]() -> Unit {
    switch (key) {
      case K::DateTime: return {{}, DataFormat::DateTime};
      case K::Frequency: return {t::kUnitMHz, DataFormat::Fixed2};
      case K::Power:
      case K::Level: return {t::kUnitDBuV, DataFormat::Fixed2};
      case K::CN:
      case K::MER:
      case K::VA: return {t::kUnitDB, DataFormat::Fixed2};
      case K::Quality: return {t::kUnitPercent, DataFormat::General};
      case K::Temperature: return {t::kTemperatureUnit, DataFormat::General};
      case K::Span: return {t::kUnitMHz, DataFormat::General};
      case K::BerBefore:
      case K::BerAfter: return {{}, DataFormat::Scientific};
      case K::Errors: return {{}, DataFormat::Integer};
      default: return {{}, DataFormat::Text};
    }
  }();
  std::string name(RowLabel(key));
  if (!unit.text.empty()) name.append(t::kDataUnitOpen).append(unit.text).append(t::kDataUnitClose);
  return {key, std::move(name), unit.format};
}

std::optional<DateTimeValue> MeterDateTime(std::string_view text) {
  text = Trim(text);
  // dd/mm/yyyy hh:mm:ss
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto part = [text](std::size_t at, std::size_t n) { return Digits(text.substr(at, n)); };
  const DateTimeValue v{part(6, 4), part(3, 2), part(0, 2), part(11, 2), part(14, 2), part(17, 2)};
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (v.Year < 1 || v.Month < 1 || v.Month > 12 || v.Day < 1 || v.Day > kDays[v.Month - 1]) return std::nullopt;
  const bool leap = (v.Year % 4 == 0 && v.Year % 100 != 0) || v.Year % 400 == 0;
  if (v.Month == 2 && v.Day == 29 && !leap) return std::nullopt;
  if (v.Hour < 0 || v.Hour > 23 || v.Minute < 0 || v.Minute > 59 || v.Second < 0 || v.Second > 59) return std::nullopt;
  return v;
}

DataValue RowData(const Tmedida& m, const ValueRow& row, const MeasureContext& context) {
  switch (row.Key) {
    case K::DateTime:
      if (const auto v = MeterDateTime(m.DateTime)) return *v;
      return NumberOrText(m.DateTime, std::nullopt);
    case K::Frequency: return FrequencyData(m, context);
    case K::Power:
    case K::Level: return Number(TenthsNumber(m.Level));
    case K::CN: return Number(TenthsNumber(m.Cn));
    case K::MER: return Number(TenthsNumber(m.Mer));
    case K::VA: return Number(TenthsNumber(m.Av));
    case K::Quality: return NumberOrText(m.SignalQuality, DecimalNumber(m.SignalQuality));
    case K::Temperature: return NumberOrText(m.Temperature, DecimalNumber(m.Temperature));
    case K::BerBefore: return NumberOrText(m.BerBefore, DecimalNumber(m.BerBefore));
    case K::BerAfter: return NumberOrText(m.BerAfter, DecimalNumber(m.BerAfter));
    case K::Errors: {
      const auto n = ErrorCount(m.ErrorsNumber);
      return n ? DataValue(static_cast<double>(*n)) : DataValue(std::monostate{});
    }
    case K::Span: return SpanData(m.Span);
    default: return DecodeText(row.Value);
  }
}

bool DataTable::AnyFails() const {
  return std::ranges::any_of(Rows, [](const Row& row) { return row.Result == Verdict::Fail; });
}

DataTable BuildDataTable(const Tdatalogger& datalogger, const MeasureContext& context, const TGrupo* only) {
  const MeasureEntries entries = CollectMeasureEntries(datalogger, context, only);
  DataTable table;
  for (RowKey key : entries.Columns) table.Columns.push_back(DataColumnOf(key));
  const auto column = [&](RowKey key) {
    return static_cast<std::size_t>(std::ranges::find(entries.Columns, key) - entries.Columns.begin());
  };
  table.Rows.reserve(entries.Entries.size());
  for (const MeasureEntry& e : entries.Entries) {
    DataTable::Row row;
    row.Cells.resize(table.Columns.size());
    // The point is no row of the screen's list; the group and the name are.
    row.Cells[column(K::Point)] = DecodeText(e.Point->Name);
    for (const ValueRow& value : e.Rows) {
      const std::size_t at = column(value.Key);
      if (at < row.Cells.size()) row.Cells[at] = RowData(*e.Measurement, value, context);
    }
    row.Result = e.Result;
    row.Measurement = e.Measurement;
    if (context.Limits != nullptr && e.Result != Verdict::Unjudged) row.Cells.back() = std::string(VerdictText(e.Result));
    table.Rows.push_back(std::move(row));
  }
  return table;
}

std::string DataText(const DataValue& value, DataFormat format, char decimal) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* v = std::get_if<DateTimeValue>(&value))
    return Padded(v->Year, 4) + '-' + Padded(v->Month, 2) + '-' + Padded(v->Day, 2) + 'T' + Padded(v->Hour, 2) + ':' +
           Padded(v->Minute, 2) + ':' + Padded(v->Second, 2);
  const auto* number = std::get_if<double>(&value);
  if (number == nullptr) return {};
  switch (format) {
    case DataFormat::Fixed2: return Fixed2Number(*number, decimal);
    case DataFormat::Scientific: return ScientificNumber(*number, decimal);
    default: return GeneralDecimal(*number, decimal);
  }
}

void WriteDataCsv(std::ostream& out, const DataTable& table, char decimal, bool bom) {
  const char separator = CsvSeparator(decimal);
  if (bom) out << kUtf8Bom;
  std::vector<std::string> fields;
  fields.reserve(table.Columns.size());
  for (const DataColumn& c : table.Columns) fields.push_back(c.Name);
  // Records gathered into one text and written a block at a time, not field by field.
  std::string text;
  AppendCsvRecord(text, fields, separator);
  for (const DataTable::Row& row : table.Rows) {
    fields.clear();
    for (std::size_t i = 0; i < row.Cells.size(); ++i)
      fields.push_back(DataText(row.Cells[i], table.Columns[i].Format, decimal));
    AppendCsvRecord(text, fields, separator);
    if (text.size() >= kCsvBlockBytes) {
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace kyp
