#include "tools/export_json.h"

#include "model/program_settings.h"
#include "model/tipos.h"
#include "present/report_lines.h"
#include "present/value_rows.h"
#include "tools/export_charts.h"
#include "tools/verdict_json.h"

namespace kyp {

using nlohmann::ordered_json;

ordered_json ProgramJson(const TPrograma& p) {
  ordered_json j{{"Name", p.Name}};
  for (const ProgramField& f : kProgramFields) j[std::string(f.Name)] = MemberValue(p, f.Member);
  return j;
}

ordered_json MeasurementJson(const Tmedida& m, const TlistaStandard& standards, const TListaOscLocalFI& oscillators,
                             const LimitSet* limits) {
  ordered_json j = ProgramJson(m);
  j["ErrorsNumber"] = m.ErrorsNumber;
  j["BerAfter"] = m.BerAfter;
  j["Av"] = m.Av;
  j["SignalQuality"] = m.SignalQuality;
  j["Level"] = m.Level;
  j["Cn"] = m.Cn;
  j["Mer"] = m.Mer;
  j["BerBefore"] = m.BerBefore;
  j["DateTime"] = m.DateTime;
  j["Temperature"] = m.Temperature;
  j["LevelValue"] = m.LevelValue();
  j["AvValue"] = m.AvValue();
  j["CnValue"] = m.CnValue();
  j["MerValue"] = m.MerValue();
  j["ErrorsValue"] = m.ErrorsValue();
  j["PicturePath"] = m.PicturePath;
  const auto& h = m.SpectrumHeader;
  j["SpectrumHeader"] = ordered_json{{"Kind", h.Kind},
                                     {"CentreFrequency", h.CentreFrequency},
                                     {"SpanWidth", h.SpanWidth},
                                     {"Points", h.Points},
                                     {"LevelOffset", h.LevelOffset}};
  j["Trace1"] = m.SpectrumData.Trace1;
  j["Trace2"] = m.SpectrumData.Trace2;
  j["VideoHeader"] = ordered_json{{"LineFormat", m.VideoHeader.LineFormat}, {"Samples", m.VideoHeader.Samples}};
  j["VideoSamples"] = m.VideoData.Samples;
  j["HasSpectrum"] = m.HasSpectrum();
  j["HasSyncLine"] = m.HasSyncLine();
  const ValueRows value_rows = MeasureValueRows(m, standards, oscillators, '.');
  ordered_json rows = ordered_json::array();
  for (const ValueRow& row : value_rows) rows.push_back(ordered_json::array({row.Label, row.Value}));
  j["ValueList"] = std::move(rows);
  j["ReportLines"] = BuildMeasureLines(m, standards, oscillators);
  AddChartsJson(j, m, oscillators);
  j["Verdict"] = VerdictJson(limits != nullptr ? JudgeMeasurement(m, value_rows, *limits) : MeasureJudgement{});
  return j;
}

ordered_json DataloggerJson(const Tdatalogger& d, const TlistaStandard& standards, const TListaOscLocalFI& oscillators,
                            const LimitSet* limits) {
  ordered_json groups = ordered_json::array();
  for (const auto& g : d.Groups) {
    ordered_json programs = ordered_json::array();
    for (const auto& p : g->Programs->Programs) programs.push_back(ProgramJson(*p));
    ordered_json points = ordered_json::array();
    for (const auto& pt : g->Points->Points) {
      ordered_json measurements = ordered_json::array();
      for (const auto& m : pt->Measurements) measurements.push_back(MeasurementJson(*m, standards, oscillators, limits));
      points.push_back(ordered_json{{"Name", pt->Name}, {"Measurements", std::move(measurements)}});
    }
    groups.push_back(ordered_json{{"Name", g->Name},
                                  {"FmPause", g->FmPause},
                                  {"BandPause", g->BandPause},
                                  {"MeasureType", g->MeasureType},
                                  {"Repetition", g->Repetition},
                                  {"Period", g->Period},
                                  {"Programs", std::move(programs)},
                                  {"Points", std::move(points)}});
  }
  return ordered_json{{"SerialNumber", d.SerialNumber}, {"Model", d.Model}, {"Groups", std::move(groups)}};
}

std::string DumpJson(const ordered_json& j) {
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kyp
