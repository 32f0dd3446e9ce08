#include "tools/export_json.h"

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "files/text.h"
#include "model/program_settings.h"
#include "model/tipos.h"
#include "present/picture.h"
#include "present/report_lines.h"
#include "present/value_rows.h"
#include "tools/export_charts.h"
#include "tools/json_writer.h"
#include "tools/verdict_json.h"

namespace kyp {

using nlohmann::ordered_json;

namespace {

void WriteProgramMembers(JsonWriter& w, const TPrograma& p) {
  w.Key("Name");
  w.String(p.Name);
  for (const ProgramField& f : kProgramFields) {
    w.Key(f.Name);
    w.Integer(MemberValue(p, f.Member));
  }
}

void WriteTextMember(JsonWriter& w, std::string_view key, std::string_view text) {
  w.Key(key);
  w.String(text);
}

void WriteDoubleMember(JsonWriter& w, std::string_view key, double value) {
  w.Key(key);
  w.Double(value);
}

void WriteIntegerMember(JsonWriter& w, std::string_view key, std::int64_t value) {
  w.Key(key);
  w.Integer(value);
}

}  // namespace

void WriteProgramJson(JsonWriter& w, const TPrograma& p) {
  w.BeginObject();
  WriteProgramMembers(w, p);
  w.EndObject();
}

Verdict WriteMeasurementJson(JsonWriter& w, const Tmedida& m, const MeasureContext& given) {
  // Scripts read the numbers of the texts the same way on every machine.
  const MeasureContext context{given.Standards, given.Oscillators, given.Limits, '.'};
  w.BeginObject();
  WriteProgramMembers(w, m);
  WriteTextMember(w, "ErrorsNumber", m.ErrorsNumber);
  WriteTextMember(w, "BerAfter", m.BerAfter);
  WriteTextMember(w, "Av", m.Av);
  WriteTextMember(w, "SignalQuality", m.SignalQuality);
  WriteTextMember(w, "Level", m.Level);
  WriteTextMember(w, "Cn", m.Cn);
  WriteTextMember(w, "Mer", m.Mer);
  WriteTextMember(w, "BerBefore", m.BerBefore);
  WriteTextMember(w, "DateTime", m.DateTime);
  WriteTextMember(w, "Temperature", m.Temperature);
  WriteDoubleMember(w, "LevelValue", m.LevelValue());
  WriteDoubleMember(w, "AvValue", m.AvValue());
  WriteDoubleMember(w, "CnValue", m.CnValue());
  WriteDoubleMember(w, "MerValue", m.MerValue());
  WriteIntegerMember(w, "ErrorsValue", m.ErrorsValue());
  // Shown as the names are; the file is opened by its bytes.
  WriteTextMember(w, "PicturePath", DecodeText(m.PicturePath));
  w.Key("PictureReadable");
  w.Bool(PictureReadable(ProbePicture(m.PicturePath)));  // false also for no picture
  const auto& h = m.SpectrumHeader;
  w.Key("SpectrumHeader");
  w.BeginObject();
  WriteIntegerMember(w, "Kind", h.Kind);
  WriteIntegerMember(w, "CentreFrequency", h.CentreFrequency);
  WriteIntegerMember(w, "SpanWidth", h.SpanWidth);
  WriteIntegerMember(w, "Points", h.Points);
  WriteIntegerMember(w, "LevelOffset", h.LevelOffset);
  w.EndObject();
  w.Key("Trace1");
  w.IntegerArray(m.SpectrumData.Trace1, m.SpectrumData.Trace1Size(h));
  w.Key("Trace2");
  w.IntegerArray(m.SpectrumData.Trace2, m.SpectrumData.Trace2Size(h));
  w.Key("VideoHeader");
  w.BeginObject();
  WriteIntegerMember(w, "LineFormat", m.VideoHeader.LineFormat);
  WriteIntegerMember(w, "Samples", m.VideoHeader.Samples);
  w.EndObject();
  w.Key("VideoSamples");
  w.IntegerArray(m.VideoData.Samples, m.VideoData.Size(m.VideoHeader));
  w.Key("HasSpectrum");
  w.Bool(m.HasSpectrum());
  w.Key("HasSyncLine");
  w.Bool(m.HasSyncLine());
  const ValueRows value_rows = MeasureValueRows(m, context);
  w.Key("ValueList");
  w.BeginArray();
  for (const ValueRow& row : value_rows) {
    w.BeginArray();
    w.String(RowLabel(row.Key));
    w.String(row.Value);
    w.EndArray();
  }
  w.EndArray();
  w.Key("ReportLines");
  w.BeginArray();
  for (const std::string& line : BuildMeasureLines(m, context)) w.String(line);
  w.EndArray();
  WriteChartsJson(w, m, context.Oscillators);
  const MeasureJudgement judgement = context.Limits != nullptr ? JudgeMeasurement(m, value_rows, *context.Limits) : MeasureJudgement{};
  w.Key("Verdict");
  WriteVerdictJson(w, judgement);
  w.EndObject();
  return judgement.Result;
}

namespace {

// The measurements' texts, made on worker threads ahead of the writer, which takes them in the
// document's order: the digits of the sample arrays and chart points are most of an export's
// time, and the measurements do not depend on one another. Workers take a batch of
// measurements at a time, so that handing texts over costs little, and at most a window of
// batches waits: memory stays that of a few hundred measurements whatever the card.
class MeasurementTexts {
 public:
  MeasurementTexts(std::vector<const Tmedida*> measurements, std::size_t depth, const MeasureContext& context)
      : measurements_(std::move(measurements)), depth_(depth), context_(context) {
    const std::size_t batches = (measurements_.size() + kBatch - 1) / kBatch;
    // A small card is written at once: threads would cost more than they save.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = batches < 2 ? 0 : std::min({cores - 1, kMaxWorkers, batches});
    slots_.resize(kSlotsPerWorker * std::max<std::size_t>(workers, 1));
    for (std::size_t i = 0; i < workers; ++i) {
      try {
        workers_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;  // fewer threads, or none: the writer makes the rest itself
      }
    }
  }
  ~MeasurementTexts() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    room_.notify_all();
    for (std::thread& t : workers_) t.join();
  }
  MeasurementTexts(const MeasurementTexts&) = delete;
  MeasurementTexts& operator=(const MeasurementTexts&) = delete;

