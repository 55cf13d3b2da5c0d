// Item-use and cloud timelines of the game, written the way its animation components write them (a
// paused sequence, a lead-in wait, steps, a last callback), replayed on the fixed clock. Times are
// seconds after the animation was started; every animation starts mid-run, at frame 12.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "tests/engine/time/time_stepper.h"

namespace engine::testing {
namespace {

constexpr int START_FRAME = 12;

Tween Fade(float& alpha, float to, float duration) {
  return Tween::To([&alpha] { return alpha; }, [&alpha](float a) { alpha = a; }, to, duration);
}

// Stands in for an animation component: picture alphas, sound plays, the completion callback.
struct Animation : Object {
  double t0 = 0;
  std::vector<std::string> log;
  std::function<void()> onComplete;
  float image0 = 0, image1 = 0, cloud = 0;
  float keyGroup = 1, doorGroup = 0;
  std::string closeSprite, doorSprite, openSprite = "drawer_open";
  bool childrenWhite = false;
  std::vector<float*> canvasGroups2;

  void Note(const std::string& what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s@%.3f", what.c_str(), Time::time - t0);
    log.push_back(buf);
  }
  void Begin() { t0 = Time::time; }
  void Complete() {
    Note("onComplete");
    if (onComplete) onComplete();
  }

  void Cloud() {
    Begin();
    Sequence s = Sequence::Create();
    Note("cloud sound");
    s.Append(Fade(cloud, 1, 0.7f)).AppendInterval(0.5f).Append(Fade(cloud, 0, 0.5f));
    s.OnComplete([this] { Complete(); }).SetLink(handle());
  }

  Routine UseSetItemAnim() {
    Begin();
    Sequence seq = Sequence::Create();
    seq.Pause();
    Note("useItem");
    co_await Wait(0.6f);
    seq.AppendCallback([this] {
      Note("ses0");
      Fade(image0, 1, 1).OnComplete([this] { Note("image0 in"); });
    });
    seq.Play();
    co_await Wait(1.2f);
    Complete();
  }

