#pragma once
// A measurement inside a group and a point, with the meter's tables, for the row tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/tipos.h"
#include "present/value_rows.h"
#include "tables/lista_standard.h"

namespace kyp::test {

// The field values that decide which rows a measurement gets.
struct Tuning {
  int Band = 0;
  int CarrierMode = 1;
  int AudioCarrierIndex = 1;
  int StandardOrOscillator = 0;
  int Frequency = 50500;  // BG DE, E2 on its digital frequency
  std::string Temperature = "31";
};

class MeasureFixture {
 public:
  MeasureFixture() {
    group = datalogger.AddGroup("G1");
    point = group->Points->AddPoint("P1");
  }

  Tmedida& Add(const Tuning& t, std::string_view name = "M1") {
    auto m = std::make_unique<Tmedida>(point);
    m->SetName(name);
    m->Band = static_cast<std::uint8_t>(t.Band);
    m->CarrierMode = static_cast<std::uint8_t>(t.CarrierMode);
    m->AudioCarrierIndex = static_cast<std::uint8_t>(t.AudioCarrierIndex);
    m->StandardOrOscillator = static_cast<std::int16_t>(t.StandardOrOscillator);
    m->Frequency = t.Frequency;
    m->Temperature = t.Temperature;
    m->DateTime = "01/02/2024 10:11:12";
    m->Level = "452dB";
    m->Cn = "235dB";
    m->Av = "120";
    m->Mer = "---";
    m->SignalQuality = "87";
    m->BerBefore = "1.0E-5";
    m->BerAfter = "<1.0E-8";
    m->ErrorsNumber = "3";
    m->Span = 1;
    Tmedida* raw = m.get();
    point->Add(std::move(m));
    return *raw;
  }

  static std::vector<std::string> LabelsOf(const ValueRows& rows) {
    std::vector<std::string> labels;
    for (const ValueRow& r : rows) labels.emplace_back(RowLabel(r.Key));
    return labels;
  }

  TlistaStandard standards;
  TListaOscLocalFI oscillators;
  const MeasureContext context{standards, oscillators};  // no limits, '.'
  Tdatalogger datalogger;
  TGrupo* group = nullptr;
  TPuntodemedida* point = nullptr;
};

}  // namespace kyp::test
