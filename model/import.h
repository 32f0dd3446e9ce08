#pragma once
// The import of a datalogger folder, the one every front end runs: scan, prune, count, load.
#include <string>
#include <vector>

#include "files/errors.h"

namespace kyp {

class Tdatalogger;

// Where the import reports its progress (the main window's progress bar). Begin and Step may
// throw to stop the import (a cancel): anything but a KypError unwinds through the load, and
// the datalogger is then left with what was loaded so far.
class TProgressSink {
 public:
  virtual ~TProgressSink() = default;
  // Before the load: the number of steps to come (0 for an empty tree).
  virtual void Begin(int total) = 0;
  // One entry of the tree loaded.
  virtual void Step() = 0;
};

// A file or folder that the import left out, and why.
struct TImportProblem {
  enum class Kind {
    DamagedFile,   // a value out of range, or a file that cannot be read: its object is left out
    SkippedGroup,  // a group folder whose name the model refuses, left out with all it holds
  };
  Kind What = Kind::DamagedFile;
  std::string Path;     // the entry left out, as on disk
  std::string Message;  // one line naming it, as the error box would show it
};
using TImportProblems = std::vector<TImportProblem>;

// True when a file was damaged (not only group folders skipped).
bool AnyDamagedFile(const TImportProblems& problems);

// What a load hands down the tree: where it steps, and where it notes what it leaves out.
class TLoadRun {
 public:
  explicit TLoadRun(TProgressSink* progress) : progress_(progress) {}

  void Step() {
    if (progress_ != nullptr) progress_->Step();
  }
  // Runs read, the load of the file at path. A damaged file (RangeError, IoError) is noted and
  // false returned, so that the caller leaves the file's object out; anything else goes on up.
  template <class Read>
  bool ReadFile(const std::string& path, Read&& read) {
    try {
      read();
      return true;
    } catch (const KypError& e) {
      Problems.push_back({TImportProblem::Kind::DamagedFile, path, e.what()});
      return false;
    }
  }

  TImportProblems Problems;

 private:
  TProgressSink* progress_;
};

// Loads the datalogger in or at folder into datalogger, replacing its groups. Throws IoError
// "Cannot read FOLDER: REASON" when folder is not a folder that can be listed. A damaged file
// or a refused group folder is left out and named in the result, in load order; everything
// else loads. A folder that holds no datalogger gives no groups.
TImportProblems ImportFolder(Tdatalogger& datalogger, const std::string& folder, TProgressSink* progress = nullptr);

}  // namespace kyp
