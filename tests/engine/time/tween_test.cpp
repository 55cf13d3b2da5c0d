// Single tweens on the fixed clock (1/60 s): start-up, values, loops, callbacks, control, handles.
#include <string>
#include <vector>

#include "engine/time/tween.h"
#include "tests/engine/time/time_stepper.h"

namespace engine::testing {
namespace {

constexpr float DT = FixedClock::DEFAULT_STEP;

// No ease is set, so these tweens use the default, OutQuad, as the first test checks. Tests that
// need straight-line values set Linear themselves. The tween refers to x, which must outlive it.
Tween FloatTo(float& x, float end, float duration) {
  return Tween::To([&x] { return x; }, [&x](float v) { x = v; }, end, duration);
}

using TweenBasics = TimeTest;

TEST_F(TweenBasics, NothingMovesBeforeTheNextFramesPassThenTheFirstValueIsFOfDt) {
  float x = 0;
  int starts = 0;
  FloatTo(x, 10, 1).OnStart([&] { ++starts; });
  // The start value is read when the tween starts, not when it is made.
  x = 2;
  // Calls the manager directly, without starting a new frame, so the tween still counts as made in
  // the current one.
  TweenManager::Main().Update(DT, DT);  // a pass in the frame of creation leaves it alone
  EXPECT_EQ(x, 2);
  EXPECT_EQ(starts, 0);
  step.Frame();
  EXPECT_EQ(starts, 1);
  // The start is 2, the value at start-up, so the distance is 10 - 2 = 8.
  EXPECT_FLOAT_EQ(x, 2 + 8 * Evaluate(Ease::OutQuad, DT));
  // With the frame above this makes 60 frames, the full second.
  step.Frames(59);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(TweenManager::Main().Count(), 0u);  // auto-kill
}

TEST_F(TweenBasics, ZeroLengthTweenJumpsToItsEndOnItsFirstPassWithCallbacksInOrder) {
  float x = 0;
  std::vector<std::string> log;
  // The returned callable keeps a reference to the log and copies the pointer, which is fine for
  // string literals.
  auto note = [&](const char* s) { return [&log, s] { log.push_back(s); }; };
  Tween::To([&] { return x; },
            [&](float v) {
              x = v;
              // The setter logs as well, so the expected order also fixes when the value is
              // written: after start and play, before update.
              log.push_back("set");
            },
            4.0f, 0)
      .OnStart(note("start"))
      .OnPlay(note("play"))
      .OnUpdate(note("update"))
      .OnStepComplete(note("step"))
      .OnComplete(note("complete"))
      .OnKill(note("kill"));
  step.Frame();
  EXPECT_EQ(x, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "set", "update", "step", "complete", "kill"}));
}

TEST_F(TweenBasics, RelativeEndIsAddedToTheStartReadAtStartUp) {
  float x = 3;
  FloatTo(x, 2, 0.5f).SetRelative();
  // Changed after the tween was made: 5 + 2 = 7 shows that the start is read at start-up, where 3
  // + 2 would give 5.
  x = 5;
  step.Seconds(0.5);
  EXPECT_FLOAT_EQ(x, 7);
}

TEST_F(TweenBasics, DelayIsConsumedBeforeStartAndOnlyForTheFirstLoop) {
  float x = 0;
  double startedAt = -1;
  FloatTo(x, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).SetLoops(2).OnStart([&] { startedAt = Time::time; });
  // Stops one frame short of the delay, so the next single frame is the one that must start the
  // tween.
  step.Seconds(0.25 - DT);
  EXPECT_LT(startedAt, 0);
  step.Frame();
  EXPECT_NEAR(startedAt, 0.25, 1e-6);
  // The delay used up that frame exactly, leaving no time to move x.
  EXPECT_NEAR(x, 0, 1e-5);
  // One frame before the end at 1.25 s; the tween must still exist here and be gone after the next
  // frame.
  step.Seconds(1.0 - DT);
  EXPECT_EQ(TweenManager::Main().Count(), 1u);
  step.Frame();
  EXPECT_EQ(TweenManager::Main().Count(), 0u);  // 0.25 + 2 x 0.5, not 2 x 0.75
}

