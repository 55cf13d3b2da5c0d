// Time: the clock the frame loop advances. Logic reads these values; only the frame loop (and tests
// stepping it) writes them, so every timeline is driven by the step it is given, never by a wall
// clock read inside logic.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  static constexpr float FIXED_STEP = 0.02f;

  static inline float deltaTime = 0;  // scaled by timeScale
  static inline float unscaledDeltaTime = 0;
  static inline double time = 0;  // game time since the loop started (scaled)
  static inline double unscaledTime = 0;
  static inline double realtimeSinceStartup = 0;  // unscaled; time while the app is paused is not counted
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = FIXED_STEP;
  static inline double fixedTime = 0;
  static inline int64_t frameCount = 0;

  // Starts a frame that advances real time by `unscaledDt` (0 while the app is paused, so real-time
  // waits and tweens do not count the pause). The frame count moves first: routines and tweens tell
  // "the frame a wait or a tween began in" from "a later frame" by it.
  static void BeginFrame(float unscaledDt) {
    ++frameCount;
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDt;
    realtimeSinceStartup += unscaledDt;
  }

  // True while a fixed step is due in this frame; each call that returns true advances fixedTime.
  // The tiny tolerance keeps float steps summed over a long run from dropping a step.
  static bool NextFixedStep() {
    if (fixedTime + fixedDeltaTime > time + 1e-6) return false;
    fixedTime += fixedDeltaTime;
    return true;
  }

  // Back to the state of a fresh process (tests).
  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
    timeScale = 1;
    fixedDeltaTime = FIXED_STEP;
    frameCount = 0;
  }
};

}  // namespace engine
