#pragma once
// An import run off the window's thread: ImportFolder into a datalogger of its own, so that the
// one shown stays untouched until the caller takes the new one. Progress and the outcome come
// back on the thread that started the import, through its event loop.
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "model/import.h"
#include "model/tipos.h"

namespace kyp {

// How one import ended.
struct ImportOutcome {
  std::unique_ptr<Tdatalogger> Datalogger;  // the card loaded; none when the import failed
  TImportProblems Problems;                 // what it left out
  std::exception_ptr Error;                 // what stopped it; none when it loaded
};

class TImportWorker : public QObject {
 public:
  // The bar's new position and maximum; total is 0 for a tree without entries.
  using Progress = std::function<void(int done, int total)>;
  using Done = std::function<void(ImportOutcome outcome)>;
  // More work on the card loaded, on the import's thread before done (judging it, say).
  using AfterLoad = std::function<void(const Tdatalogger& loaded)>;

  explicit TImportWorker(QObject* parent = nullptr);
  // Cancels an import still running and waits for the threads.
  ~TImportWorker() override;
  TImportWorker(const TImportWorker&) = delete;
  TImportWorker& operator=(const TImportWorker&) = delete;

  // Imports folder into into, a datalogger nobody else uses, then runs after_load (if any) on
  // it. progress is called once with the total and then at most 100 times; done once at the
  // end, unless cancelled first. A running import is cancelled first.
  void Start(std::string folder, std::unique_ptr<Tdatalogger> into, Progress progress, Done done,
             AfterLoad after_load = {});
  // Nothing more of the running import is reported, and its thread stops at its next step.
  void Cancel();
  // From Start until done has been called or the import cancelled.
  bool Running() const { return running_; }
  // Runs work on a thread of its own, in the order handed over, so that the window need not
  // wait for it: freeing a season's card, writing a settings file on a busy disk. Everything
  // handed over is done before the worker goes.
  void RunAside(std::function<void()> work);
  // Frees a datalogger aside.
  void Dispose(std::unique_ptr<Tdatalogger> old);

 private:
  void JoinImport();
  void RunAsideWork();

  std::thread thread_;
  std::thread aside_;
  std::mutex aside_mutex_;
  std::condition_variable aside_wake_;
  std::deque<std::function<void()>> aside_work_;
  bool aside_stop_ = false;
  std::shared_ptr<std::atomic<bool>> cancelled_;  // the running import's flag, shared with its thread
  int job_ = 0;  // outcomes and progress of earlier jobs are dropped
  bool running_ = false;
};

}  // namespace kyp
