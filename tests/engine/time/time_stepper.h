// Drives the engine's time passes in the frame order, on the fixed clock, without a window or a
// scene: fixed steps (and the routines waiting for them), Update (a hook), routines due, the tween
// pass, end-of-frame routines.
#pragma once

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/time/fixed_clock.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"

namespace engine::testing {

class TimeStepper {
 public:
  explicit TimeStepper(float step = FixedClock::DEFAULT_STEP) : clock(step) {}

  void Frame() {
    clock.BeginFrame();
    while (clock.NextFixedStep()) RoutineScheduler::Main().ResumeFixedStep();
    if (update) update();
    RoutineScheduler::Main().ResumeFrame();
    TweenManager::Main().Update(Time::deltaTime, Time::unscaledDeltaTime);
    RoutineScheduler::Main().ResumeEndOfFrame();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // As many frames as fit in `seconds` of the clock's step.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / clock.step()))); }

  FixedClock clock;
  std::function<void()> update;  // stands in for the components' Update
};

// Every test starts from a fresh clock and empty schedulers.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TweenManager::Main().Clear();
    RoutineScheduler::Main().Clear();
    Time::Reset();
  }
  // Seconds since `t0`, on the game clock.
  static double Since(double t0) { return Time::time - t0; }

  TimeStepper step;
};

}  // namespace engine::testing
