#include "engine/time/frame_loop.h"

#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"

namespace engine {

namespace {
// Fixed steps are due when the game clock has passed them; the epsilon keeps 50 steps a second of
// float sums from dropping one.
constexpr double FIXED_EPSILON = 1e-6;
}  // namespace

void FrameLoop::Step(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  ++Time::frameCount;
  Time::unscaledDeltaTime = float(unscaledDt);
  Time::deltaTime = float(unscaledDt * Time::timeScale);
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaledDt;
  Time::realtimeSinceStartup += unscaledDt;

  Input::BeginFrame();
  if (hooks_.input) hooks_.input();

  RoutineScheduler& routines = RoutineScheduler::Main();
  while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + FIXED_EPSILON) {
    Time::fixedTime += Time::fixedDeltaTime;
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
  do {
    Step(step);
  } while (Time::unscaledTime + step * 0.5 < target);
}

}  // namespace engine
