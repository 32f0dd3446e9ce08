#pragma once
// When a progress bar is worth moving: at each hundredth of the way, so that an import of any
// size moves its bar at most 100 times.
namespace kyp {

class ProgressSteps {
 public:
  static constexpr int kMoves = 100;

  // A new run of total steps; 0 or less: no steps are counted on.
  void Begin(int total);
  // One step done; true when the bar is to move, to Done(). The last step always moves it;
  // steps past the total never do.
  bool Step();
  int Done() const { return done_; }
  int Total() const { return total_; }

 private:
  int total_ = 0;
  int done_ = 0;
  int shown_ = 0;  // the hundredths the bar shows
};

}  // namespace kyp
