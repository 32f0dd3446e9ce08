#pragma once
// An import run off the window's thread: ImportFolder into a datalogger of its own, so that the
// one shown stays untouched until the caller takes the new one. Progress and the outcome come
// back on the thread that started the import, through its event loop.
#include <QObject>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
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

  explicit TImportWorker(QObject* parent = nullptr);
  // Cancels an import still running and waits for the threads.
  ~TImportWorker() override;
  TImportWorker(const TImportWorker&) = delete;
  TImportWorker& operator=(const TImportWorker&) = delete;

  // Imports folder into into, a datalogger nobody else uses. progress is called once with the
  // total and then at most 100 times; done once at the end, unless cancelled first. A running
  // import is cancelled first.
  void Start(std::string folder, std::unique_ptr<Tdatalogger> into, Progress progress, Done done);
  // Nothing more of the running import is reported, and its thread stops at its next step.
  void Cancel();
  // From Start until done has been called or the import cancelled.
  bool Running() const { return running_; }
  // Frees a datalogger on a thread of its own: a season's card takes a while to free.
  void Dispose(std::unique_ptr<Tdatalogger> old);

 private:
  void JoinImport();

  std::thread thread_;
  std::thread disposer_;
  std::shared_ptr<std::atomic<bool>> cancelled_;  // the running import's flag, shared with its thread
  int job_ = 0;  // outcomes and progress of earlier jobs are dropped
  bool running_ = false;
};

}  // namespace kyp
