#include "tools/export_json.h"

#include "files/text.h"
#include "model/program_settings.h"
#include "model/tipos.h"
#include "present/picture.h"
#include "present/report_lines.h"
#include "present/value_rows.h"
#include "tools/export_charts.h"
#include "tools/verdict_json.h"
#include "tools/json_writer.h"

namespace kyp {

using nlohmann::ordered_json;

ordered_json ProgramJson(const TPrograma& p) {
  ordered_json j{{"Name", p.Name}};
  for (const ProgramField& f : kProgramFields) j[std::string(f.Name)] = MemberValue(p, f.Member);
  return j;
}

namespace {

// MeasurementJson, and in verdict the "Verdict"'s result, so that the caller need not judge again.
ordered_json JudgedMeasurementJson(const Tmedida& m, const MeasureContext& given, Verdict& verdict) {
  // Scripts read the numbers of the texts the same way on every machine.
  const MeasureContext context{given.Standards, given.Oscillators, given.Limits, '.'};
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
  j["PicturePath"] = DecodeText(m.PicturePath);  // shown as the names are; the file is opened by its bytes
  j["PictureReadable"] = PictureReadable(ProbePicture(m.PicturePath));  // false also for no picture
  const auto& h = m.SpectrumHeader;
  j["SpectrumHeader"] = ordered_json{{"Kind", h.Kind},
                                     {"CentreFrequency", h.CentreFrequency},
                                     {"SpanWidth", h.SpanWidth},
                                     {"Points", h.Points},
                                     {"LevelOffset", h.LevelOffset}};
  j["Trace1"] = PaddedSamples(m.SpectrumData.Trace1, m.SpectrumData.Trace1Size(h));
  j["Trace2"] = PaddedSamples(m.SpectrumData.Trace2, m.SpectrumData.Trace2Size(h));
  j["VideoHeader"] = ordered_json{{"LineFormat", m.VideoHeader.LineFormat}, {"Samples", m.VideoHeader.Samples}};
  j["VideoSamples"] = PaddedSamples(m.VideoData.Samples, m.VideoData.Size(m.VideoHeader));
  j["HasSpectrum"] = m.HasSpectrum();
  j["HasSyncLine"] = m.HasSyncLine();
  const ValueRows value_rows = MeasureValueRows(m, context);
  ordered_json rows = ordered_json::array();
  for (const ValueRow& row : value_rows) rows.push_back(ordered_json::array({RowLabel(row.Key), row.Value}));
  j["ValueList"] = std::move(rows);
  j["ReportLines"] = BuildMeasureLines(m, context);
  AddChartsJson(j, m, context.Oscillators);
  const MeasureJudgement judgement =
      context.Limits != nullptr ? JudgeMeasurement(m, value_rows, *context.Limits) : MeasureJudgement{};
  j["Verdict"] = VerdictJson(judgement);
  verdict = judgement.Result;
  return j;
}

}  // namespace

ordered_json MeasurementJson(const Tmedida& m, const MeasureContext& context) {
  Verdict verdict = Verdict::Unjudged;
  return JudgedMeasurementJson(m, context, verdict);
}

bool WriteDataloggerJson(std::ostream& out, const Tdatalogger& d, const MeasureContext& context) {
  // Measurement by measurement: only one measurement's document is in memory at a time.
  JsonWriter w(out);
  bool any_fails = false;
  w.BeginObject();
  w.Members(ordered_json{{"SerialNumber", d.SerialNumber}, {"Model", d.Model}});
  w.Key("Groups");
  w.BeginArray();
  for (const auto& g : d.Groups) {
    w.BeginObject();
    w.Members(ordered_json{{"Name", g->Name},
                           {"FmPause", g->FmPause},
                           {"BandPause", g->BandPause},
                           {"MeasureType", g->MeasureType},
                           {"Repetition", g->Repetition},
                           {"Period", g->Period}});
    w.Key("Programs");
    w.BeginArray();
    for (const auto& p : g->Programs->Programs) w.Value(ProgramJson(*p));
    w.EndArray();
    w.Key("Points");
    w.BeginArray();
    for (const auto& pt : g->Points->Points) {
      w.BeginObject();
      w.Key("Name");
      w.Value(pt->Name);
      w.Key("Measurements");
      w.BeginArray();
      for (const auto& m : pt->Measurements) {
        Verdict verdict = Verdict::Unjudged;
        w.Value(JudgedMeasurementJson(*m, context, verdict));
        any_fails = any_fails || verdict == Verdict::Fail;
      }
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  out << "\n";
  return any_fails;
}

std::string DumpJson(const ordered_json& j) {
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kyp
