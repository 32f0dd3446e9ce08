#include "ui/import_worker.h"

#include <utility>

#include "present/progress_steps.h"

namespace kyp {
namespace {

// Unwinds a cancelled load. No KypError, so that nothing on the way takes it for a damaged file.
struct ImportCancelled {};

// Counts the load's steps on the import's thread and passes on only those that move the bar.
class ThreadSink : public TProgressSink {
 public:
  using Report = std::function<void(int done, int total)>;
  ThreadSink(const std::atomic<bool>& cancelled, Report report) : cancelled_(cancelled), report_(std::move(report)) {}

  void Begin(int total) override {
    StopWhenCancelled();
    steps_.Begin(total);
    report_(0, steps_.Total());
  }
  void Step() override {
    StopWhenCancelled();
    if (steps_.Step()) report_(steps_.Done(), steps_.Total());
  }

 private:
  void StopWhenCancelled() const {
    if (cancelled_.load(std::memory_order_relaxed)) throw ImportCancelled{};
  }

  const std::atomic<bool>& cancelled_;
  Report report_;
  ProgressSteps steps_;
};

}  // namespace

TImportWorker::TImportWorker(QObject* parent) : QObject(parent) {}

TImportWorker::~TImportWorker() {
  Cancel();
  JoinImport();
  {
    const std::lock_guard lock(aside_mutex_);
    aside_stop_ = true;
  }
  aside_wake_.notify_one();
  if (aside_.joinable()) aside_.join();
}

void TImportWorker::Start(std::string folder, std::unique_ptr<Tdatalogger> into, Progress progress, Done done,
                          AfterLoad after_load) {
  Cancel();
  JoinImport();
  const int job = ++job_;
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  cancelled_ = cancelled;
  running_ = true;
  // Runs call on this object's thread, unless the job was cancelled or replaced by then.
  auto post = [this, job](std::function<void()> call) {
    QMetaObject::invokeMethod(
        this, [this, job, call = std::move(call)] {
          if (job == job_) call();
        },
        Qt::QueuedConnection);
  };
  thread_ = std::thread([this, job, post, cancelled, folder = std::move(folder), into = std::move(into),
                         progress = std::move(progress), done = std::move(done),
                         after_load = std::move(after_load)]() mutable {
    ThreadSink sink(*cancelled, [&post, &progress](int d, int t) { post([progress, d, t] { progress(d, t); }); });
    auto outcome = std::make_shared<ImportOutcome>();
    try {
      outcome->Problems = ImportFolder(*into, folder, &sink);
      if (after_load && !cancelled->load()) after_load(*into);
      outcome->Datalogger = std::move(into);
    } catch (const ImportCancelled&) {
      return;  // the part loaded is freed here, off the window's thread
    } catch (...) {
      outcome->Error = std::current_exception();
    }
    if (cancelled->load()) return;
    QMetaObject::invokeMethod(
        this,
        [this, job, outcome, done = std::move(done)] {
          if (job != job_) {  // cancelled after the import had ended
            Dispose(std::move(outcome->Datalogger));
            return;
          }
          running_ = false;
          JoinImport();
          done(std::move(*outcome));
        },
        Qt::QueuedConnection);
  });
}

void TImportWorker::Cancel() {
  if (cancelled_) cancelled_->store(true);
  ++job_;
  running_ = false;
}

void TImportWorker::RunAside(std::function<void()> work) {
  {
    const std::lock_guard lock(aside_mutex_);
    aside_work_.push_back(std::move(work));
  }
  if (!aside_.joinable()) aside_ = std::thread([this] { RunAsideWork(); });
  aside_wake_.notify_one();
}

void TImportWorker::RunAsideWork() {
  std::unique_lock lock(aside_mutex_);
  for (;;) {
    aside_wake_.wait(lock, [this] { return aside_stop_ || !aside_work_.empty(); });
    if (aside_work_.empty()) return;  // stopping, and nothing left to do
    std::function<void()> work = std::move(aside_work_.front());
    aside_work_.pop_front();
    lock.unlock();
    work();
    work = nullptr;  // what it holds is freed here too
    lock.lock();
  }
}

void TImportWorker::Dispose(std::unique_ptr<Tdatalogger> old) {
  if (!old) return;
  RunAside([old = std::shared_ptr<Tdatalogger>(std::move(old))]() mutable { old.reset(); });
}

void TImportWorker::JoinImport() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kyp