struct LoopCase {
  const char* name;
  LoopType type;
  Ease ease;
  std::vector<float> expected;  // at 0.5, 1.0, 1.25, 1.5, 2.5 and 3.0 s
};

class TweenLoops : public TimeTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesAlongThreeLoops) {
  const LoopCase& c = GetParam();
  float x = 0;
  FloatTo(x, 10, 1).SetEase(c.ease).SetLoops(3, c.type);
  std::vector<float> seen;
  double t = 0;
  // The times are absolute, so each round steps only the difference from the previous sample.
  for (double at : {0.5, 1.0, 1.25, 1.5, 2.5, 3.0}) {
    step.Seconds(at - t);
    t = at;
    seen.push_back(x);
  }
  // Stops the test here on a mismatch, since the loop below indexes both lists by the same i.
  ASSERT_EQ(seen.size(), c.expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-4) << "sample " << i;
}

// The samples at 1.25 s tell the types apart. Restart is a quarter into a new loop, 2.5; Yoyo is
// on its way back, 7.5; InQuad mirrored gives 10 x 0.75 x 0.75 = 5.625; Incremental goes on from
// the first loop's end, 12.5.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(
                             // A restart loop that lands exactly on its end begins the next loop at the start value.
                             LoopCase{"Restart", LoopType::Restart, Ease::Linear, {5, 0, 2.5f, 5, 5, 10}},
                             LoopCase{"Yoyo", LoopType::Yoyo, Ease::Linear, {5, 10, 7.5f, 5, 5, 10}},
                             // Backward legs are the curve mirrored in time: at 1.25 s the value of x = 0.75.
                             LoopCase{"YoyoInQuad", LoopType::Yoyo, Ease::InQuad, {2.5f, 10, 5.625f, 2.5f, 2.5f, 10}},
                             LoopCase{"Incremental", LoopType::Incremental, Ease::Linear, {5, 10, 12.5f, 15, 25, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenBasics, SeveralLoopsInOneStepFireStepCompleteOncePerLoop) {
  float x = 0;
  int steps = 0, completes = 0;
  FloatTo(x, 1, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // Five loops of 0.1 s last 0.5 s, so two frames of 0.25 s play all of them: two loop ends in the
  // first frame, three in the second.
  step.clock.SetStep(0.25f);
  step.Frame();  // 0.25 s: two loops and a half
  EXPECT_EQ(steps, 2);
  step.Frame();
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(x, 1);
}

TEST_F(TweenBasics, KillStopsWhereItIsAndKillTrueCompletesFirst) {
  float a = 0, b = 0;
  std::vector<std::string> log;
  Tween ta =
      FloatTo(a, 10, 1).OnComplete([&] { log.push_back("a complete"); }).OnKill([&] { log.push_back("a kill"); });
  Tween tb =
      FloatTo(b, 10, 1).OnComplete([&] { log.push_back("b complete"); }).OnKill([&] { log.push_back("b kill"); });
  step.Seconds(0.5);
  float aAtKill = a;
  ta.Kill();
  tb.Kill(true);
  // Extra frames show that neither killed tween writes or calls back again.
  step.Frames(10);
  EXPECT_EQ(a, aAtKill);
  EXPECT_GT(a, 0);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
}

TEST_F(TweenBasics, ControlCallsFromATweensOwnCallbacksWaitForTheEndOfThatUpdate) {
  float x = 0;
  std::vector<std::string> log;
  // Declared before the tween is made, because the callback captures it by reference and needs the
  // assigned handle when it runs.
  Tween t;
  t = FloatTo(x, 10, 1)
          .OnUpdate([&] {
            log.push_back("update");
            // The kill is held back until this update is over, so "update" comes before
            // "complete", and x still jumps to its end.
            t.Kill(true);
          })
          .OnComplete([&] { log.push_back("complete"); })
          .OnKill([&] { log.push_back("kill"); });
  step.Frame();
  EXPECT_EQ(x, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "complete", "kill"}));

  Sequence s = Sequence::Create();
  s.AppendInterval(0.25f).AppendCallback([&] { s.Restart(); }).AppendInterval(0.25f).SetAutoKill(false);
  // The last of these frames reaches the callback at 0.25, whose Restart must wait for the pass to
  // finish.
  step.Seconds(0.25);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Elapsed(), 0, 1e-6);  // restarted once the pass that reached the callback was over
}

