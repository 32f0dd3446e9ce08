#include "present/value_rows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "files/text.h"
#include "model/tipos.h"
#include "present/number_format.h"
#include "tables/lista_standard.h"
#include "tables/ui_texts.h"
#include "tables/value_lists.h"

namespace kyp {
namespace {

namespace t = ui_text;

// In the order of RowKey.
constexpr std::array<std::string_view, 20> kLabels = {
    t::kRowGruppo,  t::kRowPuntoDiMisura, t::kRowNome,     t::kRowDateEOra,    t::kRowTipo,
    t::kRowFrequenza, t::kRowPolarita,    t::kRowCanale,   t::kRowPotenza,     t::kRowCN,
    t::kRowQualita, t::kRowBerBefore,     t::kRowBerAfter, t::kRowMer,         t::kRowErrori,
    t::kRowSpan,    t::kRowLivello,       t::kRowVA,       t::kRowTemperatura, t::kVerdictColumn};
static_assert(kLabels.size() == static_cast<std::size_t>(RowKey::Verdict) + 1);

using K = RowKey;
constexpr std::array<RowKey, 18> kScreenKeys = {
    K::Group,     K::Name,     K::DateTime, K::Type,   K::Frequency, K::Polarity, K::Channel, K::Power, K::CN,
    K::Quality,   K::BerBefore, K::BerAfter, K::MER,   K::Errors,    K::Span,     K::Level,   K::VA,    K::Temperature};

std::string_view PolarityText(int supply) {
  if (supply == kSupplyVertical) return t::kPolarityVertical;
  if (supply == kSupplyHorizontal) return t::kPolarityHorizontal;
  return t::kPolarityNone;
}

// The channel name when the standard has a channel at exactly this frequency; none otherwise.
std::optional<std::string_view> ChannelText(const Tmedida& m, const TlistaStandard& standards) {
  const TStandard* standard = standards.GetStandard(m.StandardOrOscillator);
  if (standard == nullptr) return std::nullopt;
  const int channel = standard->FindChannel(m.Frequency, m.CarrierMode);
  if (channel < 0) return std::nullopt;
  return standard->ChannelName(channel);
}

std::string PointName(const Tmedida& m) {
  const auto* point = dynamic_cast<const TPuntodemedida*>(m.Owner);
  return point != nullptr ? point->Name : std::string();
}

}  // namespace

std::string TypeText(const TPrograma& p) {
  if (p.IsFmRadio()) return std::string(t::kTypeFm);
  std::string text = Utf8Upper(kCarrierTypeList.Text(CarrierTypeIndex(p.CarrierMode)));
  const std::string_view band = kBandList.Text(p.Band);
  if (!band.empty()) text += ' ' + Utf8Upper(band);  // a band the lists do not know: the carrier word alone
  return text;
}

double TunedKhz(const Tmedida& m, const TListaOscLocalFI& oscillators) {
  if (m.Band != kBandSatellite) return m.Frequency;
  return oscillators.SatelliteFrequency(m.Frequency, m.StandardOrOscillator, m.Tone22kHz);
}

std::string_view RowLabel(RowKey key) { return kLabels[static_cast<std::size_t>(key)]; }

std::span<const RowKey> ValueRowKeys() { return kScreenKeys; }

namespace {

// Calls add(key, value) for each row of m in order, value a function that makes the row's text,
// so that a caller who wants only the keys formats nothing.
template <class Add>
void ForEachValueRow(const Tmedida& m, const MeasureContext& context, RowOrder order, Add&& add) {
  const char decimal = context.Decimal;
  const bool report = order == RowOrder::Report;
  const bool satellite = m.Band == kBandSatellite;

  add(K::Group, [&] {
    const TGrupo* group = m.GetGroup();
    return group != nullptr ? group->Name : std::string();
  });
  if (report) add(K::Point, [&] { return PointName(m); });
  add(K::Name, [&] { return m.Name; });
  add(K::DateTime, [&] { return m.DateTime; });
  add(K::Type, [&] { return TypeText(m); });
  add(K::Frequency, [&] { return Fixed2(TunedKhz(m, context.Oscillators) / 1000.0, t::kUnitMHz, decimal); });
  if (satellite) add(K::Polarity, [&] { return std::string(PolarityText(m.RfVoltage)); });
  if (!satellite)
    if (const auto channel = ChannelText(m, context.Standards)) add(K::Channel, [&] { return std::string(*channel); });

  if (m.IsDigital()) {
    add(K::Power, [&] { return Fixed2(m.LevelValue(), t::kUnitDBuV, decimal); });
    const auto cn = [&] { return DbText(m.Cn, m.CnValue(), decimal); };
    const auto quality = [&] { return m.SignalQuality + std::string(t::kQualitySuffix); };
    if (report) {
      add(K::Quality, quality);
      add(K::CN, cn);
    } else {
      add(K::CN, cn);
      add(K::Quality, quality);
    }
    add(K::BerBefore, [&] { return m.BerBefore; });
    if (m.Band != kBandCable) add(K::BerAfter, [&] { return m.BerAfter; });
    add(K::MER, [&] { return DbText(m.Mer, m.MerValue(), decimal); });
    if (!satellite) add(K::Errors, [&] { return std::to_string(m.ErrorsValue()); });
    add(K::Span, [&] { return std::string(kSpanList.Text(m.Span)); });
  } else {
    add(K::Level, [&] { return Fixed2(m.LevelValue(), t::kUnitDBuV, decimal); });
    if (m.AudioCarrierIndex != kAudioCarrierFm && !satellite) add(K::VA, [&] { return DbText(m.Av, m.AvValue(), decimal); });
    if (m.AudioCarrierIndex != kAudioCarrierFm) add(K::CN, [&] { return DbText(m.Cn, m.CnValue(), decimal); });
  }
  if (!m.Temperature.empty()) add(K::Temperature, [&] { return m.Temperature + ' ' + std::string(t::kTemperatureUnit); });
}

}  // namespace

ValueRows MeasureValueRows(const Tmedida& m, const MeasureContext& context, RowOrder order) {
  ValueRows rows;
  rows.reserve(16);  // the longest row set
  ForEachValueRow(m, context, order, [&rows](RowKey key, auto&& value) { rows.push_back({key, value()}); });
  return rows;
}

RowKeys MeasureRowKeys(const Tmedida& m, const MeasureContext& context) {
  RowKeys keys;
  keys.reserve(16);  // the longest row set
  ForEachValueRow(m, context, RowOrder::Screen, [&keys](RowKey key, auto&&) { keys.push_back(key); });
  return keys;
}

}  // namespace kyp
