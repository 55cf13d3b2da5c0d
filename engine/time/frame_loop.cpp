/*
 * Drives one frame through input, game code, tweens, sound, drawing and clean-up, and repeats it
 * to cover a span of time. The clock moves first, so later stages read this frame's time.
 */
#include "engine/time/frame_loop.h"

#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"

namespace engine {

void FrameLoop::Step(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  Time::BeginFrame(float(unscaledDt));

  Input::BeginFrame();
  if (hooks_.input) hooks_.input();

  RoutineScheduler& routines = RoutineScheduler::Main();
  while (Time::NextFixedStep()) {
    if (Scene* scene = Scene::Active()) scene->FixedUpdate();
    routines.ResumeFixedStep();
  }

  if (Scene* scene = Scene::Active()) scene->Update();
  routines.ResumeFrame();
  TweenManager::Main().Update(Time::deltaTime, Time::unscaledDeltaTime);
  if (hooks_.audio) hooks_.audio(Time::unscaledDeltaTime);
  if (hooks_.render) hooks_.render();
  routines.ResumeEndOfFrame();
  if (Scene* scene = Scene::Active()) scene->FlushDestroyed();
  if (hooks_.sceneLoad) hooks_.sceneLoad();
}

void FrameLoop::Advance(double seconds, double step) {
  double target = Time::unscaledTime + seconds;
  // Half a step of slack absorbs rounding: 0.1 s at 1/60 stops after six frames, even if their sum
  // falls just short of 0.1.
  do {
    Step(step);
  } while (Time::unscaledTime + step * 0.5 < target);
}

}  // namespace engine
