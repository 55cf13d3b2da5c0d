// StepPacer: how many fixed steps a window run owes at a moment of the machine's clock. Every step
// is owed once, from the moment the run started: none is dropped when a frame or a stall runs
// late, and none is repeated, so the run goes through the same frames a headless one does.
#pragma once

#include <cmath>

namespace app {

class StepPacer {
 public:
  StepPacer(double step, double start) : step_(step), start_(start) {}

  // The steps due by `now` and not run yet.
  long long Owed(double now) const {
    const long long due = (long long)std::floor((now - start_) / step_) + 1;
    return due > run_ ? due - run_ : 0;
  }
  void Ran(long long steps) { run_ += steps; }
  // When the next step falls due.
  double NextDue() const { return start_ + double(run_) * step_; }
  long long run() const { return run_; }

 private:
  double step_;
  double start_;
  long long run_ = 0;  // counted, not summed: a long run's schedule does not drift
};

}  // namespace app
