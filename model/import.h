#pragma once
// The import of a datalogger folder, the one every front end runs: scan, prune, count, load.
#include <string>

namespace kyp {

class Tdatalogger;

// Where the import reports its progress (the main window's progress bar).
class TProgressSink {
 public:
  virtual ~TProgressSink() = default;
  // Before the load: the number of steps to come (0 for an empty tree).
  virtual void Begin(int total) = 0;
  // One entry of the tree loaded.
  virtual void Step() = 0;
};

// Loads the datalogger in or at folder into datalogger, replacing its groups. Throws IoError
// "Cannot read FOLDER: REASON" when folder is not a folder that can be listed; RangeError or
// IoError from a damaged file, keeping what was loaded before it. A folder that holds no
// datalogger gives no groups.
void ImportFolder(Tdatalogger& datalogger, const std::string& folder, TProgressSink* progress = nullptr);

}  // namespace kyp
