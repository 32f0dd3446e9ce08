#include "present/visit_compare.h"

#include <cmath>

#include "files/text.h"
#include "model/tipos.h"
#include "present/number_format.h"
#include "present/value_rows.h"
#include "present/visit_match.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;
using Q = CompareQuantity;
using C = CompareColumn;

// Differences as they are shown: two decimals of a dB, so that 55.3 - 52.3 is exactly 3.
double Hundredths(double v) { return std::round(v * 100.0) / 100.0; }

const ValueRow* FindRow(const ValueRows& rows, RowKey key) {
  for (const ValueRow& r : rows)
    if (r.Key == key) return &r;
  return nullptr;
}

// The row of a quantity, when the measurement's list has it, and its number.
struct Reading {
  std::string Text;
  std::optional<double> Number;
};

std::optional<Reading> Read(const Tmedida& m, const ValueRows& rows, Q q) {
  RowKey key = RowKey::BerAfter;
  switch (q) {
    case Q::Level: key = m.IsDigital() ? RowKey::Power : RowKey::Level; break;
    case Q::CN: key = RowKey::CN; break;
    case Q::MER: key = RowKey::MER; break;
    case Q::BerAfter: break;
  }
  const ValueRow* row = FindRow(rows, key);
  if (row == nullptr) return std::nullopt;
  // Read as the limits read it: "<1.0E-8" is 1.0E-8.
  return Reading{row->Value, RowNumber(m, key)};
}

// One visit's side of a row: its value rows, readings and verdict.
struct Side {
  ValueRows Rows;
  std::array<std::optional<Reading>, kCompareQuantityCount> Readings;
  Verdict Result = Verdict::Unjudged;
};

Side SideOf(const Tmedida& m, const MeasureContext& context) {
  Side s;
  s.Rows = MeasureValueRows(m, context);
  for (std::size_t q = 0; q < kCompareQuantityCount; ++q) s.Readings[q] = Read(m, s.Rows, static_cast<Q>(q));
  if (context.Limits != nullptr) s.Result = JudgeMeasurement(m, s.Rows, *context.Limits).Result;
  return s;
}

// The channel, else the frequency; on satellite with the polarisation when there is one.
std::string ChannelText(const Tmedida& m, const ValueRows& rows) {
  if (const ValueRow* channel = FindRow(rows, RowKey::Channel)) return channel->Value;
  const ValueRow* frequency = FindRow(rows, RowKey::Frequency);
  std::string text = frequency != nullptr ? frequency->Value : std::string();
  if (const ValueRow* polarity = FindRow(rows, RowKey::Polarity); polarity != nullptr && m.Band == kBandSatellite)
    if (polarity->Value != t::kPolarityNone) text += ' ' + polarity->Value;
  return text;
}

// Names as the screen shows them: the card's bytes decoded.
std::string NameOf(const TCompoBase* o) { return o != nullptr ? DecodeText(o->Name) : std::string(); }

std::string PointNameOf(const Tmedida& m) { return NameOf(dynamic_cast<const TPuntodemedida*>(m.Owner)); }

const TPuntodemedida* PointOf(const Tmedida& m) { return dynamic_cast<const TPuntodemedida*>(m.Owner); }

void Describe(CompareRow& row, const Tmedida& m, const ValueRows& rows) {
  row.Channel = ChannelText(m, rows);
  row.Type = TypeText(m);
}

void FillSide(CompareRow& row, const Side& side, bool today) {
  for (std::size_t q = 0; q < kCompareQuantityCount; ++q) {
    if (!side.Readings[q]) continue;
    CompareValue& v = row.Values[q];
    (today ? v.Today : v.Before) = side.Readings[q]->Text;
    (today ? v.TodayNumber : v.BeforeNumber) = side.Readings[q]->Number;
  }
  (today ? row.TodayVerdict : row.BeforeVerdict) = side.Result;
}

void Differ(CompareValue& v, Q q, char decimal) {
  if (!v.BeforeNumber || !v.TodayNumber) return;
  if (q == Q::BerAfter) {
    // A ratio needs two ratios above zero.
    if (*v.BeforeNumber <= 0 || *v.TodayNumber <= 0) return;
    v.Delta = Hundredths(std::log10(*v.TodayNumber / *v.BeforeNumber));
    v.Difference = std::string(t::kComparePowerOfTen) + SignedFixed(*v.Delta, 1, decimal);
    return;
  }
  v.Delta = Hundredths(*v.TodayNumber - *v.BeforeNumber);
  v.Difference = SignedFixed(*v.Delta, 2, decimal) + " dB";
}

VerdictTurn TurnOf(Verdict before, Verdict today) {
  if (today == Verdict::Fail && before != Verdict::Fail) return VerdictTurn::ToFail;
  if (before == Verdict::Fail && today == Verdict::Pass) return VerdictTurn::ToPass;
  return VerdictTurn::None;
}

