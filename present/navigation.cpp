#include "present/navigation.h"

#include <cstdint>
#include <optional>

#include "files/text.h"
#include "model/tipos.h"
#include "present/judged_rows.h"
#include "present/limits.h"
#include "present/value_rows.h"
#include "tables/ui_texts.h"

namespace kyp {
namespace {

namespace t = ui_text;

bool Contains(std::string_view text, std::string_view part) {
  return AsciiLower(text).find(AsciiLower(part)) != std::string::npos;
}

// A frequency query in kHz: [Low, Low + Width), the MHz digits given and none after them.
struct FrequencyQuery {
  std::int64_t Low = 0;
  std::int64_t Width = 1000;
};

// "666" -> 666000..666999 kHz, "175.2" -> 175200..175299; at most three decimals (1 kHz).
std::optional<FrequencyQuery> ParseFrequency(std::string_view q) {
  std::int64_t whole = 0, fraction = 0;
  int digits = 0, decimals = -1;
  for (char c : q) {
    if (c == '.' || c == ',') {
      if (decimals >= 0) return std::nullopt;
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      if (decimals >= 0) {
        if (++decimals > 3) return std::nullopt;
        fraction = fraction * 10 + (c - '0');
      } else {
        if (++digits > 7) return std::nullopt;
        whole = whole * 10 + (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  FrequencyQuery f;
  f.Low = whole * 1000;
  for (int d = 0; d < std::max(decimals, 0); ++d) f.Width /= 10;
  f.Low += fraction * f.Width;
  return f;
}

bool MeasurementMatches(const Tmedida& m, const MeasureContext& context, std::string_view query,
                        const std::optional<FrequencyQuery>& frequency) {
  if (Contains(m.Name, query)) return true;
  if (frequency) {
    const double khz = TunedKhz(m, context.Oscillators);
    if (khz >= static_cast<double>(frequency->Low) && khz < static_cast<double>(frequency->Low + frequency->Width))
      return true;
  }
  for (const ValueRow& row : MeasureValueRows(m, context))
    if (row.Key == RowKey::Channel) return AsciiIEquals(row.Value, query);
  return false;
}

void AddLine(std::string& text, RowKey key, std::string_view value) {
  if (!text.empty()) text += '\n';
  text += RowLabel(key);
  text += t::kRowLabelSuffix;
  text += ' ';
  text += value;
}

}  // namespace

TreeFailures::TreeFailures(const Tdatalogger& d, const MeasureContext& context) {
  if (context.Limits == nullptr) return;
  for (const auto& g : d.Groups) {
    int& in_group = per_group_[g.get()];
    for (const auto& point : g->Points->Points)
      for (const auto& m : point->Measurements) {
        if (!MeasurementFails(*m, context)) continue;
        ++measurements_;
        ++in_group;
        failing_.insert({m.get(), point.get(), g->Points.get(), g.get(), &d});
      }
  }
}

int TreeFailures::FailingMeasurementsOf(const TGrupo& g) const {
  const auto it = per_group_.find(&g);
  return it != per_group_.end() ? it->second : 0;
}

bool TreeFailures::KeptByFilter(const TCompoBase* o, const Tdatalogger& d) const { return o == &d || Holds(o); }

std::vector<const TCompoBase*> SearchHits(const Tdatalogger& d, const MeasureContext& context, std::string_view query,
                                          const TreeFailures* only) {
  std::vector<const TCompoBase*> hits;
  query = Trim(query);
  if (query.empty()) return hits;
  const auto frequency = ParseFrequency(query);
  const auto add = [&](const TCompoBase* o, bool matches) {
    if (matches && (only == nullptr || only->KeptByFilter(o, d))) hits.push_back(o);
  };
  for (const auto& g : d.Groups) {
    add(g.get(), Contains(g->Name, query));
    for (const auto& point : g->Points->Points) {
      add(point.get(), Contains(point->Name, query));
      for (const auto& m : point->Measurements) add(m.get(), MeasurementMatches(*m, context, query, frequency));
    }
  }
  return hits;
}

int NextHit(int current, std::size_t count) {
  if (count == 0) return -1;
  if (current < 0 || current + 1 >= static_cast<int>(count)) return 0;
  return current + 1;
}

std::string MeasurementToolTip(const Tmedida& m, const MeasureContext& context) {
  std::string text;
  const ValueRows rows = MeasureValueRows(m, context);
  for (RowKey key : {RowKey::Type, RowKey::Frequency, RowKey::Channel, RowKey::DateTime})
    for (const ValueRow& row : rows)
      if (row.Key == key && !row.Value.empty()) AddLine(text, key, row.Value);
  if (context.Limits != nullptr) {
    const Verdict v = JudgeMeasurement(m, rows, *context.Limits).Result;
    AddLine(text, RowKey::Verdict, v == Verdict::Unjudged ? t::kVerdictNone : VerdictText(v));
  }
  return text;
}

}  // namespace kyp
