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

  // One frame of `step` real seconds (scaled by Time::timeScale for game time). A paused app passes
  // paused = true: nothing advances but the frame count, so real-time waits and tweens do not count
  // the pause.
  void BeginFrame(bool paused = false) {
    ++Time::frameCount;
    float real = paused ? 0.0f : step_;
    Time::unscaledDeltaTime = real;
    Time::deltaTime = real * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += real;
    Time::realtimeSinceStartup += real;
  }

  // True while a fixed step is due in this frame; each call that returns true advances fixedTime.
  bool NextFixedStep() {
    if (Time::fixedTime + Time::fixedDeltaTime > Time::time + EPSILON) return false;
    Time::fixedTime += Time::fixedDeltaTime;
    return true;
  }

 private:
  static constexpr double EPSILON = 1e-6;
  float step_;
};

}  // namespace engine
