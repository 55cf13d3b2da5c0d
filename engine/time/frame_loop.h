// FrameLoop: the one written-down order of a frame.
//
//   1. platform events and pointer dispatch      (input hook)
//   2. fixed steps of 0.02 s game time: FixedUpdate, then routines waiting for a fixed step
//   3. Update of the components (Start first for what was enabled since the last frame)
//   4. routines due (next frame, seconds, predicates)
//   5. the tween pass
//   6. render                                    (render hook: layout, draw list, present)
//   7. end-of-frame routines
//   8. deferred destroys
//   9. a pending scene load                       (scene-load hook)
//
// The loop is given each frame's step: a window run passes the measured time, headless runs and
// tests a fixed step, so every timeline is exact and every run repeatable.
#pragma once

#include <functional>

namespace engine {

class FrameLoop {
 public:
  // Every hook may be left out; the empty initialisers say so to designated initialisers that
  // name only the hooks a caller needs (`{.audio = ...}`).
  struct Hooks {
    std::function<void()> input{};
    std::function<void()> render{};
    std::function<void(float unscaledDt)> audio{};  // advances sounds (the silent mixer counts time)
    std::function<void()> sceneLoad{};
  };

  // Two constructors, not a default argument: a default argument of a nested type with member
  // initialisers is refused before the enclosing class is complete.
  FrameLoop() = default;
  explicit FrameLoop(Hooks hooks) : hooks_(std::move(hooks)) {}
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // Runs one frame that advances real time by `unscaledDt` seconds.
  void Step(double unscaledDt);
  // Runs whole frames of `step` seconds until `seconds` have passed (at least one frame).
  void Advance(double seconds, double step = 1.0 / 60);

 private:
  Hooks hooks_;
};

}  // namespace engine
