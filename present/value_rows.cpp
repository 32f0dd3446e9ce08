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

constexpr std::array<std::string_view, 18> kLabels = {
    t::kRowGruppo, t::kRowNome,        t::kRowDateEOra,   t::kRowTipo,  t::kRowFrequenza, t::kRowPolarita,
    t::kRowCanale, t::kRowPotenza,     t::kRowCN,         t::kRowQualita, t::kRowBerBefore, t::kRowBerAfter,
    t::kRowMer,    t::kRowErrori,      t::kRowSpan,       t::kRowLivello, t::kRowVA,        t::kRowTemperatura};

constexpr int kVerticalSupply = 2;    // 13 V
constexpr int kHorizontalSupply = 3;  // 18 V

std::string_view PolarityText(int supply) {
  if (supply == kVerticalSupply) return t::kPolarityVertical;
  if (supply == kHorizontalSupply) return t::kPolarityHorizontal;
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

std::span<const std::string_view> ValueRowLabels() { return kLabels; }

ValueRows MeasureValueRows(const Tmedida& m, const TlistaStandard& standards, const TListaOscLocalFI& oscillators,
                           char decimal, RowOrder order) {
  ValueRows rows;
  rows.reserve(16);  // the longest row set
  const auto add = [&rows](std::string_view label, std::string value) {
    rows.push_back({std::string(label), std::move(value)});
  };
  const bool report = order == RowOrder::Report;
  const bool satellite = m.Band == kBandSatellite;

  const TGrupo* group = m.GetGroup();
  add(t::kRowGruppo, group != nullptr ? group->Name : std::string());
  if (report) add(t::kRowPuntoDiMisura, PointName(m));
  add(t::kRowNome, m.Name);
  add(t::kRowDateEOra, m.DateTime);
  add(t::kRowTipo, TypeText(m));
  const double khz = satellite ? oscillators.SatelliteFrequency(m.Frequency, m.StandardOrOscillator, m.Tone22kHz)
                               : m.Frequency;
  add(t::kRowFrequenza, Fixed2(khz / 1000.0, t::kUnitMHz, decimal));
  if (satellite) add(t::kRowPolarita, std::string(PolarityText(m.RfVoltage)));
  if (!satellite)
    if (const auto channel = ChannelText(m, standards)) add(t::kRowCanale, std::string(*channel));

  if (m.IsDigital()) {
    add(t::kRowPotenza, Fixed2(m.LevelValue(), t::kUnitDBuV, decimal));
    const std::size_t cn = rows.size();
    add(t::kRowCN, DbText(m.Cn, m.CnValue(), decimal));
    add(t::kRowQualita, m.SignalQuality + std::string(t::kQualitySuffix));
    if (report) std::swap(rows[cn], rows[cn + 1]);
    add(t::kRowBerBefore, m.BerBefore);
    if (m.Band != kBandCable) add(t::kRowBerAfter, m.BerAfter);
    add(t::kRowMer, DbText(m.Mer, m.MerValue(), decimal));
    if (!satellite) add(t::kRowErrori, std::to_string(m.ErrorsValue()));
    add(t::kRowSpan, std::string(kSpanList.Text(m.Span)));
  } else {
    add(t::kRowLivello, Fixed2(m.LevelValue(), t::kUnitDBuV, decimal));
    if (m.AudioCarrierIndex != 0 && !satellite) add(t::kRowVA, DbText(m.Av, m.AvValue(), decimal));
    if (m.AudioCarrierIndex != 0) add(t::kRowCN, DbText(m.Cn, m.CnValue(), decimal));
  }
  if (!m.Temperature.empty()) add(t::kRowTemperatura, m.Temperature + ' ' + std::string(t::kTemperatureUnit));
  return rows;
}

}  // namespace kyp