  // Writes the next measurement's text into w; returns its verdict. Rethrows what making it threw.
  Verdict WriteNext(JsonWriter& w) {
    assert(w.Depth() == depth_);
    const std::size_t k = written_++;
    if (workers_.empty()) return WriteMeasurementJson(w, *measurements_[k], context_);
    const std::size_t batch = k / kBatch, i = k % kBatch;
    Slot& slot = slots_[batch % slots_.size()];
    if (i == 0) {
      std::unique_lock lock(mutex_);
      // A batch no worker has taken yet is made here rather than waited for: on a busy machine
      // the workers may get little time, and this thread has it.
      writing_own_batch_ = next_ <= batch;
      if (writing_own_batch_) {
        next_ = batch + 1;
      } else {
        made_.wait(lock, [&] { return slot.ready; });
      }
    }
    const std::size_t batch_end = std::min(measurements_.size(), (batch + 1) * kBatch);
    Verdict verdict;
    if (writing_own_batch_) {
      verdict = WriteMeasurementJson(w, *measurements_[k], context_);
    } else {
      if (slot.error) std::rethrow_exception(slot.error);
      const std::size_t start = i == 0 ? 0 : slot.ends[i - 1];
      w.Fragment(std::string_view(slot.text).substr(start, slot.ends[i] - start));
      verdict = slot.verdicts[i];
    }
    if (k + 1 == batch_end) {  // the batch is written: its slot is free
      {
        const std::lock_guard lock(mutex_);
        slot.ready = false;
        ++taken_;
      }
      room_.notify_one();
    }
    return verdict;
  }

