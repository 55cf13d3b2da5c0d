// Routines on the fixed clock (1/60 s, fixed step 0.02 s): when each wait resumes, ownership and
// stopping, nesting.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "tests/engine/time/time_stepper.h"

namespace engine::testing {
namespace {

// Counts destructions: a local of a routine frame that must be freed when the routine is stopped.
struct Guard {
  int* count;
  ~Guard() { ++*count; }
};

// Note fills log and frames together, so entry i of one belongs to entry i of the other. Being an
// Object, an actor has a handle and can own routines. The member routines reach it through this,
// so they must not be resumed once it is gone.
struct Actor : Object {
  std::vector<std::string> log;
  std::vector<int64_t> frames;

  void Note(const std::string& what) {
    log.push_back(what);
    frames.push_back(Time::frameCount);
  }

  Routine WaitSeconds(float s) {
    Note("begin");
    co_await Wait(s);
    Note("waited");
  }
  Routine Loop(routine_detail::WaitKind kind, int times) {
    for (int i = 0; i < times; ++i) {
      switch (kind) {
        case routine_detail::WaitKind::NextFrame: co_await NextFrame(); break;
        case routine_detail::WaitKind::EndOfFrame: co_await EndOfFrame(); break;
        case routine_detail::WaitKind::FixedStep: co_await FixedStep(); break;
        default: break;
      }
      Note("tick");
    }
  }
  // Parent and Child each hold a Guard, so a chain that is waiting in Child adds 2 to the counter
  // when it is freed.
  Routine Child(int* freed) {
    Guard g{freed};
    Note("child begin");
    co_await Wait(0.5f);
    Note("child end");
  }
  Routine Parent(int* freed) {
    Guard g{freed};
    Note("parent begin");
    co_await Child(freed);
    Note("parent after child");
    co_await Wait(0.25f);
    Note("parent end");
  }
  // Waits one frame first, so the exception comes out of a scheduler pass and not out of Start.
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken animation data");
  }
};

using Routines = TimeTest;
RoutineScheduler& S() { return RoutineScheduler::Main(); }

TEST_F(Routines, StartRunsUntilTheFirstWaitAndWaitResumesInTheFrameThatReachesIt) {
  Actor a;
  S().Start(a.handle(), a.WaitSeconds(0.6f));
  EXPECT_EQ(a.log, (std::vector<std::string>{"begin"}));
  // 0.6 s is 36 frames of 1/60 s: after 35 the routine must still wait, and the next one resumes
  // it.
  step.Frames(35);
  EXPECT_EQ(a.log.size(), 1u);
  step.Frame();
  ASSERT_EQ(a.log.size(), 2u);
  EXPECT_NEAR(Time::time, 0.6, 1e-6);  // 36 steps of 1/60 as floats sum to slightly off 0.6
  EXPECT_EQ(S().Count(), 0u);
}

TEST_F(Routines, AWaitStartedMidFrameCountsFromThatFrame) {
  Actor a;
  step.update = [&] {
    if (Time::frameCount == 10) S().Start(a.handle(), a.WaitSeconds(0.5f));
  };
  step.Seconds(2);
  ASSERT_EQ(a.frames.size(), 2u);
  // Started in frame 10, it resumes in frame 40: 0.5 s is 30 frames, counted from the start of the
  // wait.
  EXPECT_EQ(a.frames[1] - a.frames[0], 30);
}

TEST_F(Routines, WaitZeroResumesNextFrameAndGameWaitsFollowTheTimeScale) {
  Actor a, b, c;
  Time::timeScale = 0.5f;
  S().Start(a.handle(), a.WaitSeconds(0));
  S().Start(b.handle(), a.WaitSeconds(0.5f));
  // The actor is passed as a parameter and not captured, because the lambda object is gone after
  // this statement while the routine goes on. Parameters are kept in the coroutine frame, captures
  // are not.
  S().Start(c.handle(), [](Actor& self) -> Routine {
    co_await WaitRealtime(0.5f);
    self.Note("real");
  }(c));
  step.Frame();
  EXPECT_EQ(a.frames.back(), 1);
  step.Seconds(2);
  EXPECT_EQ(c.frames.back(), 30);
  EXPECT_EQ(a.frames.back(), 60);  // b's routine notes on a; 0.5 s of game time = 1 s real
}

TEST_F(Routines, EachKindOfWaitResumesInItsPassOfTheFrame) {
  Actor next, end, fixed;
  std::vector<std::string> order;
  // Started in Update: NextFrame waits for the next frame; EndOfFrame resumes in this one.
  step.update = [&] {
    order.push_back("update");
    if (Time::frameCount == 1) {
      S().Start(next.handle(), next.Loop(routine_detail::WaitKind::NextFrame, 2));
      S().Start(end.handle(), end.Loop(routine_detail::WaitKind::EndOfFrame, 2));
      S().Start(fixed.handle(), fixed.Loop(routine_detail::WaitKind::FixedStep, 3));
    }
  };
  step.Frames(4);
  EXPECT_EQ(next.frames, (std::vector<int64_t>{2, 3}));
  EXPECT_EQ(end.frames, (std::vector<int64_t>{1, 2}));
  // Fixed steps of 0.02 s fall in frames 2 (t = 0.033), 3 (0.05) and 4 (0.067); frame 1 (0.0167)
  // has none.
  EXPECT_EQ(fixed.frames, (std::vector<int64_t>{2, 3, 4}));
}

TEST_F(Routines, ARoutineStartedDuringAPassFirstResumesOnTheNextPass) {
  Actor a, b;
  S().Start(a.handle(), [](Actor& self, Actor& other) -> Routine {
    co_await EndOfFrame();
    // Starts the other routine while the end-of-frame pass is running. It must not join that pass,
    // or routines that keep starting others could hold one frame open without end.
    S().Start(other.handle(), other.Loop(routine_detail::WaitKind::EndOfFrame, 1));
    self.Note("started other");
  }(a, b));
  step.Frame();
  EXPECT_EQ(a.frames, (std::vector<int64_t>{1}));
  EXPECT_TRUE(b.frames.empty());
  step.Frame();
  EXPECT_EQ(b.frames, (std::vector<int64_t>{2}));
}

TEST_F(Routines, StopOwnedByAndADeadOwnerStopTheRoutineAndFreeItsFrames) {
  int freed = 0;
  auto a = std::make_unique<Actor>();
  Actor b;
  S().Start(a->handle(), a->Parent(&freed));
  S().Start(b.handle(), b.Parent(&freed));
  EXPECT_EQ(S().Count(), 2u);
  S().StopOwnedBy(b.handle());
  EXPECT_EQ(freed, 2);  // the parent and the nested child it was waiting on
  // The owner dies without a stop call. The next frame has to free its routines without resuming
  // them, since their bodies would use the destroyed actor.
  a.reset();
  step.Frame();
  EXPECT_EQ(freed, 4);
  EXPECT_EQ(S().Count(), 0u);
  EXPECT_EQ(b.log, (std::vector<std::string>{"parent begin", "child begin"}));
}

TEST_F(Routines, ANestedRoutineResumesItsParentInTheFrameItEnds) {
  int freed = 0;
  Actor a;
  S().Start(a.handle(), a.Parent(&freed));
  step.Seconds(1);
  EXPECT_EQ(a.log,
            (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child", "parent end"}));
  // Child waits 0.5 s, which is 30 frames, and the parent goes on in that same frame 30. Its own
  // 0.25 s adds 15 frames, giving 45.
  EXPECT_EQ(a.frames, (std::vector<int64_t>{0, 0, 30, 30, 45}));
  EXPECT_EQ(freed, 2);
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Actor a;
  S().Start(a.handle(), [](Actor& self) -> Routine {
    co_await NextFrame();
    // The routine is executing at this point, and a coroutine frame cannot be destroyed while it
    // runs. The stop therefore takes effect at the next co_await.
    S().StopOwnedBy(self.handle());
    self.Note("still running until the wait");
    co_await NextFrame();
    self.Note("never");
  }(a));
  step.Frames(3);
  EXPECT_EQ(a.log, (std::vector<std::string>{"still running until the wait"}));
  EXPECT_EQ(S().Count(), 0u);
}

TEST_F(Routines, StopByIdAndWaitUntil) {
  Actor a, b;
  bool ready = false;
  RoutineId first = S().Start(a.handle(), a.WaitSeconds(1));
  S().Start(b.handle(), [](Actor& self, bool& flag) -> Routine {
    co_await WaitUntil([&flag] { return flag; });
    self.Note("ready");
  }(b, ready));
  EXPECT_TRUE(S().IsRunning(first));
  S().Stop(first);
  EXPECT_FALSE(S().IsRunning(first));
  step.Frames(3);
  ready = true;
  step.Frames(2);
  // The flag is set after frame 3, so the check in frame 4 is the first to see it.
  EXPECT_EQ(b.frames, (std::vector<int64_t>{4}));
  EXPECT_EQ(a.log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, AnExceptionStopsOnlyThatRoutine) {
  // The log is compared as a whole below, so lines from earlier tests have to go first.
  Log::Clear();
  Actor a, b;
  S().Start(a.handle(), a.Throws());
  S().Start(b.handle(), b.Loop(routine_detail::WaitKind::NextFrame, 2));
  step.Frames(3);
  EXPECT_EQ(b.log.size(), 2u);
  EXPECT_EQ(S().Count(), 0u);
  EXPECT_EQ(Log::Lines(), std::vector<std::string>{"Routine: stopped by an exception: broken animation data"});
}

TEST_F(Routines, ARoutineWaitingOnATweenSeesItsCompletionInTheSameFrame) {
  Actor a;
  float x = 0;
  // Starts at -1, which is no frame number, so a completion that never ran cannot pass for a
  // match.
  int64_t doneFrame = -1;
  Tween t = Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).OnComplete([&] {
    doneFrame = Time::frameCount;
  });
  S().Start(a.handle(), [](Actor& self, Tween tween) -> Routine {
    // The condition is checked in the end-of-frame pass, after the tweens have moved, so the
    // routine sees the tween finish in frame 30 and not one frame later.
    co_await WaitUntilEndOfFrame([tween] { return !tween.IsActive(); });
    self.Note("tween done");
  }(a, t));
  step.Seconds(1);
  ASSERT_EQ(a.frames.size(), 1u);
  EXPECT_EQ(a.frames[0], doneFrame);
  EXPECT_EQ(doneFrame, 30);
}

}  // namespace
}  // namespace engine::testing
