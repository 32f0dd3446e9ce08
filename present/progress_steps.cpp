#include "present/progress_steps.h"

namespace kyp {

void ProgressSteps::Begin(int total) {
  total_ = total > 0 ? total : 0;
  done_ = 0;
  shown_ = 0;
}

bool ProgressSteps::Step() {
  if (done_ >= total_) return false;
  ++done_;
  const int hundredths = static_cast<int>(static_cast<long long>(done_) * kMoves / total_);
  if (hundredths == shown_) return false;
  shown_ = hundredths;
  return true;
}

}  // namespace kyp
