#include "present/visit_data.h"

#include <ostream>
#include <vector>

#include "model/tipos.h"
#include "present/measure_table.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;
using C = CompareColumn;
using Q = CompareQuantity;

RowKey KeyOf(Q q, const Tmedida& m) {
  switch (q) {
    case Q::Level: return m.IsDigital() ? RowKey::Power : RowKey::Level;
    case Q::CN: return RowKey::CN;
    case Q::MER: return RowKey::MER;
    case Q::BerAfter: break;
  }
  return RowKey::BerAfter;
}

std::string WithUnit(std::string name, std::string_view unit) {
  return name.append(t::kDataUnitOpen).append(unit).append(t::kDataUnitClose);
}

void WriteRecords(std::ostream& out, const std::vector<std::string>& header,
                  const std::vector<std::vector<std::string>>& rows, char decimal, bool bom) {
  const char separator = CsvSeparator(decimal);
  if (bom) out << kUtf8Bom;
  WriteCsvRecord(out, header, separator);
  for (const auto& row : rows) WriteCsvRecord(out, row, separator);
}

}  // namespace

CompareDataColumn DataColumnOf(const VisitComparison& c, CompareColumn column) {
  CompareDataColumn d{column, CompareHeader(c, column), DataFormat::Text};
  const auto value = ValueColumnOf(column);
  if (!value) return d;
  switch (value->Quantity) {
    case Q::Level:
      d.Format = DataFormat::Fixed2;
      d.Name = WithUnit(std::move(d.Name), value->Part == ComparePart::Difference ? t::kUnitDB : t::kUnitDBuV);
      break;
    case Q::CN:
    case Q::MER:
      d.Format = DataFormat::Fixed2;
      d.Name = WithUnit(std::move(d.Name), t::kUnitDB);
      break;
    case Q::BerAfter:
      d.Format = value->Part == ComparePart::Difference ? DataFormat::General : DataFormat::Scientific;
      if (value->Part == ComparePart::Difference) d.Name = WithUnit(std::move(d.Name), t::kCompareLog10);
      break;
  }
  return d;
}

DataValue CompareData(const CompareRow& row, CompareColumn column, const MeasureContext& context) {
  if (const auto value = ValueColumnOf(column)) {
    const CompareValue& v = row.Value(value->Quantity);
    if (value->Part == ComparePart::Difference) return v.Delta ? DataValue(*v.Delta) : DataValue();
    const bool before = value->Part == ComparePart::Before;
    const Tmedida* m = before ? row.Before : row.Today;
    const std::string& text = before ? v.Before : v.Today;
    // A visit whose list has no such row measured nothing there.
    if (m == nullptr || text.empty()) return {};
    return RowData(*m, ValueRow{KeyOf(value->Quantity, *m), text}, context);
  }
  if (column == C::VerdictBefore || column == C::VerdictToday) {
    const bool before = column == C::VerdictBefore;
    const Verdict v = before ? row.BeforeVerdict : row.TodayVerdict;
    if ((before ? row.Before : row.Today) == nullptr || v == Verdict::Unjudged) return {};
    return std::string(VerdictText(v));
  }
  std::string text = CompareCell(row, column);
  return text.empty() ? DataValue() : DataValue(std::move(text));
}

void WriteCompareDataCsv(std::ostream& out, const VisitComparison& c, const MeasureContext& context, bool bom) {
  std::vector<CompareDataColumn> columns;
  std::vector<std::string> header;
  for (const CompareColumn column : ExportColumns()) {
    columns.push_back(DataColumnOf(c, column));
    header.push_back(columns.back().Name);
  }
  std::vector<std::vector<std::string>> rows;
  for (const CompareRow& row : c.Rows) {
    std::vector<std::string>& fields = rows.emplace_back();
    for (const CompareDataColumn& d : columns)
      fields.push_back(DataText(CompareData(row, d.Column, context), d.Format, context.Decimal));
  }
  WriteRecords(out, header, rows, context.Decimal, bom);
}

void WriteCompareTextCsv(std::ostream& out, const VisitComparison& c, char decimal, bool bom) {
  std::vector<std::string> header;
  for (const CompareColumn column : ExportColumns()) header.push_back(CompareHeader(c, column));
  std::vector<std::vector<std::string>> rows;
  for (const CompareRow& row : c.Rows) {
    std::vector<std::string>& fields = rows.emplace_back();
    for (const CompareColumn column : ExportColumns()) fields.push_back(CompareCell(row, column));
  }
  WriteRecords(out, header, rows, decimal, bom);
}

}  // namespace kyp
