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

ValueRows MeasureValueRows(const Tmedida& m, const MeasureContext& context, RowOrder order) {
  ValueRows rows;
  rows.reserve(16);  // the longest row set
  const auto add = [&rows](RowKey key, std::string value) { rows.push_back({key, std::move(value)}); };
  const char decimal = context.Decimal;
  const bool report = order == RowOrder::Report;
  const bool satellite = m.Band == kBandSatellite;

  const TGrupo* group = m.GetGroup();
  add(K::Group, group != nullptr ? group->Name : std::string());
  if (report) add(K::Point, PointName(m));
  add(K::Name, m.Name);
  add(K::DateTime, m.DateTime);
  add(K::Type, TypeText(m));
  add(K::Frequency, Fixed2(TunedKhz(m, context.Oscillators) / 1000.0, t::kUnitMHz, decimal));
  if (satellite) add(K::Polarity, std::string(PolarityText(m.RfVoltage)));
  if (!satellite)
    if (const auto channel = ChannelText(m, context.Standards)) add(K::Channel, std::string(*channel));

  if (m.IsDigital()) {
    add(K::Power, Fixed2(m.LevelValue(), t::kUnitDBuV, decimal));
    const std::size_t cn = rows.size();
    add(K::CN, DbText(m.Cn, m.CnValue(), decimal));
    add(K::Quality, m.SignalQuality + std::string(t::kQualitySuffix));
    if (report) std::swap(rows[cn], rows[cn + 1]);
    add(K::BerBefore, m.BerBefore);
    if (m.Band != kBandCable) add(K::BerAfter, m.BerAfter);
    add(K::MER, DbText(m.Mer, m.MerValue(), decimal));
    if (!satellite) add(K::Errors, std::to_string(m.ErrorsValue()));
    add(K::Span, std::string(kSpanList.Text(m.Span)));
  } else {
    add(K::Level, Fixed2(m.LevelValue(), t::kUnitDBuV, decimal));
    if (m.AudioCarrierIndex != kAudioCarrierFm && !satellite) add(K::VA, DbText(m.Av, m.AvValue(), decimal));
    if (m.AudioCarrierIndex != kAudioCarrierFm) add(K::CN, DbText(m.Cn, m.CnValue(), decimal));
  }
  if (!m.Temperature.empty()) add(K::Temperature, m.Temperature + ' ' + std::string(t::kTemperatureUnit));
  return rows;
}

}  // namespace kyp
