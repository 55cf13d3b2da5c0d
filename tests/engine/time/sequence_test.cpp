// Sequences on the fixed clock (1/60 s): where steps land, what a large step fires, locking, loops,
// rewind and complete.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/time/tween.h"
#include "tests/engine/time/time_stepper.h"

namespace engine::testing {
namespace {

// Writes "name@seconds" for every event, seconds of game time since the test began.
struct Recorder {
  // Entries are kept in firing order, so comparing the whole log checks both the order of events
  // and their times.
  std::vector<std::string> log;
  // The callable copies the name but keeps a pointer to this Recorder, and it reads the clock when
  // it fires, not when it is made. The Recorder must therefore stay in place for as long as its
  // callbacks can run.
  std::function<void()> Note(std::string name) {
    return [this, name] {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%s@%.3f", name.c_str(), Time::time);
      log.push_back(buf);
    };
  }
  // A tween that only marks its start (name+) and end (name-) on the log.
  Tween Marker(const std::string& name, float duration, float delay = 0) {
    // The end mark is the delayed call itself and the start mark is its OnStart, so a delay moves
    // both: Marker("A", 0.3f, 0.2f) at 0 logs A+ at 0.2 and A- at 0.5.
    return Tween::DelayedCall(duration, Note(name + "-")).OnStart(Note(name + "+")).SetDelay(delay);
  }
};

// The tween holds a reference to x, so x must outlive it. The linear ease lets the tests work out
// expected values as plain fractions of the duration.
Tween FloatTo(float& x, float end, float duration) {
  return Tween::To([&x] { return x; }, [&x](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
}

struct PlacementCase {
  const char* name;
  // Receives an empty, freshly created sequence and adds the steps under test; the Recorder
  // supplies the markers.
  std::function<void(Sequence&, Recorder&)> build;
  std::vector<std::string> expected;
};

class SequencePlacement : public TimeTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SequencePlacement, EventsLandWhereTheStepsWerePlaced) {
  Recorder r;
  Sequence s = Sequence::Create();
  GetParam().build(s, r);
  // 90 frames, well past the end of the longest case at 0.75 s, so an event that fired too late or
  // twice would show up in the log too.
  step.Seconds(1.5);
  EXPECT_EQ(r.log, GetParam().expected);
}

// Items at 0 start in the first frame, 1/60 s after the sequence was made.
INSTANTIATE_TEST_SUITE_P(
    Steps, SequencePlacement,
    ::testing::Values(
        PlacementCase{"JoinStartsWithTheLastTween",
                      [](Sequence& s, Recorder& r) {
                        // B ends at 0.25, but the callback is appended at the end of the whole
                        // sequence, which A sets at 0.5.
                        s.Append(r.Marker("A", 0.5f)).Join(r.Marker("B", 0.25f)).AppendCallback(r.Note("c"));
                      },
                      {"A+@0.017", "B+@0.017", "B-@0.250", "A-@0.500", "c@0.500"}},
        PlacementCase{"JoinAfterAnIntervalStartsWhereTheIntervalStarts",
                      [](Sequence& s, Recorder& r) {
                        // The interval fills 0.5 to 0.75 and becomes the last step, so B joins at
                        // 0.5, not at A's start. B is as long as the interval, which leaves the
                        // end, and so c, at 0.75.
                        s.Append(r.Marker("A", 0.5f))
                            .AppendInterval(0.25f)
                            .Join(r.Marker("B", 0.25f))
                            .AppendCallback(r.Note("c"));
                      },
                      {"A+@0.017", "A-@0.500", "B+@0.500", "B-@0.750", "c@0.750"}},
        PlacementCase{"InsertAndInsertCallbackMoveTheJoinPoint",
                      [](Sequence& s, Recorder& r) {
                        // A is inserted at 0.25 and B joins it there. Inserting the callback at
                        // 0.1 moves the join point back, so D runs from 0.1 to 0.2 although it was
                        // added last.
                        s.Insert(0.25f, r.Marker("A", 0.25f))
                            .Join(r.Marker("B", 0.5f))
                            .InsertCallback(0.1f, r.Note("c"))
                            .Join(r.Marker("D", 0.1f));
                      },
                      {"c@0.100", "D+@0.100", "D-@0.200", "A+@0.250", "B+@0.250", "A-@0.500", "B-@0.750"}},
        PlacementCase{"PrependShiftsEverythingByTheTweensLength",
                      [](Sequence& s, Recorder& r) {
                        s.Append(r.Marker("A", 0.5f)).AppendCallback(r.Note("c")).Prepend(r.Marker("P", 0.25f));
                      },
                      {"P+@0.017", "P-@0.250", "A+@0.250", "A-@0.750", "c@0.750"}},
        PlacementCase{"JoinAfterPrependIntervalStartsAtZero",
                      [](Sequence& s, Recorder& r) {
                        // A moves to 0.25 to 0.75, while the join point is left at the start of
                        // the prepended interval, so B runs from 0 to 0.1.
                        s.Append(r.Marker("A", 0.5f)).PrependInterval(0.25f).Join(r.Marker("B", 0.1f));
                      },
                      {"B+@0.017", "B-@0.100", "A+@0.250", "A-@0.750"}},
        PlacementCase{"ATweensDelayMovesItsSlotAndTheJoinPoint",
                      [](Sequence& s, Recorder& r) {
                        // A's delay of 0.2 pushes its own start to 0.2, and B joins at that point
                        // rather than at 0. The end is 0.2 + 0.3 = 0.5, where c fires.
                        s.Append(r.Marker("A", 0.3f, 0.2f)).Join(r.Marker("B", 0.1f)).AppendCallback(r.Note("c"));
                      },
                      {"A+@0.200", "B+@0.200", "B-@0.300", "A-@0.500", "c@0.500"}},
        PlacementCase{"AZeroLengthSequenceOfCallbacksFiresThemOnItsFirstPass",
                      [](Sequence& s, Recorder& r) {
                        s.AppendCallback(r.Note("a")).AppendCallback(r.Note("b")).OnComplete(r.Note("done"));
                      },
                      {"a@0.017", "b@0.017", "done@0.017"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeTest, ALargeStepDrivesEveryTweenToItsEndAndFiresEveryCallbackInOrder) {
  float x = 0;
  float seenByCallback = -1;
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 1, 1))
      .AppendCallback([&] {
        seenByCallback = x;
        // Changing x between the two tweens tells apart a start value read when the second tween
        // begins from one read earlier, which would be 0 or 1.
        x = 5;
      })
      .Append(FloatTo(x, 10, 1));
  // One frame of 1.5 s covers the whole first tween, the callback at 1 and half of the second
  // tween.
  step.clock.SetStep(1.5f);
  step.Frame();
  EXPECT_EQ(seenByCallback, 1);  // A reached its end before c ran
  EXPECT_FLOAT_EQ(x, 7.5f);      // B started from what c set: 5 + (10 - 5) x 0.5
}

TEST_F(TimeTest, TheSecondTweenOfAPropertyStartsFromTheFirstsEnd) {
  float x = 0;
  Sequence::Create().Append(FloatTo(x, 4, 0.5f)).Append(FloatTo(x, 0, 0.5f));
  // This is half way through the second tween: 4 + (0 - 4) x 0.5 = 2. Had its start been read
  // while the sequence was being built, when x was 0, x would now be 0.
  step.Seconds(0.75);
  EXPECT_FLOAT_EQ(x, 2);
}

TEST_F(TimeTest, AnEmptySequenceIsKilledAtStartUp) {
  bool killed = false, completed = false;
  // With no steps there is nothing to complete, so the first pass kills the sequence and
  // OnComplete stays silent.
  Sequence::Create().OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
  step.Frame();
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenManager::Main().Count(), 0u);
}

TEST_F(TimeTest, ASequenceTakesStepsUntilItsFirstUpdateAndIgnoresLaterOnes) {
  // The warning count below covers the whole log, so entries left by earlier tests have to go
  // first.
  Log::Clear();
  Recorder r;
  float x = 0;
  Sequence s = Sequence::Create();
  s.Pause();
  s.AppendInterval(0.5f);
  s.Play();
  s.AppendCallback(r.Note("same frame"));  // after Play, before any update: still a step
  // The first pass locks the sequence; from here on added steps are refused.
  step.Frame();
  Tween late = FloatTo(x, 1, 1);
  // Two refused steps, a tween and a callback, which give the two warnings counted below. "late"
  // must never reach the recorder.
  s.Append(late).AppendCallback(r.Note("late"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  // Long enough for the sequence to end at 0.5 and for the refused tween to play its full second.
  step.Seconds(1.5);
  EXPECT_EQ(r.log, (std::vector<std::string>{"same frame@0.500"}));
  EXPECT_EQ(x, 1);  // refused by the sequence, the tween played on its own
  // Both refusals are warning lines of the log, where play scripts and --verbose see them.
  std::vector<Log::Entry> warnings;
  for (const Log::Entry& e : Log::Entries())
    if (e.level == Log::Level::Warn) warnings.push_back(e);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].text, "Tween: a step was added to a sequence that has already started; it is ignored");
}

TEST_F(TimeTest, ATweenStartedFromACallbackRunsFreeAndDoesNotLengthenTheSequence) {
  float x = 0;
  double sequenceDone = -1, freeDone = -1;
  Sequence s = Sequence::Create();
  s.AppendInterval(0.25f)
      .AppendCallback([&] {
        FloatTo(x, 1, 1).OnComplete([&] { freeDone = Time::time; });
        // By now the sequence has had its first update, so this takes the same refusal path as a
        // late step added from outside.
        s.Append(FloatTo(x, 2, 1));  // the running sequence refuses it; it plays free as well
      })
      .AppendInterval(0.25f)
      .OnComplete([&] { sequenceDone = Time::time; });
  step.Seconds(2);
  // The two intervals alone, 0.25 + 0.25; neither one-second tween made in the callback adds to
  // it.
  EXPECT_NEAR(sequenceDone, 0.5, 1e-6);
  // Made during the pass at 0.25 and first advanced by the next one: one second after it was made.
  EXPECT_NEAR(freeDone, 1.25, 1e-6);
}

TEST_F(TimeTest, CallbacksInsideASequenceFireOnEveryLoopAndOnBackwardYoyoLegs) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    Recorder r;
    // Puts the clock back to zero for the second loop type, so both expected logs can count from
    // 0.
    Time::Reset();
    Sequence::Create()
        .AppendCallback(r.Note("zero"))
        .AppendInterval(0.5f)
        .AppendCallback(r.Note("end"))
        .SetLoops(3, type);
    step.Seconds(2);
    if (type == LoopType::Restart) {
      // With Restart, the end of one loop and the start of the next fall in the same pass, so
      // "end" and "zero" share the times 0.5 and 1.0.
      EXPECT_EQ(r.log, (std::vector<std::string>{"zero@0.017", "end@0.500", "zero@0.500", "end@1.000", "zero@1.000",
                                                 "end@1.500"}));
    } else {
      // A turning point fires its callback once; the backward leg meets "zero" at its end.
      EXPECT_EQ(r.log, (std::vector<std::string>{"zero@0.017", "end@0.500", "zero@1.000", "end@1.500"}));
    }
  }
}

TEST_F(TimeTest, ABackwardYoyoLegPlaysTheNestedTweensInReverse) {
  float x = 0;
  Sequence::Create().Append(FloatTo(x, 10, 1)).SetLoops(2, LoopType::Yoyo);
  step.Seconds(0.25);
  EXPECT_NEAR(x, 2.5f, 1e-4);
  // At 1.25 s the backward leg is a quarter done, so x has come down from 10 to 7.5.
  step.Seconds(1.0);
  EXPECT_NEAR(x, 7.5f, 1e-4);
  step.Seconds(0.75);
  EXPECT_NEAR(x, 0, 1e-4);
}

TEST_F(TimeTest, ASequenceDelayIsAnIntervalThatRepeatsWithEveryLoop) {
  Recorder r;
  // One loop lasts 0.25 + 0.25 = 0.5 s, so the second callback falls at 0.5 + 0.25 = 0.75. A delay
  // used up only once would put it at 0.5.
  Sequence::Create().SetDelay(0.25f).AppendCallback(r.Note("c")).AppendInterval(0.25f).SetLoops(2);
  step.Seconds(1.5);
  EXPECT_EQ(r.log, (std::vector<std::string>{"c@0.250", "c@0.750"}));
}

TEST_F(TimeTest, RewindRestoresTheEarliestStartSilentlyAndRestartPlaysAgain) {
  Recorder r;
  float x = 1;
  Sequence s = Sequence::Create();
  s.AppendCallback(r.Note("zero"))
      .Append(FloatTo(x, 5, 0.5f))
      .AppendCallback(r.Note("mid"))
      .Append(FloatTo(x, 9, 0.5f))
      .SetAutoKill(false);
  // The sequence ends at 1.0. Without SetAutoKill(false) it would be gone by now and could be
  // neither rewound nor restarted.
  step.Seconds(1.5);
  EXPECT_EQ(x, 9);
  s.Rewind();
  EXPECT_EQ(x, 1);  // the later tween started from 5, but the earliest start value wins
  EXPECT_FALSE(s.IsPlaying());
  // The rewound sequence is paused, so half a second of frames must add nothing to the log.
  step.Seconds(0.5);
  EXPECT_EQ(r.log, (std::vector<std::string>{"zero@0.017", "mid@0.500"}));
  // The clock stands at 2.0 here, so the replay logs "zero" one frame later and "mid" at 2.5.
  s.Restart();
  step.Seconds(1.0);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(r.log, (std::vector<std::string>{"zero@0.017", "mid@0.500", "zero@2.017", "mid@2.500"}));
}

TEST_F(TimeTest, CompletingASequenceSkipsInnerCallbacksButFiresItsOwn) {
  Recorder r;
  float x = 0, y = 0;
  Sequence s = Sequence::Create();
  s.Append(FloatTo(x, 3, 1).OnComplete(r.Note("inner tween")))
      .AppendCallback(r.Note("inner callback"))
      .Append(FloatTo(y, 4, 1))
      .OnComplete(r.Note("own"))
      .OnKill(r.Note("kill"));
  step.Seconds(0.5);
  // Called half way through the first tween: x jumps to 3, and y reaches 4 although its tween had
  // not begun.
  s.Complete();
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(r.log, (std::vector<std::string>{"own@0.500", "kill@0.500"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TimeTest, ARelativeSequenceMakesEveryTweenInItRelative) {
  float x = 2;
  // SetRelative comes after both appends and still applies to them: 2 + 1 = 3, then 3 - 3 = 0. As
  // absolute ends they would give 1 and -3.
  Sequence::Create().Append(FloatTo(x, 1, 0.5f)).Append(FloatTo(x, -3, 0.5f)).SetRelative();
  step.Seconds(0.5);
  EXPECT_FLOAT_EQ(x, 3);
  step.Seconds(0.5);
  EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(TimeTest, ASequenceInsideASequencePlaysInItsSlot) {
  Recorder r;
  Sequence inner = Sequence::Create();
  inner.AppendInterval(0.25f).AppendCallback(r.Note("inner"));
  // The inner sequence takes the slot from 0.5 to 0.75, so its callback at 0.25 fires at 0.75,
  // just before the outer one appended after it.
  Sequence::Create().AppendInterval(0.5f).Append(inner).AppendCallback(r.Note("outer"));
  EXPECT_FALSE(inner.IsPlaying());  // driven by the outer sequence only
  step.Seconds(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"inner@0.750", "outer@0.750"}));
}

TEST_F(TimeTest, ATweenWhoseTargetDiedStopsWritingButItsSequenceGoesOn) {
  struct Probe : Object {};
  auto probe = std::make_unique<Probe>();
  float x = 0;
  bool done = false;
  Sequence::Create().AppendInterval(0.25f).Append(FloatTo(x, 1, 0.5f).SetTarget(probe->handle())).OnComplete([&] {
    done = true;
  });
  // The target dies before the first frame, so x must never be written. The tween's slot still
  // counts, and the sequence completes at 0.75.
  probe.reset();
  step.Seconds(1);
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine::testing