 private:
  static constexpr std::size_t kBatch = 32;
  static constexpr std::size_t kMaxWorkers = 8;
  static constexpr std::size_t kSlotsPerWorker = 3;

  struct Slot {
    std::string text;                  // the batch's texts one after another
    std::vector<std::size_t> ends;     // where each ends in text
    std::vector<Verdict> verdicts;
    std::exception_ptr error;
    bool ready = false;
  };

  void Work() {
    for (;;) {
      std::size_t batch;
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stopping_ || next_ * kBatch >= measurements_.size() || next_ < taken_ + slots_.size(); });
        if (stopping_ || next_ * kBatch >= measurements_.size()) return;
        batch = next_++;
      }
      // Another worker may wait for room now that this one took its batch.
      room_.notify_one();
      Slot& slot = slots_[batch % slots_.size()];
      slot.text.clear();
      slot.ends.clear();
      slot.verdicts.clear();
      slot.error = nullptr;
      try {
        const std::size_t end = std::min(measurements_.size(), (batch + 1) * kBatch);
        for (std::size_t k = batch * kBatch; k < end; ++k) {
          {
            JsonWriter w(slot.text, depth_);
            slot.verdicts.push_back(WriteMeasurementJson(w, *measurements_[k], context_));
          }
          slot.ends.push_back(slot.text.size());
        }
      } catch (...) {
        slot.error = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex_);
        slot.ready = true;
      }
      made_.notify_one();
    }
  }

  const std::vector<const Tmedida*> measurements_;
  const std::size_t depth_;
  const MeasureContext context_;
  std::vector<Slot> slots_;       // batch b in slot b % size
  std::size_t written_ = 0;       // measurements written, by the writer's thread only
  bool writing_own_batch_ = false;  // the batch being written is made by the writer's thread
  std::mutex mutex_;
  std::condition_variable made_;  // a slot became ready
  std::condition_variable room_;  // a slot was freed, or stop
  std::size_t next_ = 0;          // the next batch a worker makes
  std::size_t taken_ = 0;         // batches written
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // last: started once everything above is in place
};

// Where the measurements' objects lie in the document: root, "Groups", group, "Points", point,
// "Measurements".
constexpr std::size_t kMeasurementDepth = 6;

}  // namespace

bool WriteDataloggerJson(std::ostream& out, const Tdatalogger& d, const MeasureContext& context) {
  std::vector<const Tmedida*> measurements;
  for (const auto& g : d.Groups)
    for (const auto& pt : g->Points->Points)
      for (const auto& m : pt->Measurements) measurements.push_back(m.get());
  MeasurementTexts texts(std::move(measurements), kMeasurementDepth, context);

  JsonWriter w(out);
  bool any_fails = false;
  w.BeginObject();
  WriteTextMember(w, "SerialNumber", d.SerialNumber);
  WriteTextMember(w, "Model", d.Model);
  w.Key("Groups");
  w.BeginArray();
  for (const auto& g : d.Groups) {
    w.BeginObject();
    WriteTextMember(w, "Name", g->Name);
    WriteIntegerMember(w, "FmPause", g->FmPause);
    WriteIntegerMember(w, "BandPause", g->BandPause);
    WriteIntegerMember(w, "MeasureType", g->MeasureType);
    WriteIntegerMember(w, "Repetition", g->Repetition);
    WriteIntegerMember(w, "Period", g->Period);
    w.Key("Programs");
    w.BeginArray();
    for (const auto& p : g->Programs->Programs) WriteProgramJson(w, *p);
    w.EndArray();
    w.Key("Points");
    w.BeginArray();
    for (const auto& pt : g->Points->Points) {
      w.BeginObject();
      WriteTextMember(w, "Name", pt->Name);
      w.Key("Measurements");
      w.BeginArray();
      for (std::size_t i = 0; i < pt->Measurements.size(); ++i) any_fails = texts.WriteNext(w) == Verdict::Fail || any_fails;
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  w.Fragment("\n");
  w.Flush();
  return any_fails;
}

std::string DumpJson(const ordered_json& j) {
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kyp