TEST_F(TweenBasics, CompleteHasNoEffectOnInfiniteLoops) {
  float x = 0;
  Tween t = FloatTo(x, 1, 1).SetLoops(-1);
  step.Seconds(0.5);
  // A tween that loops for ever has no end to jump to, so it must simply keep playing.
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
  step.Seconds(10);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenBasics, WithoutAutoKillAFinishedTweenStaysAtItsEndAndCanRestart) {
  float x = 0;
  int starts = 0;
  Tween t = FloatTo(x, 1, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
  step.Seconds(1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();  // a finished tween does not play again by itself
  step.Frame();
  EXPECT_EQ(x, 1);
  t.Restart();
  EXPECT_EQ(x, 0);  // back at the captured start value at once
  x = 0.5f;         // restart does not read the start value again
  step.Frame();
  // One frame of a 0.5 s tween counted from the captured 0. Had the 0.5 written above been read as
  // a new start, x would be above 0.5.
  EXPECT_NEAR(x, DT / 0.5f, 1e-5);
  EXPECT_EQ(starts, 1);  // on-start fires once in a tween's life
}

TEST_F(TweenBasics, PauseAndPlayResumeFromTheSamePositionAndFireOnPlayOnEachEntry) {
  float x = 0;
  int plays = 0;
  Tween t = FloatTo(x, 1, 1).SetEase(Ease::Linear).OnPlay([&] { ++plays; });
  step.Seconds(0.25);
  t.Pause();
  float paused = x;
  step.Seconds(0.5);
  EXPECT_EQ(x, paused);
  t.Play();
  step.Frame();
  EXPECT_NEAR(x, paused + DT, 1e-5);
  // Once when it first started and once on resuming.
  EXPECT_EQ(plays, 2);
}

TEST_F(TweenBasics, HandlesAreWeakAndSurviveSlotReuse) {
  float x = 0, y = 0;
  Tween old = FloatTo(x, 1, 0.1f);
  step.Seconds(0.5);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = FloatTo(y, 1, 1);
  // Both handles now hold the same index, so the calls on the old one below prove that a handle
  // checks more than its index before it acts.
  EXPECT_EQ(fresh.id().index, old.id().index);  // the record was recycled
  old.Pause();
  old.Kill();
  old.Complete();
  // Setters on a dead handle can still be chained but change nothing; FAIL would report a callback
  // that had reached the new tween.
  old.SetLoops(3).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
  Tween().Play();
  Tween().Kill(true);
  EXPECT_TRUE(fresh.IsPlaying());
  step.Seconds(1);
  EXPECT_EQ(y, 1);
}

struct Probe : Object {};

TEST_F(TweenBasics, ALinkedTweenIsKilledNotCompletedWhenItsObjectIsDestroyed) {
  auto probe = std::make_unique<Probe>();
  float x = 0;
  bool completed = false, killed = false;
  Tween t =
      FloatTo(x, 1, 1).SetLink(probe->handle()).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
  step.Seconds(0.5);
  probe.reset();
  // Read after the object is gone, so the comparison below shows that the next pass kills the
  // tween without writing once more.
  float at = x;
  step.Frame();
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(x, at);
}

TEST_F(TweenBasics, KillByTargetKillsEveryTweenOfThatObject) {
  Probe probe, other;
  float a = 0, b = 0, c = 0;
  FloatTo(a, 1, 1).SetTarget(probe.handle());
  FloatTo(b, 1, 1).SetLink(probe.handle());
  FloatTo(c, 1, 1).SetTarget(other.handle());
  // A link counts as a target here, so both a and b go, while c belongs to another object and
  // stays.
  EXPECT_EQ(TweenManager::Main().KillByTarget(probe.handle()), 2);
  EXPECT_EQ(TweenManager::Main().Count(), 1u);
}

TEST_F(TweenBasics, TweensMadeDuringThePassStartOnTheNextPassAndKillsTakeEffectAtOnce) {
  float a = 0, b = 0, made = 0;
  bool once = false;
  Tween second;
  // Two frames long, so this tween is still alive after the first one and is part of the count of
  // 2 below.
  FloatTo(a, 1, 2 * DT).SetEase(Ease::Linear).OnUpdate([&] {
    second.Kill();
    // The flag limits this to one tween, although OnUpdate runs again on the second frame.
    if (!once) FloatTo(made, 1, 1).SetEase(Ease::Linear);
    once = true;
  });
  // Made after the tween that kills it, so its turn in the pass comes later and the kill arrives
  // before it moves.
  second = FloatTo(b, 1, 1);
  step.Frame();
  EXPECT_EQ(b, 0);     // killed by an earlier tween of the same pass before it moved
  EXPECT_EQ(made, 0);  // made in the pass: not advanced by it
  EXPECT_EQ(TweenManager::Main().Count(), 2u);
  step.Frame();
  EXPECT_NEAR(made, DT, 1e-5);
}

TEST_F(TweenBasics, DelayedCallFiresOnTheFrameTheDelayIsReachedInGameOrRealTime) {
  double game = -1, real = -1, zero = -1;
  // At half speed 0.7 s of game time takes 1.4 s of real time, while the call made with true
  // counts real time and fires at 0.7.
  Time::timeScale = 0.5f;
  Tween::DelayedCall(0.7f, [&] { game = Time::realtimeSinceStartup; });
  Tween::DelayedCall(
      0.7f, [&] { real = Time::realtimeSinceStartup; }, true);
  Tween::DelayedCall(0, [&] { zero = Time::realtimeSinceStartup; });
  step.Seconds(2);
  EXPECT_NEAR(zero, DT, 1e-6);
  EXPECT_NEAR(real, 0.7, 1e-6);
  EXPECT_NEAR(game, 1.4, 1e-6);
}

struct RotationCase {
  const char* name;
  float start, end;
  RotateMode mode;
  float expectedEnd, expectedMid;
};

class TweenRotation : public TimeTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotation, EndAndMidpoint) {
  const RotationCase& c = GetParam();
  float z = c.start;
  Tween::Rotate([&] { return z; }, [&](float v) { z = v; }, c.end, 1, c.mode).SetEase(Ease::Linear);
  step.Seconds(0.5);
  EXPECT_NEAR(z, c.expectedMid, 1e-3);
  step.Seconds(0.5);
  EXPECT_NEAR(z, c.expectedEnd, 1e-3);
}

// Fast brings the start into 0 to 360 and turns by the shorter difference, without wrapping the
// result: 350 to 10 is +20 and ends at 370; -20 counts as 340, so going to 30 is +50 and ends at
// 390; 10 to 350 is -20 and ends at -10. FastBeyond360 goes to the given end as it is, and By adds
// it to the start: 90 + 720 = 810.
INSTANTIATE_TEST_SUITE_P(Modes, TweenRotation,
                         ::testing::Values(
                             // The short way turns through 0 rather than back across 180.
                             RotationCase{"FastThroughZero", 350, 10, RotateMode::Fast, 370, 360},
                             RotationCase{"FastFromNegative", -20, 30, RotateMode::Fast, 390, 365},
                             RotationCase{"FastBackwardsThroughZero", 10, 350, RotateMode::Fast, -10, 0},
                             RotationCase{"FastFullTurnsAreNoTurn", 0, 720, RotateMode::Fast, 0, 0},
                             RotationCase{"BeyondTwoTurns", 0, 720, RotateMode::FastBeyond360, 720, 360},
                             RotationCase{"ByTwoTurns", 90, 720, RotateMode::By, 810, 450},
                             RotationCase{"ByBackwards", 90, -90, RotateMode::By, 0, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
