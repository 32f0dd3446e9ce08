#pragma once
// Rows made ahead: a connection whose rows depend on nothing but their index (decoding a
// picture, building two charts) has them written on worker threads while the engine paints
// the pages in order on its own. At most a window of rows waits ready or in the making, so a
// report of any length holds no more than that.
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "report/data_connection.h"

namespace kyp::report {

// What a connection offers to have its rows written out of order.
class IndexedRows {
 public:
  virtual ~IndexedRows() = default;
  // The rows still to be read are [NextIndex(), RowCount()).
  virtual int NextIndex() const = 0;
  virtual int RowCount() const = 0;
  // Writes row index as GetRow would at that cursor; called from several threads at once.
  virtual void WriteRow(int index, RowWriter& row) const = 0;
  // Moves the cursor past a row taken through WriteRow, as GetRow would.
  virtual void SkipRow() = 0;
};

// The worker threads a report uses: one core is left to the painting.
int DefaultRowWorkers();

// Hands out a connection's rows in order. A connection that is also IndexedRows, with workers
// > 0, has its rows written by that many threads, at most window of them ahead of the one
// taken last; any other is read row by row as ReadRow does. The columns must outlive the rows.
class RowPipeline {
 public:
  RowPipeline(DataConnection& connection, const std::vector<ColumnDef>& columns, int workers, int window);
  // Stops the workers; rows not taken are dropped.
  ~RowPipeline();
  RowPipeline(const RowPipeline&) = delete;
  RowPipeline& operator=(const RowPipeline&) = delete;

  bool Done();
  // The next row; what a worker threw writing it is thrown here.
  Row Next();

 private:
  struct Slot {
    std::vector<Value> values;
    std::exception_ptr error;
    bool ready = false;
  };
  void Work();

  DataConnection& connection_;
  const std::vector<ColumnDef>& columns_;
  IndexedRows* indexed_ = nullptr;  // none: read in order
  int end_ = 0;
  int taken_ = 0;    // the next row to hand out
  int claimed_ = 0;  // the next row a worker takes up
  std::vector<Slot> slots_;  // row i waits in slot i % window
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable room_;
  std::vector<std::thread> threads_;
};

}  // namespace kyp::report
