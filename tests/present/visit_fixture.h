#pragma once
// Two visits of a site for the comparison tests: dataloggers built from a list of measurements.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/tipos.h"

namespace kyp::test {

// A measurement of a visit, placed in a group and a point.
struct Meas {
  std::string Name = "M1";
  int Band = kBandTerrestrial;
  bool Digital = true;
  int Frequency = 474000;  // kHz; satellite: the intermediate frequency
  std::string Date = "02/05/2007 10:00:00";
  std::string Group = "G1";
  std::string Point = "P1";
  int Supply = 0;      // satellite: 2 vertical, 3 horizontal
  int Oscillator = 0;  // satellite: 2 the universal LNB
  int Tone = 0;        // 0 low band, 129 high band
  std::string Level = "520";  // tenths of dBuV, as the meter writes them
  std::string Cn = "300dB";
  std::string Mer = "280dB";
  std::string BerAfter = "2.0E-7";
  int AudioCarrier = 1;  // 0: FM radio
};

// A datalogger built from measurements, groups and points made as they first appear.
class Visit {
 public:
  explicit Visit(const std::vector<Meas>& list) {
    for (const Meas& m : list) Add(m);
  }

  Tmedida* Find(const std::string& group, const std::string& point, const std::string& name) const {
    for (const auto& g : d.Groups)
      if (g->Name == group)
        for (const auto& p : g->Points->Points)
          if (p->Name == point)
            for (const auto& m : p->Measurements)
              if (m->Name == name) return m.get();
    return nullptr;
  }

  Tdatalogger d;

 private:
  void Add(const Meas& s) {
    TGrupo* g = nullptr;
    for (const auto& each : d.Groups)
      if (each->Name == s.Group) g = each.get();
    if (g == nullptr) g = d.AddGroup(s.Group);
    if (g == nullptr) throw std::invalid_argument("a group of that name ignoring case exists: " + s.Group);
    TPuntodemedida* p = nullptr;
    for (const auto& each : g->Points->Points)
      if (each->Name == s.Point) p = each.get();
    if (p == nullptr) p = g->Points->AddPoint(s.Point);
    auto m = std::make_unique<Tmedida>(p);
    m->SetName(s.Name);
    m->Band = static_cast<std::uint8_t>(s.Band);
    m->CarrierMode = s.Digital ? kCarrierDigital : kCarrierAnalogue;
    m->Frequency = s.Frequency;
    m->DateTime = s.Date;
    m->RfVoltage = static_cast<std::uint8_t>(s.Supply);
    m->StandardOrOscillator = static_cast<std::int16_t>(s.Oscillator);
    m->Tone22kHz = static_cast<std::uint8_t>(s.Tone);
    m->AudioCarrierIndex = static_cast<std::uint8_t>(s.AudioCarrier);
    m->Level = s.Level;
    m->Cn = s.Cn;
    m->Mer = s.Mer;
    m->BerAfter = s.BerAfter;
    p->Add(std::move(m));
  }
};

}  // namespace kyp::test
