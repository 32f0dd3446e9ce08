#include "tools/compare_json.h"

#include "files/text.h"
#include "model/tipos.h"

namespace kyp {

using nlohmann::ordered_json;

namespace {

// The keys of the compared values, in the order of CompareQuantity, as the model's JSON names them.
constexpr const char* kQuantityKeys[kCompareQuantityCount] = {"Level", "Cn", "Mer", "BerAfter"};

ordered_json Number(const std::optional<double>& v) { return v ? ordered_json(*v) : ordered_json(nullptr); }

ordered_json VerdictValue(Verdict v) {
  return v == Verdict::Unjudged ? ordered_json(nullptr) : ordered_json(std::string(VerdictText(v)));
}

// One visit's measurement of a row: its name and date, each compared value as text and number
// (null where its list has no such row, or the text is no number), its verdict.
ordered_json SideJson(const CompareRow& row, bool today) {
  const Tmedida* m = today ? row.Today : row.Before;
  if (m == nullptr) return nullptr;
  ordered_json j{{"Name", DecodeText(m->Name)}, {"DateTime", m->DateTime}};
  for (std::size_t q = 0; q < kCompareQuantityCount; ++q) {
    const CompareValue& v = row.Values[q];
    const std::string& text = today ? v.Today : v.Before;
    j[kQuantityKeys[q]] = text.empty() ? ordered_json(nullptr) : ordered_json(text);
    j[std::string(kQuantityKeys[q]) + "Value"] = Number(today ? v.TodayNumber : v.BeforeNumber);
  }
  j["Verdict"] = VerdictValue(today ? row.TodayVerdict : row.BeforeVerdict);
  return j;
}

ordered_json Placed(const CompareRow& row) {
  return {{"Group", row.GroupName}, {"Point", row.PointName}, {"Channel", row.Channel}, {"Type", row.Type}};
}

const char* TurnName(VerdictTurn t) {
  switch (t) {
    case VerdictTurn::ToFail: return "to_fail";
    case VerdictTurn::ToPass: return "to_pass";
    case VerdictTurn::None: break;
  }
  return nullptr;
}

const char* MoveName(LevelMove m) {
  switch (m) {
    case LevelMove::Up: return "up";
    case LevelMove::Down: return "down";
    case LevelMove::None: break;
  }
  return nullptr;
}

ordered_json NameOrNull(const char* name) { return name != nullptr ? ordered_json(name) : ordered_json(nullptr); }

}  // namespace

ordered_json CompareJson(const VisitComparison& c, const CompareSources& sources) {
  ordered_json pairs = ordered_json::array(), only_today = ordered_json::array(), only_before = ordered_json::array();
  for (const CompareRow& row : c.Rows) {
    ordered_json j = Placed(row);
    if (row.Side != CompareSide::Both) {
      j["Repeat"] = row.Older;
      j["Measurement"] = SideJson(row, row.Side == CompareSide::OnlyToday);
      (row.Side == CompareSide::OnlyToday ? only_today : only_before).push_back(std::move(j));
      continue;
    }
    j["Before"] = SideJson(row, false);
    j["Today"] = SideJson(row, true);
    ordered_json diff;
    for (std::size_t q = 0; q < kCompareQuantityCount; ++q) diff[kQuantityKeys[q]] = Number(row.Values[q].Delta);
    j["Difference"] = std::move(diff);
    j["Turn"] = NameOrNull(TurnName(row.Turn));
    j["LevelMove"] = NameOrNull(MoveName(row.Move));
    j["Marked"] = row.Marked();
    pairs.push_back(std::move(j));
  }
  return {{"Before", {{"Folder", sources.BeforeFolder}, {"Label", c.BeforeLabel}}},
          {"Today", {{"Folder", sources.TodayFolder}, {"Label", c.TodayLabel}}},
          {"LimitSet", sources.Limits != nullptr ? ordered_json(sources.Limits->Name) : ordered_json(nullptr)},
          {"Threshold", c.Threshold},
          {"Pairs", std::move(pairs)},
          {"OnlyToday", std::move(only_today)},
          {"OnlyBefore", std::move(only_before)}};
}

}  // namespace kyp