  Routine UseKeyAnim() {
    Begin();
    Sequence seq = Sequence::Create();
    seq.Pause();
    Note("useItem");
    co_await Wait(0.6f);
    Note("ses0");
    seq.Append(Fade(image0, 1, 1));
    seq.AppendInterval(0.3f);
    seq.AppendCallback([this] {
      Note("ses1");
      Fade(image1, 1, 1);
    });
    seq.AppendInterval(1);
    // The group that makes the whole key animation vanish, then the door picture's own group when
    // the door is shown by fading it in.
    canvasGroups2 = {&keyGroup};
    const bool fadesIn = closeSprite.empty();
    if (fadesIn) canvasGroups2.push_back(&doorGroup);
    seq.Append(Fade(*canvasGroups2[0], 0, 0.7f).SetEase(Ease::Linear).OnComplete([this] { Note("key gone"); }));
    seq.AppendInterval(1.2f);
    seq.AppendCallback([this, fadesIn] {
      Note("doorSound");
      if (fadesIn) {
        Fade(*canvasGroups2[1], 1, 1).SetEase(Ease::Linear);
      } else {
        doorSprite = openSprite;
        childrenWhite = true;
      }
    });
    seq.AppendInterval(fadesIn ? 0.5f : 1.0f);
    seq.Play();
    seq.AppendCallback([this] { Complete(); });  // right after the start: still part of it
  }
};

class Timelines : public TimeTest {
 protected:
  // Runs `start` in the Update of START_FRAME, then steps until `seconds` after it.
  void Play(Animation& a, std::function<void()> start, double seconds) {
    step.update = [&a, start, this] {
      if (Time::frameCount == START_FRAME) start();
      if (Time::frameCount >= START_FRAME) Sample(a);
    };
    step.Frames(START_FRAME + static_cast<int>(std::lround(seconds * 60)));
  }
  // Values seen at given times after the start (read in Update, i.e. what the previous frame left).
  virtual void Sample(Animation&) {}
};

TEST_F(Timelines, WrongItemCloudCallsBackAtOnePointSevenSeconds) {
  Animation a;
  int calls = 0;
  Play(
      a,
      [&] {
        a.Cloud();
        a.onComplete = [&] { ++calls; };  // stored right after the start, as the touch target does
      },
      1.0);
  EXPECT_FLOAT_EQ(a.cloud, 1);  // faded in by 0.7 and held
  step.Seconds(0.7);
  EXPECT_EQ(a.log, (std::vector<std::string>{"cloud sound@0.000", "onComplete@1.700"}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a.cloud, 0);
  EXPECT_EQ(TweenManager::Main().Count(), 0u);
}

TEST_F(Timelines, UseSetItemCallsBackAtOnePointEightSeconds) {
  Animation a;
  Play(
      a, [&] { RoutineScheduler::Main().Start(a.handle(), a.UseSetItemAnim()); }, 2.0);
  // The sequence's first step is a callback at its 0: it fires on the sequence's first pass, the
  // frame after the start at 0.6; the free fade it starts lasts one second from there.
  EXPECT_EQ(a.log, (std::vector<std::string>{"useItem@0.000", "ses0@0.617", "image0 in@1.617", "onComplete@1.800"}));
  EXPECT_EQ(a.image0, 1);
}

struct DoorCase {
  const char* name;
  std::string closeSprite;
  std::vector<std::string> expected;
};

class UseKeyTimeline : public Timelines, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(UseKeyTimeline, CallsBackWhenTheDoorStepIsOver) {
  Animation a;
  a.closeSprite = GetParam().closeSprite;
  a.doorSprite = a.closeSprite;
  float doorGroupAtCallback = -1;
  Play(
      a,
      [&] {
        RoutineScheduler::Main().Start(a.handle(), a.UseKeyAnim());
        a.onComplete = [&] { doorGroupAtCallback = a.doorGroup; };
      },
      6.0);
  EXPECT_EQ(a.log, GetParam().expected);
  EXPECT_EQ(a.image0, 1);
  EXPECT_EQ(a.image1, 1);
  EXPECT_EQ(a.keyGroup, 0);
  if (a.closeSprite.empty()) {
    // The free door fade runs 4.8 to 5.8; it was made after the sequence, so in the pass of 5.3 the
    // callback sees it one step short of half way.
    EXPECT_NEAR(doorGroupAtCallback, 0.5f - FixedClock::DEFAULT_STEP, 1e-4);
    EXPECT_EQ(a.doorGroup, 1);
  } else {
    EXPECT_EQ(a.doorSprite, "drawer_open");
    EXPECT_TRUE(a.childrenWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(Doors, UseKeyTimeline,
                         ::testing::Values(DoorCase{"ClosedPictureSwapsAtFourPointEightEndsAtFivePointEight",
                                                    "drawer_closed",
                                                    {"useItem@0.000", "ses0@0.600", "ses1@1.900", "key gone@3.600",
                                                     "doorSound@4.800", "onComplete@5.800"}},
                                           DoorCase{"DoorShownByFadingEndsAtFivePointThree",
                                                    "",
                                                    {"useItem@0.000", "ses0@0.600", "ses1@1.900", "key gone@3.600",
                                                     "doorSound@4.800", "onComplete@5.300"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timelines, UseKeyFadesTheKeyOutLinearlyFromTwoPointNine) {
  Animation a;
  a.closeSprite = "drawer_closed";
  std::vector<float> samples;
  step.update = [&] {
    int64_t f = Time::frameCount - START_FRAME;
    if (f == 0) RoutineScheduler::Main().Start(a.handle(), a.UseKeyAnim());
    // Read in Update: what the frame before left, at 1.6, 2.9, 3.25 and 3.6 s.
    if (f == 97 || f == 175 || f == 196 || f == 217) samples.push_back(f == 97 ? a.image0 : a.keyGroup);
  };
  step.Frames(START_FRAME + 220);
  ASSERT_EQ(samples.size(), 4u);
  const float expected[] = {1, 1, 0.5f, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(samples[i], expected[i], 1e-4) << i;
}

}  // namespace
}  // namespace engine::testing
