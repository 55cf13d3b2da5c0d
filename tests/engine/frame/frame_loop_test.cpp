// The frame order, seen from a component: input, fixed steps, Update, routines, tweens, render,
// end-of-frame routines, destroys, scene load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/time/frame_loop.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/time/tween_manager.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Recorder : public Component {
 public:
  int fixedSteps = 0;
  Routine Waits() {
    co_await NextFrame();
    journal.push_back("routine");
    co_await EndOfFrame();
    journal.push_back("end-of-frame");
  }
  // Has no end of its own, so it runs until something outside stops it.
  Routine Forever() {
    for (;;) {
      co_await Wait(0.1f);
      journal.push_back("tick");
    }
  }

 protected:
  void Start() override { journal.push_back("start"); }
  void Update() override { journal.push_back("update"); }
  void FixedUpdate() override { ++fixedSteps; }
  void OnDestroy() override { journal.push_back("destroy"); }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    Time::Reset();
    TweenManager::Main().KillAll();
    RoutineScheduler::Main().Clear();
    Scene::SetActive(&scene);
    // The hooks write to the same journal as the components, which puts both in one sequence. The
    // audio hook stays null, and Step has to run without it.
    loop.SetHooks({.input = [] { journal.push_back("input"); },
                   .render = [] { journal.push_back("render"); },
                   .audio = nullptr,
                   .sceneLoad = [] { journal.push_back("load"); }});
  }
  void TearDown() override {
    // The scene is a member and outlives this call only briefly, so the global pointer to it is
    // dropped first.
    Scene::SetActive(nullptr);
    RoutineScheduler::Main().Clear();
    TweenManager::Main().KillAll();
  }
  Scene scene;
  FrameLoop loop;
};

TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
  auto* r = scene.CreateObject("R")->AddComponent<Recorder>();
  auto* doomed = scene.CreateObject("Doomed")->AddComponent<Recorder>();
  // Gets both Start calls out of the way, so the journal compared below holds one ordinary frame.
  loop.Step(1.0 / 60);
  journal.clear();
  scene.Destroy(doomed->gameObject());  // hidden at once, freed at the end of the frame
  r->StartCoroutine(r->Waits());
  // Even a zero delay waits for the tween phase instead of running here.
  Tween::DelayedCall(0, [] { journal.push_back("tween"); });
  loop.Step(1.0 / 60);
  // There is one "update", not two: the doomed object gets no further Update, though its OnDestroy
  // comes only after rendering.
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "update", "routine", "tween", "render", "end-of-frame",
                                               "destroy", "load"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowGameTimeAndTimeScale) {
  auto* r = scene.CreateObject("R")->AddComponent<Recorder>();
  loop.Step(0);  // Start
  for (int i = 0; i < 60; ++i) loop.Step(1.0 / 60);
  // Sixty frames of 1/60 s make one second of game time, and 50 steps in it mean a fixed step of
  // 0.02 s.
  EXPECT_EQ(r->fixedSteps, 50);
  Time::timeScale = 0.5f;
  for (int i = 0; i < 60; ++i) loop.Step(1.0 / 60);
  // At half speed the next real second adds 0.5 s of game time, so 25 steps: 50 + 25 = 75.
  EXPECT_EQ(r->fixedSteps, 75);
  EXPECT_NEAR(Time::time, 1.5, 1e-4);
  EXPECT_NEAR(Time::realtimeSinceStartup, 2.0, 1e-4);
  // The first Step(0) counts as a frame too: 1 + 60 + 60.
  EXPECT_EQ(Time::frameCount, 121);
}

TEST_F(FrameLoopTest, HidingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  auto* r = scene.CreateObject("R")->AddComponent<Recorder>();
  r->StartCoroutine(r->Forever());
  loop.Advance(0.25);
  r->SetEnabled(false);
  loop.Advance(0.1);
  auto ticks = [] { return std::count(journal.begin(), journal.end(), "tick"); };
  // Ticks fall due roughly every 0.1 s: two within the first 0.25 s, the third after the component
  // was disabled.
  EXPECT_EQ(ticks(), 3);
  r->gameObject()->SetActive(false);
  loop.Advance(0.5);
  EXPECT_EQ(ticks(), 3);
  EXPECT_EQ(RoutineScheduler::Main().Count(), 0u);
}

TEST_F(FrameLoopTest, InputHookSeesKeysOfThisFrameOnly) {
  bool seen = false;
  loop.SetHooks({.input = [] { Input::Press(Key::Escape); }});
  loop.Step(1.0 / 60);
  seen = Input::GetKeyDown(Key::Escape);
  EXPECT_TRUE(seen);
  // Without the hook nothing presses or releases Escape, so the key stays held but no longer
  // counts as newly pressed.
  loop.SetHooks({});
  loop.Step(1.0 / 60);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  // Input is global, and the held key would carry over into later tests.
  Input::Reset();
}

}  // namespace
}  // namespace engine
