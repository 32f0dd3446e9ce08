#include "report/row_pipeline.h"

#include <algorithm>
#include <utility>

namespace kyp::report {

int DefaultRowWorkers() {
  // Three keep ahead of the painting thread with 640 x 480 pictures; more only add memory.
  constexpr int kMostWorkers = 3;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostWorkers);
}

RowPipeline::RowPipeline(DataConnection& connection, const std::vector<ColumnDef>& columns, int workers, int window)
    : connection_(connection), columns_(columns) {
  auto* indexed = dynamic_cast<IndexedRows*>(&connection);
  if (indexed == nullptr || workers <= 0 || window <= 0 || indexed->NextIndex() < 0) return;
  indexed_ = indexed;
  taken_ = claimed_ = indexed->NextIndex();
  end_ = std::max(taken_, indexed->RowCount());
  slots_.resize(static_cast<std::size_t>(window));
  workers = std::min(workers, end_ - taken_);
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

RowPipeline::~RowPipeline() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  room_.notify_all();
  for (std::thread& t : threads_) t.join();
}

bool RowPipeline::Done() { return indexed_ != nullptr ? taken_ >= end_ : connection_.Eof(); }

Row RowPipeline::Next() {
  if (indexed_ == nullptr) return ReadRow(connection_, columns_);
  if (taken_ >= end_) {  // past the end: nothing, as the connection writes
    RowWriter none;
    connection_.GetRow(none);
    return Row(&columns_, none.Take());
  }
  std::vector<Value> values;
  std::exception_ptr error;
  {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[static_cast<std::size_t>(taken_) % slots_.size()];
    ready_.wait(lock, [&] { return slot.ready; });
    values = std::move(slot.values);
    error = std::exchange(slot.error, nullptr);
    slot = Slot();
    ++taken_;
    // Under the lock: no worker sees the room before the cursor has moved.
    indexed_->SkipRow();
  }
  room_.notify_all();
  if (error) std::rethrow_exception(error);
  return Row(&columns_, std::move(values));
}

void RowPipeline::Work() {
  const int window = static_cast<int>(slots_.size());
  std::unique_lock lock(mutex_);
  for (;;) {
    room_.wait(lock, [&] { return stop_ || claimed_ >= end_ || claimed_ < taken_ + window; });
    if (stop_ || claimed_ >= end_) return;
    const int index = claimed_++;
    lock.unlock();
    RowWriter row;
    std::exception_ptr error;
    try {
      indexed_->WriteRow(index, row);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    Slot& slot = slots_[static_cast<std::size_t>(index) % slots_.size()];
    slot.values = row.Take();
    slot.error = error;
    slot.ready = true;
    ready_.notify_all();
  }
}

}  // namespace kyp::report
