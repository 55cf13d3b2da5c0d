// FixedClock: advances Time by an exact step per frame, for headless runs and tests, so that every
// timeline lands on the same frame run after run.
//
//   clock.BeginFrame();
//   while (clock.NextFixedStep()) { /* FixedUpdate, routines waiting for a fixed step */ }
//   /* Update, routines due, tweens, render, end-of-frame routines, deferred destroys */
#pragma once

#include "engine/time/time.h"

namespace engine {

class FixedClock {
 public:
  static constexpr float DEFAULT_STEP = 1.0f / 60.0f;

  explicit FixedClock(float step = DEFAULT_STEP) : step_(step) {}

  float step() const { return step_; }
  void SetStep(float step) { step_ = step; }

  // One frame of `step` real seconds (scaled by Time::timeScale for game time); a paused app
  // advances only the frame count.
  void BeginFrame(bool paused = false) { Time::BeginFrame(paused ? 0.0f : step_); }
  bool NextFixedStep() { return Time::NextFixedStep(); }

 private:
  float step_;
};

}  // namespace engine