LevelMove MoveOf(const CompareValue& level, double threshold) {
  if (!level.Delta) return LevelMove::None;
  // The difference is rounded as shown, the threshold compared with it as typed.
  constexpr double kSlack = 1e-9;
  if (*level.Delta >= threshold - kSlack) return LevelMove::Up;
  if (*level.Delta <= -threshold + kSlack) return LevelMove::Down;
  return LevelMove::None;
}

std::string_view VerdictCell(Verdict v) { return v == Verdict::Unjudged ? t::kVerdictNone : VerdictText(v); }

std::string Labelled(std::string_view what, std::string_view label) {
  return std::string(what) + ' ' + std::string(label);
}

constexpr std::array<CompareColumn, 18> kPageColumns = {
    C::Point,    C::Channel,  C::Type,          C::LevelBefore,  C::LevelToday, C::LevelDiff,
    C::CnBefore, C::CnToday,  C::CnDiff,        C::MerBefore,    C::MerToday,   C::MerDiff,
    C::BerBefore, C::BerToday, C::BerDiff,      C::VerdictBefore, C::VerdictToday, C::Change};
constexpr std::array<CompareColumn, 21> kExportColumns = {
    C::Group,    C::Point,    C::Channel,  C::Type,        C::NameBefore,   C::NameToday,   C::LevelBefore,
    C::LevelToday, C::LevelDiff, C::CnBefore, C::CnToday,   C::CnDiff,       C::MerBefore,   C::MerToday,
    C::MerDiff,  C::BerBefore, C::BerToday, C::BerDiff,     C::VerdictBefore, C::VerdictToday, C::Change};

std::string_view QuantityLabel(Q q) {
  switch (q) {
    case Q::Level: return t::kCompareLevel;
    case Q::CN: return t::kRowCN;
    case Q::MER: return t::kRowMer;
    case Q::BerAfter: return t::kRowBerAfter;
  }
  return {};
}

double VerdictKey(Verdict v) { return v == Verdict::Fail ? 2 : v == Verdict::Pass ? 1 : 0; }

}  // namespace

CompareTone CompareRow::Tone() const {
  if (Turn == VerdictTurn::ToFail) return CompareTone::Worse;
  if (Turn == VerdictTurn::ToPass) return CompareTone::Better;
  return Move != LevelMove::None ? CompareTone::Moved : CompareTone::None;
}

CompareArrow CompareRow::Arrow() const {
  if (Move == LevelMove::Up) return CompareArrow::Up;
  if (Move == LevelMove::Down) return CompareArrow::Down;
  if (Turn == VerdictTurn::ToPass) return CompareArrow::Up;
  if (Turn == VerdictTurn::ToFail) return CompareArrow::Down;
  return CompareArrow::None;
}

bool VisitComparison::AnyTurnedToFail() const {
  for (const CompareRow& r : Rows)
    if (r.Turn == VerdictTurn::ToFail) return true;
  return false;
}

const CompareRow* VisitComparison::RowOf(const Tmedida& today) const {
  for (const CompareRow& r : Rows)
    if (r.Today == &today) return &r;
  return nullptr;
}

