#pragma once
// Two visits of a site side by side: for every pair of measurements that measured the same
// thing, the values before and today, their differences and both verdicts, with a mark where a
// verdict turned or the level moved. The viewer's page, the report and kyp-export take their
// rows, texts and marks from here.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "present/limits.h"
#include "present/measure_context.h"

namespace kyp {

class TCompoBase;
class TGrupo;
class TPuntodemedida;
class Tdatalogger;
class Tmedida;

// A level that moved by this much, dB, or more is marked unless the user chose otherwise.
inline constexpr double kDefaultLevelThreshold = 3.0;

// The values compared, in the order of the table's columns.
enum class CompareQuantity { Level, CN, MER, BerAfter };
inline constexpr std::size_t kCompareQuantityCount = 4;

struct CompareValue {
  std::string Before, Today;        // the value list's texts; empty where a visit has no such row
  std::optional<double> BeforeNumber, TodayNumber;  // dB (BER: the ratio); none when not a number
  std::optional<double> Delta;      // today minus before, dB; for BER the power of ten of today / before
  std::string Difference;           // "+3.20 dB", "-0.40 dB"; for BER "10^+1.3"
};

enum class CompareSide { Both, OnlyToday, OnlyBefore };
enum class VerdictTurn { None, ToFail, ToPass };  // ToFail: no longer passing; ToPass: FAIL to PASS
enum class LevelMove { None, Up, Down };          // by the threshold or more
enum class CompareTone { None, Worse, Better, Moved };  // the colour of a marked row
enum class CompareArrow { None, Up, Down };             // the tree's mark beside a measurement

struct CompareRow {
  CompareSide Side = CompareSide::Both;
  bool Older = false;  // unpaired because a newer measurement of the same thing was paired
  const Tmedida* Before = nullptr;
  const Tmedida* Today = nullptr;
  // Today's group and point, also for a measurement only the earlier visit holds, when today
  // has them; the selection in today's tree picks rows by them.
  const TGrupo* Group = nullptr;
  const TPuntodemedida* Point = nullptr;
  std::string GroupName, PointName;  // of today's visit where it has them
  std::string Channel;               // the channel, else the frequency (and the polarisation)
  std::string Type;                  // "DIGITALE TERRESTRE", ...
  std::array<CompareValue, kCompareQuantityCount> Values;
  Verdict BeforeVerdict = Verdict::Unjudged;
  Verdict TodayVerdict = Verdict::Unjudged;
  VerdictTurn Turn = VerdictTurn::None;
  LevelMove Move = LevelMove::None;

  const CompareValue& Value(CompareQuantity q) const { return Values[static_cast<std::size_t>(q)]; }
  bool Marked() const { return Turn != VerdictTurn::None || Move != LevelMove::None; }
  CompareTone Tone() const;
  // The level's direction when it moved, else the verdict's (up to PASS, down to FAIL).
  CompareArrow Arrow() const;
};

struct VisitComparison {
  // The newest measurement dates of the two visits ("14/03/2006", "02/05/2007") when both have
  // one and they differ; else "prima" and "oggi".
  std::string BeforeLabel, TodayLabel;
  double Threshold = kDefaultLevelThreshold;
  char Decimal = '.';  // of the number texts, as the context gave it
  // The pairs in today's order, then what only today holds, then what only the earlier visit holds.
  std::vector<CompareRow> Rows;

  // True when a pair's verdict turned to FAIL.
  bool AnyTurnedToFail() const;
  // The row of a measurement of today's visit; none when it has none.
  const CompareRow* RowOf(const Tmedida& today) const;
};

// Matches the visits (MatchVisits) and compares each pair: texts with the context's decimal
// separator, verdicts against its limits (none: nothing judged, nothing turns).
VisitComparison CompareVisits(const Tdatalogger& before, const Tdatalogger& today, const MeasureContext& context,
                              double threshold = kDefaultLevelThreshold);

// "Confronto 14/03/2006 → 03/05/2007: TORRE_NORD": the heading of the rows of what name names.
std::string CompareHeading(const VisitComparison& c, std::string_view name);

// The rows for what is selected in today's tree: every row for the datalogger, a group's or a
// point's rows; none for anything else.
std::vector<const CompareRow*> RowsFor(const VisitComparison& c, const TCompoBase* selected);

// ---- the comparison as a table ----------------------------------------------------------

enum class CompareColumn {
  Group, Point, Channel, Type, NameBefore, NameToday,
  LevelBefore, LevelToday, LevelDiff, CnBefore, CnToday, CnDiff,
  MerBefore, MerToday, MerDiff, BerBefore, BerToday, BerDiff,
  VerdictBefore, VerdictToday, Change,
};

// A value column: which value, and which part of it.
enum class ComparePart { Before, Today, Difference };
struct CompareValueColumn {
  CompareQuantity Quantity;
  ComparePart Part;
};
// None for a column that holds no value.
std::optional<CompareValueColumn> ValueColumnOf(CompareColumn column);

// The page's and the report's columns: point, channel, type, the values, both verdicts, the change.
std::span<const CompareColumn> PageColumns();
// Every column, for the export.
std::span<const CompareColumn> ExportColumns();

// "Livello 14/03/2006", "Livello Δ", "Esito oggi", "Variazione", ...
std::string CompareHeader(const VisitComparison& c, CompareColumn column);
// The cell's text: a value, a difference, a verdict ("PASS", "FAIL", "---"), the change
// ("PASS → FAIL ↓", "↑", "solo oggi", "solo prima"); empty where there is nothing.
std::string CompareCell(const CompareRow& row, CompareColumn column);
// Where the page's width is short (the report, whose title names the visits): the header in two
// lines, the value's name with its unit ("Livello (dBuV)", "Livello (dB)") over its first column
// only, then "prima", "oggi" or "Δ"; the point's header on the first line, the other columns'
// on the second.
std::pair<std::string, std::string> CompareHeaderLines(CompareColumn column);
// The cell with the number alone where CompareHeaderLines names the unit: "52.30", "-24.00",
// "5.3E-07", "10^+1.3"; "---" for a value that is no number; other cells as CompareCell. Numbers
// with the comparison's decimal separator.
std::string CompareNumberCell(const VisitComparison& c, const CompareRow& row, CompareColumn column);

// The rows as text for the clipboard: the headers, then one line per row, cells separated by
// tabs (a tab or line break inside a cell becomes a blank), each line ending with "\n".
std::string CompareTableText(const VisitComparison& c, std::span<const CompareRow* const> rows,
                             std::span<const CompareColumn> columns);
// The number a column sorts by (values, differences, verdicts); none for a text column or an
// empty cell.
std::optional<double> CompareSortKey(const CompareRow& row, CompareColumn column);

}  // namespace kyp
