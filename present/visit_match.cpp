#include "present/visit_match.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>

#include "files/text.h"
#include "model/tipos.h"
#include "present/data_table.h"
#include "tables/lista_standard.h"

namespace kyp {
namespace {

bool Near(std::int32_t a, std::int32_t b) {
  return std::llabs(static_cast<long long>(a) - static_cast<long long>(b)) <= kSameFrequencyKhz;
}

// Vertical, horizontal, or neither (the value list's "---"), as the supply selects it.
int PolarityOf(const Tmedida& m) {
  return m.RfVoltage == kSupplyVertical || m.RfVoltage == kSupplyHorizontal ? m.RfVoltage : -1;
}

// Undated measurements sort before every dated one.
std::int64_t TimeOrOldest(const Tmedida& m) {
  return MeasureTime(m.DateTime).value_or(std::numeric_limits<std::int64_t>::min());
}

// The points of two matching groups: the exact name first, then one equal ignoring case, so
// that every point pairs at most once.
std::map<const TPuntodemedida*, const TPuntodemedida*> MatchPoints(const TGrupo& today, const TGrupo& before) {
  std::map<const TPuntodemedida*, const TPuntodemedida*> pairs;
  std::vector<bool> taken(before.Points->Points.size(), false);
  for (const bool exact : {true, false}) {
    for (const auto& t : today.Points->Points) {
      if (pairs.count(t.get()) != 0) continue;
      for (std::size_t i = 0; i < taken.size(); ++i) {
        const TPuntodemedida& b = *before.Points->Points[i];
        if (taken[i] || !(exact ? t->Name == b.Name : EqualsIgnoreCase(t->Name, b.Name))) continue;
        pairs[t.get()] = &b;
        taken[i] = true;
        break;
      }
    }
  }
  return pairs;
}

const TGrupo* FindGroup(const Tdatalogger& d, std::string_view name) {
  for (const auto& g : d.Groups)
    if (EqualsIgnoreCase(g->Name, name)) return g.get();
  return nullptr;
}

struct Item {
  const Tmedida* M;
  bool Today;
  std::size_t Index;  // in its point
};

// Newest first: the latest date, then the later one in its point.
bool Newer(const Item& a, const Item& b) {
  const std::int64_t ta = TimeOrOldest(*a.M), tb = TimeOrOldest(*b.M);
  if (ta != tb) return ta > tb;
  return a.Index > b.Index;
}

struct PointMatch {
  std::vector<std::pair<std::size_t, VisitPair>> Pairs;  // by today's index
  std::vector<std::pair<std::size_t, LoneMeasurement>> Today, Before;
};

// The measurements of one point on either visit (either may be none), in clusters of what
// measured the same thing; in each cluster the newest that match directly pair up.
PointMatch MatchPoint(const TPuntodemedida* today, const TPuntodemedida* before, const TListaOscLocalFI& osc) {
  std::vector<Item> items;
  if (today != nullptr)
    for (std::size_t i = 0; i < today->Measurements.size(); ++i) items.push_back({today->Measurements[i].get(), true, i});
  if (before != nullptr)
    for (std::size_t i = 0; i < before->Measurements.size(); ++i)
      items.push_back({before->Measurements[i].get(), false, i});

  std::vector<std::size_t> root(items.size());
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](std::size_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (SameMeasured(*items[i].M, *items[j].M, osc)) root[find(j)] = find(i);

  std::map<std::size_t, std::vector<Item>> clusters;
  for (std::size_t i = 0; i < items.size(); ++i) clusters[find(i)].push_back(items[i]);

  PointMatch out;
  for (auto& [key, members] : clusters) {
    std::sort(members.begin(), members.end(), Newer);
    const Item* paired_today = nullptr;
    const Item* paired_before = nullptr;
    for (const Item& t : members) {
      if (!t.Today) continue;
      for (const Item& b : members)
        if (!b.Today && SameMeasured(*t.M, *b.M, osc)) {
          paired_today = &t;
          paired_before = &b;
          break;
        }
      if (paired_today != nullptr) break;
    }
    if (paired_today != nullptr) out.Pairs.push_back({paired_today->Index, {paired_before->M, paired_today->M}});
    for (const Item& it : members) {
      if (&it == paired_today || &it == paired_before) continue;
      LoneMeasurement lone{it.M, paired_today != nullptr, nullptr, it.Today ? before : today};
      (it.Today ? out.Today : out.Before).push_back({it.Index, lone});
    }
  }
  const auto by_index = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::sort(out.Pairs.begin(), out.Pairs.end(), by_index);
  std::sort(out.Today.begin(), out.Today.end(), by_index);
  std::sort(out.Before.begin(), out.Before.end(), by_index);
  return out;
}

}  // namespace

std::optional<std::int64_t> MeasureTime(std::string_view text) {
  const std::optional<DateTimeValue> v = MeterDateTime(text);
  if (!v) return std::nullopt;
  std::int64_t t = v->Year;
  for (const int part : {v->Month, v->Day, v->Hour, v->Minute, v->Second}) t = t * 100 + part;
  return t;
}

std::string NewestMeasureDate(const Tdatalogger& d) {
  std::optional<std::int64_t> newest;
  for (const auto& g : d.Groups)
    for (const auto& p : g->Points->Points)
      for (const auto& m : p->Measurements)
        if (const auto t = MeasureTime(m->DateTime); t && (!newest || *t > *newest)) newest = t;
  if (!newest) return {};
  const std::int64_t date = *newest / 1000000;  // yyyymmdd
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(date % 100), static_cast<int>(date / 100 % 100),
                static_cast<int>(date / 10000));
  return text;
}