VisitComparison CompareVisits(const Tdatalogger& before, const Tdatalogger& today, const MeasureContext& context,
                              double threshold) {
  VisitComparison c;
  c.Threshold = threshold;
  c.Decimal = context.Decimal;
  const std::string before_date = NewestMeasureDate(before), today_date = NewestMeasureDate(today);
  const bool dated = !before_date.empty() && !today_date.empty() && before_date != today_date;
  c.BeforeLabel = dated ? before_date : std::string(t::kCompareBefore);
  c.TodayLabel = dated ? today_date : std::string(t::kCompareToday);

  const VisitMatch match = MatchVisits(before, today, context.Oscillators);
  c.Rows.reserve(match.Pairs.size() + match.OnlyToday.size() + match.OnlyBefore.size());
  for (const VisitPair& pair : match.Pairs) {
    CompareRow row;
    row.Before = pair.Before;
    row.Today = pair.Today;
    row.Point = PointOf(*pair.Today);
    row.Group = pair.Today->GetGroup();
    row.GroupName = NameOf(row.Group);
    row.PointName = PointNameOf(*pair.Today);
    const Side b = SideOf(*pair.Before, context), now = SideOf(*pair.Today, context);
    Describe(row, *pair.Today, now.Rows);
    FillSide(row, b, false);
    FillSide(row, now, true);
    for (std::size_t q = 0; q < kCompareQuantityCount; ++q) Differ(row.Values[q], static_cast<Q>(q), context.Decimal);
    row.Turn = TurnOf(row.BeforeVerdict, row.TodayVerdict);
    row.Move = MoveOf(row.Value(Q::Level), threshold);
    c.Rows.push_back(std::move(row));
  }
  for (const LoneMeasurement& lone : match.OnlyToday) {
    CompareRow row;
    row.Side = CompareSide::OnlyToday;
    row.Older = lone.Older;
    row.Today = lone.Measurement;
    row.Point = PointOf(*lone.Measurement);
    row.Group = lone.Measurement->GetGroup();
    row.GroupName = NameOf(row.Group);
    row.PointName = PointNameOf(*lone.Measurement);
    const Side now = SideOf(*lone.Measurement, context);
    Describe(row, *lone.Measurement, now.Rows);
    FillSide(row, now, true);
    c.Rows.push_back(std::move(row));
  }
  for (const LoneMeasurement& lone : match.OnlyBefore) {
    CompareRow row;
    row.Side = CompareSide::OnlyBefore;
    row.Older = lone.Older;
    row.Before = lone.Measurement;
    row.Group = lone.OtherGroup;
    row.Point = lone.OtherPoint;
    // Named as today's visit names them where it has them, else as the earlier one did.
    const TGrupo* own = lone.Measurement->GetGroup();
    row.GroupName = NameOf(row.Group != nullptr ? row.Group : own);
    row.PointName = row.Point != nullptr ? NameOf(row.Point) : PointNameOf(*lone.Measurement);
    const Side b = SideOf(*lone.Measurement, context);
    Describe(row, *lone.Measurement, b.Rows);
    FillSide(row, b, false);
    c.Rows.push_back(std::move(row));
  }
  return c;
}

std::string CompareHeading(const VisitComparison& c, std::string_view name) {
  return std::string(t::kCompareHeading) + ' ' + c.BeforeLabel + std::string(t::kCompareTurn) + c.TodayLabel + ": " +
         std::string(name);
}

std::vector<const CompareRow*> RowsFor(const VisitComparison& c, const TCompoBase* selected) {
  std::vector<const CompareRow*> rows;
  if (selected == nullptr) return rows;
  const bool all = dynamic_cast<const Tdatalogger*>(selected) != nullptr;
  const auto* group = dynamic_cast<const TGrupo*>(selected);
  const auto* point = dynamic_cast<const TPuntodemedida*>(selected);
  if (!all && group == nullptr && point == nullptr) return rows;
  for (const CompareRow& r : c.Rows)
    if (all || (group != nullptr && r.Group == group) || (point != nullptr && r.Point == point)) rows.push_back(&r);
  return rows;
}

std::optional<CompareValueColumn> ValueColumnOf(CompareColumn c) {
  const int n = static_cast<int>(c) - static_cast<int>(C::LevelBefore);
  if (n < 0 || n >= static_cast<int>(kCompareQuantityCount) * 3) return std::nullopt;
  return CompareValueColumn{static_cast<Q>(n / 3), static_cast<ComparePart>(n % 3)};
}

std::span<const CompareColumn> PageColumns() { return kPageColumns; }
std::span<const CompareColumn> ExportColumns() { return kExportColumns; }

std::string CompareHeader(const VisitComparison& c, CompareColumn column) {
  if (const auto value = ValueColumnOf(column)) {
    const std::string_view what = QuantityLabel(value->Quantity);
    if (value->Part == ComparePart::Difference) return Labelled(what, t::kCompareDifference);
    return Labelled(what, value->Part == ComparePart::Before ? c.BeforeLabel : c.TodayLabel);
  }
  switch (column) {
    case C::Group: return std::string(t::kRowGruppo);
    case C::Point: return std::string(t::kRowPuntoDiMisura);
    case C::Channel: return std::string(t::kRowCanale);
    case C::Type: return std::string(t::kRowTipo);
    case C::NameBefore: return Labelled(t::kRowNome, c.BeforeLabel);
    case C::NameToday: return Labelled(t::kRowNome, c.TodayLabel);
    case C::VerdictBefore: return Labelled(t::kVerdictColumn, c.BeforeLabel);
    case C::VerdictToday: return Labelled(t::kVerdictColumn, c.TodayLabel);
    case C::Change: return std::string(t::kCompareChange);
    default: break;
  }
  return {};
}

