#pragma once
// A small datalogger for the report tests: groups with points and measurements, and the tables.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/tipos.h"
#include "tables/lista_standard.h"

namespace kyp::test {

class ReportFixture {
 public:
  ReportFixture() {
    datalogger.Model = "FELDATOR KYP";
    datalogger.SerialNumber = "04711";
  }

  // A group whose points hold the given numbers of measurements, named "<group>/<point>/<n>".
  TGrupo* AddGroup(std::string_view name, const std::vector<int>& measurements_per_point) {
    TGrupo* g = datalogger.AddGroup(name);
    int p = 0;
    for (int count : measurements_per_point) {
      TPuntodemedida* point = g->Points->AddPoint("P" + std::to_string(++p));
      for (int i = 1; i <= count; ++i) Add(*point, std::string(name) + "/" + point->Name + "/" + std::to_string(i));
    }
    return g;
  }

  static Tmedida& Add(TPuntodemedida& point, std::string_view name) {
    auto m = std::make_unique<Tmedida>(&point);
    m->SetName(name);
    m->CarrierMode = 1;
    m->Frequency = 50500;
    m->Level = "452dB";
    Tmedida* raw = m.get();
    point.Add(std::move(m));
    return *raw;
  }

  TlistaStandard standards;
  TListaOscLocalFI oscillators;
  Tdatalogger datalogger;
};

}  // namespace kyp::test