bool SameMeasured(const Tmedida& a, const Tmedida& b, const TListaOscLocalFI& oscillators) {
  if (a.Band != b.Band || a.IsDigital() != b.IsDigital()) return false;
  if (a.Band != kBandSatellite) return Near(a.Frequency, b.Frequency);
  if (PolarityOf(a) != PolarityOf(b)) return false;
  // The oscillator in use is the LNB's band.
  if (oscillators.OscillatorFrequency(a.StandardOrOscillator, a.Tone22kHz) !=
      oscillators.OscillatorFrequency(b.StandardOrOscillator, b.Tone22kHz))
    return false;
  const std::int32_t fa = oscillators.SatelliteFrequency(a.Frequency, a.StandardOrOscillator, a.Tone22kHz);
  const std::int32_t fb = oscillators.SatelliteFrequency(b.Frequency, b.StandardOrOscillator, b.Tone22kHz);
  if (fa >= 0 && fb >= 0) return Near(fa, fb);
  // A frequency the table cannot convert: the same oscillator at the same intermediate frequency.
  return a.StandardOrOscillator == b.StandardOrOscillator && Near(a.Frequency, b.Frequency);
}

VisitMatch MatchVisits(const Tdatalogger& before, const Tdatalogger& today, const TListaOscLocalFI& oscillators) {
  VisitMatch out;
  std::map<const Tmedida*, LoneMeasurement> lone_before;
  std::map<const TPuntodemedida*, bool> before_points_seen;
  for (const auto& g : today.Groups) {
    const TGrupo* bg = FindGroup(before, g->Name);
    const auto points = bg != nullptr ? MatchPoints(*g, *bg) : std::map<const TPuntodemedida*, const TPuntodemedida*>{};
    for (const auto& p : g->Points->Points) {
      const auto found = points.find(p.get());
      const TPuntodemedida* bp = found != points.end() ? found->second : nullptr;
      if (bp != nullptr) before_points_seen[bp] = true;
      PointMatch m = MatchPoint(p.get(), bp, oscillators);
      for (auto& [index, pair] : m.Pairs) out.Pairs.push_back(pair);
      for (auto& [index, lone] : m.Today) {
        lone.OtherGroup = bg;
        out.OnlyToday.push_back(lone);
      }
      for (auto& [index, lone] : m.Before) {
        lone.OtherGroup = g.get();
        lone_before[lone.Measurement] = lone;
      }
    }
  }
  for (const auto& bg : before.Groups) {
    const TGrupo* tg = FindGroup(today, bg->Name);
    for (const auto& bp : bg->Points->Points) {
      for (const auto& m : bp->Measurements) {
        if (before_points_seen.count(bp.get()) == 0) {
          out.OnlyBefore.push_back({m.get(), false, tg, nullptr});
          continue;
        }
        if (const auto found = lone_before.find(m.get()); found != lone_before.end()) out.OnlyBefore.push_back(found->second);
      }
    }
  }
  return out;
}

}  // namespace kyp