std::string CompareCell(const CompareRow& row, CompareColumn column) {
  if (const auto value = ValueColumnOf(column)) {
    const CompareValue& v = row.Value(value->Quantity);
    switch (value->Part) {
      case ComparePart::Before: return v.Before;
      case ComparePart::Today: return v.Today;
      case ComparePart::Difference: break;
    }
    return v.Difference;
  }
  const bool before = row.Before != nullptr, today = row.Today != nullptr;
  switch (column) {
    case C::Group: return row.GroupName;
    case C::Point: return row.PointName;
    case C::Channel: return row.Channel;
    case C::Type: return row.Type;
    case C::NameBefore: return NameOf(row.Before);
    case C::NameToday: return NameOf(row.Today);
    case C::VerdictBefore: return before ? std::string(VerdictCell(row.BeforeVerdict)) : std::string();
    case C::VerdictToday: return today ? std::string(VerdictCell(row.TodayVerdict)) : std::string();
    case C::Change: {
      if (row.Side != CompareSide::Both) {
        std::string text(row.Side == CompareSide::OnlyToday ? t::kCompareOnlyToday : t::kCompareOnlyBefore);
        if (row.Older) text += ' ' + std::string(t::kCompareRepeat);
        return text;
      }
      std::string text;
      if (row.Turn != VerdictTurn::None)
        text = std::string(VerdictCell(row.BeforeVerdict)) + std::string(t::kCompareTurn) +
               std::string(VerdictCell(row.TodayVerdict));
      if (row.Move != LevelMove::None) {
        if (!text.empty()) text += ' ';
        text += row.Move == LevelMove::Up ? t::kCompareUp : t::kCompareDown;
      }
      return text;
    }
    default: break;
  }
  return {};
}

std::pair<std::string, std::string> CompareHeaderLines(CompareColumn column) {
  const std::string before(t::kCompareBefore), today(t::kCompareToday);
  if (const auto value = ValueColumnOf(column)) {
    switch (value->Part) {
      case ComparePart::Before: {
        std::string what(QuantityLabel(value->Quantity));
        if (value->Quantity != Q::BerAfter)
          what.append(t::kDataUnitOpen)
              .append(value->Quantity == Q::Level ? t::kUnitDBuV : t::kUnitDB)
              .append(t::kDataUnitClose);
        return {what, before};
      }
      case ComparePart::Today: return {{}, today};
      case ComparePart::Difference: break;
    }
    return {{}, std::string(t::kCompareDifference)};
  }
  VisitComparison unnamed;
  switch (column) {
    case C::NameBefore: return {std::string(t::kRowNome), before};
    case C::NameToday: return {{}, today};
    case C::VerdictBefore: return {std::string(t::kVerdictColumn), before};
    case C::VerdictToday: return {{}, today};
    // The point's long header runs on over the next columns' empty first line.
    case C::Point: return {CompareHeader(unnamed, column), {}};
    default: break;
  }
  return {{}, CompareHeader(unnamed, column)};
}

std::string CompareNumberCell(const VisitComparison& c, const CompareRow& row, CompareColumn column) {
  const auto value = ValueColumnOf(column);
  if (!value) return CompareCell(row, column);
  const CompareValue& v = row.Value(value->Quantity);
  const bool ber = value->Quantity == Q::BerAfter;
  if (value->Part == ComparePart::Difference) {
    if (!v.Delta) return {};
    return ber ? v.Difference : SignedFixed(*v.Delta, 2, c.Decimal);
  }
  const bool before = value->Part == ComparePart::Before;
  const std::string& text = before ? v.Before : v.Today;
  const std::optional<double>& number = before ? v.BeforeNumber : v.TodayNumber;
  if (text.empty()) return {};
  if (!number) return std::string(t::kCompareNotANumber);
  return ber ? text : Fixed2Number(*number, c.Decimal);
}

std::string CompareTableText(const VisitComparison& c, std::span<const CompareRow* const> rows,
                             std::span<const CompareColumn> columns) {
  std::string text;
  const auto add = [&text](std::string cell, bool first) {
    for (char& ch : cell)
      if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
    if (!first) text += '\t';
    text += cell;
  };
  for (std::size_t i = 0; i < columns.size(); ++i) add(CompareHeader(c, columns[i]), i == 0);
  text += '\n';
  for (const CompareRow* row : rows) {
    for (std::size_t i = 0; i < columns.size(); ++i) add(CompareCell(*row, columns[i]), i == 0);
    text += '\n';
  }
  return text;
}

std::optional<double> CompareSortKey(const CompareRow& row, CompareColumn column) {
  if (const auto value = ValueColumnOf(column)) {
    const CompareValue& v = row.Value(value->Quantity);
    switch (value->Part) {
      case ComparePart::Before: return v.BeforeNumber;
      case ComparePart::Today: return v.TodayNumber;
      case ComparePart::Difference: break;
    }
    return v.Delta;
  }
  if (column == C::VerdictBefore && row.Before != nullptr) return VerdictKey(row.BeforeVerdict);
  if (column == C::VerdictToday && row.Today != nullptr) return VerdictKey(row.TodayVerdict);
  return std::nullopt;
}

}  // namespace kyp
