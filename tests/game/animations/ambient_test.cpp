// The ambient and clue loops on the fixed clock: which loops play where, what their flags allow,
// when each digit of an answer shows, what deactivation undoes, and the lifts. Times are seconds
// after the view opened.
#include <cmath>

#include "engine/data/type_registry.h"
#include "game/animations/ambient_members.h"
#include "game/animations/lift.h"
#include "game/animations/particle_animation.h"
#include "game/puzzles/answer.h"
#include "game_scene.h"

// A loop class named like the hint dialog's own: it fades images[0] in over 1 s.
class Hint2101 : public Animation {
 public:
  // Halfway through the fade the alpha is 0.5, which is the value the tests look for after half a
  // second.
  void Hint2101Anim() { Compose({timeline::FadeIn(timeline::Img(0), 1, timeline::LIN)}); }
};
ESCAPE_REGISTER_COMPONENT(Hint2101);
// The builder ties the class to its routine; the hint test below expects the name "Hint2101Anim"
// in playAnimName.
ESCAPE_ANIMATION_BUILDER(Hint2101, Hint2101);

// The same loop under a name without "Hint".
class Glow : public Animation {
 public:
  void GlowAnim() { Compose({timeline::FadeIn(timeline::Img(0), 1, timeline::LIN)}); }
};
ESCAPE_REGISTER_COMPONENT(Glow);
ESCAPE_ANIMATION_BUILDER(Glow, Glow);

namespace gametest {
namespace {

constexpr double FRAME = 1.0 / 60;

class AmbientTest : public GameTest {
 protected:
  // A loop object of `type` in view 2a with three transparent images, a puzzle carrying `answer`
  // as its refObj, one 5 s sound and three emitters.
  template <class T>
  T* AddLoop(GameScene& s, const std::string& answer = "") {
    GameObject* o = Add(s.View("2a"), "Loop", {0, 0}, {300, 300});
    auto* loop = o->AddComponent<T>();
    for (int i = 0; i < 3; ++i) {
      auto* image = Add(o, "Image" + std::to_string(i))->AddComponent<engine::Image>();
      // The images start transparent, so any alpha above zero in a test was put there by a loop.
      image->color = {1, 1, 1, 0};
      loop->images.push_back(image);
    }
    // transforms[0] is the object of images[0], so a scale or a move from a loop acts on the same
    // object whose alpha the fades change.
    loop->transforms.push_back(loop->images[0]->gameObject());
    GameObject* puzzle = Add(s.View("2a"), "Puzzle");
    puzzle->AddComponent<Answer>()->answer = answer;
    loop->refObj = puzzle;
    loop->audios = {Clip("loop", 5)};
    for (int i = 0; i < 3; ++i) {
      auto* emitter = Add(o, "Emitter" + std::to_string(i))->AddComponent<engine::ParticleSystem>();
      // With playOnAwake off, an emitter that runs was started by the loop under test and not by
      // the view opening.
      emitter->playOnAwake = false;
      loop->particles.push_back(emitter);
    }
    return loop;
  }

  // The lookup goes by the name "Loop". A test that adds two loops therefore renames the second
  // one and finds that one itself.
  template <class T>
  T* LoopIn2a() {
    return s().View("2a")->Find("Loop")->GetComponent<T>();
  }

  // The opening time is stored after the warp, so Since() counts from the moment the view was
  // shown and not from the launch.
  void Open(const std::string& view) {
    Room::instance->Warp(view);
    opened = engine::Time::time;
  }
  double Since() const { return engine::Time::time - opened; }

  double opened = 0;
};

TEST_F(AmbientTest, HintClassesPlayOnlyInACopyUnderTheHintRoot) {
  Author([this](GameScene& s) {
    AddLoop<Hint2101>(s);
    AddLoop<Glow>(s)->gameObject()->name = "Other";
  });
  Launch();
  Open("2a");
  Seconds(0.5);
  auto* hint = LoopIn2a<Hint2101>();
  EXPECT_EQ(hint->playAnimName, "Hint2101Anim");
  EXPECT_EQ(hint->images[0]->color.a, 0.0f) << "a Hint class played in the stage";
  // The second loop has the same fade and sits in the same view. Its alpha of about 0.5 shows that
  // the view did run, and that the class name alone held the other one back.
  EXPECT_GT(s().View("2a")->Find("Other")->GetComponent<Glow>()->images[0]->color.a, 0.4f);

  // The root's name is what matters here: the copied view hangs under an object called "Hint".
  // After half a second of a linear 1 s fade the copy stands at 0.5, while the original in the
  // stage is still at 0.
  GameObject* dialog = scene().CreateObject("Hint");
  GameObject* copy = scene().Clone(*s().View("2a"), dialog);
  copy->SetActive(true);
  Seconds(0.5);
  auto* copied = copy->Find("Loop")->GetComponent<Hint2101>();
  EXPECT_NEAR(copied->images[0]->color.a, 0.5f, 0.02f);
  EXPECT_EQ(hint->images[0]->color.a, 0.0f);
}

// A class without a builder (the base, with no loop of the base picked) builds nothing, and a loop
// that takes no time plays once instead of repeating inside one frame.
class Empty : public Animation {
 public:
  // Setting a scale takes no time, so the sequence has a length of zero. Repeating it would never
  // move the clock on, which is the case the single play guards against.
  void EmptyAnim() { Compose({timeline::SetScale(timeline::Tr(0), 2)}); }
};
ESCAPE_REGISTER_COMPONENT(Empty);
ESCAPE_ANIMATION_BUILDER(Empty, Empty);

TEST_F(AmbientTest, NoBuilderBuildsNothingAndAnInstantLoopPlaysOnce) {
  Author([this](GameScene& s) {
    AddLoop<Animation>(s);
    AddLoop<Empty>(s)->gameObject()->name = "Instant";
  });
  Launch();
  Open("2a");
  // Three frames give an instant loop the chance to repeat. The count of one log line at the end
  // shows that it played only once.
  Frames(3);
  auto* base = LoopIn2a<Animation>();
  EXPECT_EQ(base->playAnimName, "AnimationAnim");
  EXPECT_FALSE(base->seq.IsActive());
  // Calling Play directly on a component with no builder must also be harmless; it adds no second
  // line to the count checked below.
  base->Play();
  auto* instant = s().View("2a")->Find("Instant")->GetComponent<Empty>();
  EXPECT_EQ(instant->transforms[0]->transform.localScale.x, 2.0f);
  EXPECT_EQ(LogCount("the loop takes no time; it plays once"), 1u);
}

// An ID of 0 stands for no condition. The set list holds the flags that are on before the view
// opens, and plays is the outcome expected from them.
struct GateCase {
  const char* name;
  int needFlagID;
  int removeFlagID;
  std::vector<int> set;
  bool plays;
};

// GoogleTest finds this overload through the namespace of GateCase and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class Gating : public AmbientTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gating, FlagsDecideAtActivation) {
  const GateCase& c = GetParam();
  Author([&](GameScene& s) {
    auto* loop = AddLoop<Glow>(s);
    loop->needFlagID = c.needFlagID;
    loop->removeFlagID = c.removeFlagID;
  });
  Launch();
  // The flags go in after the launch and before the view opens, because activation is the moment
  // at which the loop reads them.
  for (int flag : c.set) s().save->SetEnableFlag(flag);
  // An emitter left running from before: activation stops and clears it whatever the flags.
  auto* glow = s().View("2a")->Find("Loop")->GetComponent<Glow>();
  Open("2a");
  Seconds(0.5);
  // After half a second a running fade is near 0.5 and a blocked one is still at 0, so 0.4
  // separates the two with room for a frame of error.
  EXPECT_EQ(glow->images[0]->color.a > 0.4f, c.plays);
  for (auto& emitter : glow->particles) EXPECT_FALSE(emitter->isPlaying());
}

// The rows cover each ID alone and both together. A remove flag that is set stops the loop whether
// the needed flag is set, as in NeedAndRemoveSet, or not asked for, as in OnlyRemoveSet.
INSTANTIATE_TEST_SUITE_P(Ambient, Gating,
                         ::testing::Values(GateCase{"NoFlags", 0, 0, {}, true}, GateCase{"NeedNotSet", 5, 0, {}, false},
                                           GateCase{"NeedSetNoRemove", 5, 0, {5}, true},
                                           GateCase{"NeedSetRemoveUnset", 5, 6, {5}, true},
                                           GateCase{"NeedAndRemoveSet", 5, 6, {5, 6}, false},
                                           GateCase{"OnlyRemoveSet", 0, 6, {6}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmbientTest, TouchTargetAfterAnItemUseStartsTheLoopItsNewFlagAllows) {
  Author([this](GameScene& s) { AddLoop<Glow>(s)->needFlagID = 5; });
  Launch();
  Open("2a");
  Seconds(0.5);
  auto* glow = LoopIn2a<Glow>();
  EXPECT_EQ(glow->images[0]->color.a, 0.0f);
  s().save->SetEnableFlag(5);
  // The view is already open, so no new activation reads the flag; the call does. It goes through
  // the AmbientReplay base, the interface that a caller without the concrete class would use.
  static_cast<AmbientReplay*>(glow)->Play();
  Seconds(0.5);
  EXPECT_NEAR(glow->images[0]->color.a, 0.5f, 0.02f);
}

// The peaks of images[0] during one run: the middle of every stretch of frames where it is opaque.
std::vector<double> Peaks(AmbientTest& test, const Animation& loop, double seconds, const std::function<void()>& frame,
                          const std::function<double()>& since) {
  std::vector<double> peaks;
  // The variable holds the time of the first opaque frame of the current stretch, or -1 outside
  // one. It is added to the list only when the image fades again, so a stretch still opaque at the
  // end of the run is left out.
  double from = -1;
  while (since() < seconds) {
    frame();
    const bool up = loop.images[0]->color.a > 0.99f;
    if (up && from < 0) from = since();
    if (!up && from >= 0) {
      peaks.push_back(from);
      from = -1;
    }
  }
  (void)test;
  return peaks;
}

TEST_F(AmbientTest, LightBlinksThreeNoneAndOneForTwoFiveZero) {
  Author([this](GameScene& s) { AddLoop<Animation>(s, "250")->baseLoop = "Light"; });
  Launch();
  Open("2a");
  auto* light = LoopIn2a<Animation>();
  // The run lasts 7.1 s: one round of 5.6 s and enough of the second to catch its first blink at
  // 6.8 s, but not the next one at 7.2 s.
  const std::vector<double> peaks = Peaks(
      *this, *light, 5.6 + 1.5, [this] { Frame(); }, [this] { return Since(); });
  // 1 s before, three blinks of 0.4 s, 1 s, no blink for '5', 1 s, one blink, 1 s: 5.6 s a round.
  const std::vector<double> expected = {1.2, 1.6, 2.0, 4.4, 5.6 + 1.2};
  // The size is asserted first because the loop below indexes both lists together.
  ASSERT_EQ(peaks.size(), expected.size());
  for (size_t i = 0; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i], expected[i], FRAME * 1.5) << "peak " << i;
}

struct RoundCase {
  const char* loop;
  const char* answer;
  double round;  // seconds of one repetition
  int loops;     // -1: forever
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.loop << " \"" << c.answer << "\""; }

class Rounds : public AmbientTest, public ::testing::WithParamInterface<RoundCase> {};

// One repetition of each named loop for an answer, as its row adds up: Sleep "10" is 1 s before,
// then two characters of 1.25 + 1.25 + 0.3 s; Mochi "10" is 1 s, 0.3 + 1.2 + 0.1 + 1.2 s for the
// '1' and 0.3 + 1 + 0.1 + 1 s for the '0'; characters without a rule ('3') add nothing.
TEST_P(Rounds, EachNamedLoopLastsWhatItsRowAddsUpTo) {
  const RoundCase& c = GetParam();
  Author([&](GameScene& s) {
    auto* loop = AddLoop<Animation>(s, c.answer);
    loop->baseLoop = c.loop;
    // AddLoop gives three images, so this one becomes images[3]. It is added for every row, and
    // only the loops that use it are affected.
    auto* layer = Add(loop->gameObject(), "Layer3")->AddComponent<engine::Image>();
    loop->images.push_back(layer);  // Steam's third layer
  });
  Launch();
  Open("2a");
  Frame();
  auto* loop = LoopIn2a<Animation>();
  // Duration(false) is the length of one repetition and Duration(true) includes the repeats. Owl
  // "01" lasts 5 s and runs 100 times, so 500 s in total; the wider tolerance there allows for
  // float error on such sums. An endless loop reports -1.
  EXPECT_NEAR(loop->seq.Duration(false), c.round, 1e-4);
  if (c.loops > 0) EXPECT_NEAR(loop->seq.Duration(true), c.round * c.loops, 1e-2);
  else EXPECT_EQ(loop->seq.Duration(true), -1.0f) << "forever";
  for (const auto& entry : engine::Log::Entries())  // the loop's own lists are complete
    if (entry.text.rfind("Animation ", 0) == 0) ADD_FAILURE() << entry.text;
}

// The test name joins the loop and its answer because Sleep appears twice, and GoogleTest needs a
// distinct name for each row.
INSTANTIATE_TEST_SUITE_P(Ambient, Rounds,
                         ::testing::Values(RoundCase{"Fan", "", 1, -1}, RoundCase{"Sleep", "10", 6.6, -1},
                                           RoundCase{"Sleep", "3", 1, -1}, RoundCase{"Steam", "120", 9.7, -1},
                                           RoundCase{"Toilet", "1", 5.7, -1}, RoundCase{"Owl", "01", 5, 100},
                                           RoundCase{"Mochi", "10", 6.2, 100}, RoundCase{"Light", "250", 5.6, 100}),
                         [](const auto& info) { return std::string(info.param.loop) + "_" + info.param.answer; });

// A clue that starts particles[i] by digit and is cut off when its view is covered.
ParticleAnimation* AddClue(GameScene& s, const std::string& routine, const std::string& answer) {
  GameObject* puzzle = Add(s.View("2a"), "Puzzle");
  puzzle->AddComponent<Answer>()->answer = answer;
  // The clue sits on the view object itself, so it is activated and deactivated together with the
  // view.
  auto* clue = s.View("2a")->AddComponent<ParticleAnimation>();
  clue->playAnimName = routine;
  clue->refObj = puzzle;
  for (int i = 0; i < 3; ++i) {
    auto* emitter = Add(s.View("2a"), "Emitter" + std::to_string(i))->AddComponent<engine::ParticleSystem>();
    emitter->playOnAwake = false;
    clue->particles.push_back(emitter);
  }
  // The clue gets a ready AudioSource in ses, unlike AddLoop, which hands over only a clip in
  // audios. It does not play on awake, so opening the view alone makes no sound.
  auto* player = Add(s.View("2a"), "Puff")->AddComponent<engine::AudioSource>();
  player->playOnAwake = false;
  player->clip = Clip("puff", 0.5);
  clue->ses.push_back(player);
  return clue;
}

TEST_F(AmbientTest, SteamClueTellsOneTwoZeroOneAsSmallSmallBigSmall) {
  Author([](GameScene& s) { AddClue(s, "Steam", "1201"); });
  Launch();
  auto* clue = s().View("2a")->GetComponent<ParticleAnimation>();
  Open("2a");
  std::vector<std::pair<double, float>> puffs;
  bool was = false;
  while (Since() < 13) {
    Frame();
    engine::ParticleSystem* puff = clue->particles[2].Get();
    // A puff is counted on the frame where emission starts, not on each frame it lasts. Its size
    // is read on that same frame, before a later digit can change it.
    if (puff->isEmitting() && !was) puffs.emplace_back(Since(), puff->startSize);
    was = puff->isEmitting();
  }
  EXPECT_TRUE(clue->particles[0]->isEmitting() && clue->particles[1]->isEmitting()) << "the steam itself";
  // The four characters give four puffs 2.5 s apart, and only the '0' has size 2. The fifth entry
  // is the first puff of the next round, 11.5 s after the one at 1.0 s. The run ends at 13 s,
  // before that round's second puff.
  const std::vector<std::pair<double, float>> expected = {{1.0, 1}, {3.5, 1}, {6.0, 2}, {8.5, 1}, {12.5, 1}};
  ASSERT_EQ(puffs.size(), expected.size());
  for (size_t i = 0; i < puffs.size(); ++i) {
    EXPECT_NEAR(puffs[i].first, expected[i].first, FRAME * 1.5) << "puff " << i;
    EXPECT_EQ(puffs[i].second, expected[i].second) << "puff " << i;
  }
}

TEST_F(AmbientTest, WhaleSpoutsItsDigitsOncePerActivation) {
  Author([](GameScene& s) { AddClue(s, "WhaleParticle", "012"); });
  Launch();
  auto* clue = s().View("2a")->GetComponent<ParticleAnimation>();
  // The second visit must give the same three spouts, so the once-only rule holds for each
  // activation and not for the whole life of the component.
  for (int visit = 0; visit < 2; ++visit) {
    Open("2a");
    std::vector<std::pair<double, float>> spouts;
    bool was = false;
    while (Since() < 12) {
      Frame();
      engine::ParticleSystem* spout = clue->particles[0].Get();
      if (spout->isEmitting() && !was) spouts.emplace_back(Since(), spout->startSpeed);
      was = spout->isEmitting();
    }
    // The digits 0, 1 and 2 differ in start speed: 10, 8 and 5. Watching on until 12 s, long after
    // the last spout at 6.5 s, would bring a repeat into the list and break the size check.
    const std::vector<std::pair<double, float>> expected = {{1.5, 10}, {4.0, 8}, {6.5, 5}};
    ASSERT_EQ(spouts.size(), expected.size()) << "visit " << visit;
    for (size_t i = 0; i < spouts.size(); ++i) {
      EXPECT_NEAR(spouts[i].first, expected[i].first, FRAME * 1.5);
      EXPECT_EQ(spouts[i].second, expected[i].second);
    }
    // Leaving for another view deactivates the clue, so the next Open is a fresh activation.
    Room::instance->Warp("1");
    Frame();
  }
}

TEST_F(AmbientTest, SmokeIsCutOffWhileAnotherViewCoversItsOwn) {
  Author([](GameScene& s) { AddClue(s, "Smoke", "0"); });
  Launch();
  auto* clue = s().View("2a")->GetComponent<ParticleAnimation>();
  Open("2a");
  Seconds(1.2);
  ASSERT_TRUE(clue->particles[0]->isEmitting());
  Room::instance->GoForward(s().View("2ab"));
  Frame();
  EXPECT_FALSE(clue->particles[0]->isPlaying()) << "stopped and cleared";
  // These 3 s are longer than the wait before the first puff, so a routine that kept running under
  // the covering view would have had time to start the emitter again.
  Seconds(3);
  EXPECT_FALSE(clue->particles[0]->isPlaying());
  // Going back shows the view again: the routine starts over from its first digit.
  Room::instance->GoBack();
  opened = engine::Time::time;
  // The first digit starts its emitter about 1 s after activation, so it is still off at 0.9 s and
  // on at 1.1 s. A routine that had gone on from where it was cut would not fit this window.
  Seconds(0.9);
  EXPECT_FALSE(clue->particles[0]->isEmitting());
  Seconds(0.2);
  EXPECT_TRUE(clue->particles[0]->isEmitting());
}

struct BadAnswer {
  const char* answer;
  std::vector<int> bursts;  // particles[i] in order
  const char* logged;
};

void PrintTo(const BadAnswer& c, std::ostream* os) { *os << c.answer; }

class BadAnswers : public AmbientTest, public ::testing::WithParamInterface<BadAnswer> {};

// Star picks particles[D]: a letter or a digit past the three emitters is skipped, logged once.
TEST_P(BadAnswers, StarSkipsWhatItCannotShow) {
  Author([](GameScene& s) { AddClue(s, "Star", GetParam().answer); });
  Launch();
  auto* clue = s().View("2a")->GetComponent<ParticleAnimation>();
  Open("2a");
  std::vector<int> bursts;
  std::vector<bool> was(3, false);
  // A round is 1 s plus 2.3 s for each digit that can be shown, and skipped characters take no
  // time. Two shown digits make 5.6 s. The run covers two rounds and 0.5 s more, which ends inside
  // the 1 s wait of a third round, so no extra burst is recorded.
  const double round = 1 + 2.3 * double(GetParam().bursts.size());
  while (Since() < round * 2 + 0.5) {
    Frame();
    for (int i = 0; i < 3; ++i) {
      const bool on = clue->particles[size_t(i)]->isEmitting();
      if (on && !was[size_t(i)]) bursts.push_back(i);
      was[size_t(i)] = on;
    }
  }
  std::vector<int> twice = GetParam().bursts;
  twice.insert(twice.end(), GetParam().bursts.begin(), GetParam().bursts.end());
  EXPECT_EQ(bursts, twice);
  // The bad character comes up in both rounds, yet the message must be logged only once.
  EXPECT_EQ(LogCount(GetParam().logged), 1u);
}

// Each row places its bad character between or beside good ones, so the bursts after it prove that
// the routine skipped it and went on: "190" still shows the 1 and the 0.
INSTANTIATE_TEST_SUITE_P(Ambient, BadAnswers,
                         ::testing::Values(BadAnswer{"2x0", {2, 0}, "'x' is not a digit"},
                                           BadAnswer{"190", {1, 0}, "picks particles[9], and particles holds 3"}),
                         [](const auto& info) { return std::string(info.param.answer); });

TEST_F(AmbientTest, DeactivationRewindsAndRestoresTheVolumeTheToiletFaded) {
  Author([this](GameScene& s) { AddLoop<Animation>(s, "1")->baseLoop = "Toilet"; });
  Launch();
  Open("2a");
  auto* toilet = LoopIn2a<Animation>();
  Seconds(2.5);
  // AddLoop fills only audios, so the source in ses[0] was put there by the component itself.
  engine::AudioSource* flush = toilet->ses[0].Get();
  ASSERT_TRUE(flush->isPlaying());
  // The volume must be seen below its full value first; otherwise the check for 1.0 after leaving
  // the view would hold even if nothing had been restored.
  EXPECT_LT(flush->volume, 0.9f);
  EXPECT_EQ(toilet->particles[0]->transform().localEulerAngles.z, -180.0f);
  Room::instance->Warp("1");
  Frame();
  EXPECT_FALSE(flush->isPlaying());
  EXPECT_EQ(flush->volume, 1.0f);
}

TEST_F(AmbientTest, FloatingObjBobsFortyUnitsAndSkyJumpsBack) {
  Author([this](GameScene& s) {
    AddLoop<FloatingObj>(s);
    auto* sky = AddLoop<Sky>(s);
    sky->gameObject()->name = "Sky";
    sky->skyDistance = 300;
    sky->skyDuration = 3;
  });
  Launch();
  auto* floating = LoopIn2a<FloatingObj>();
  auto* sky = s().View("2a")->Find("Sky")->GetComponent<Sky>();
  // The positions are read before the view opens, because the loops move their objects from the
  // moment of activation.
  const engine::Vec3 bob = floating->transforms[0]->transform.localPosition();
  const engine::Vec3 drift = sky->transforms[0]->transform.localPosition();
  Open("2a");
  Seconds(2);
  EXPECT_NEAR(floating->transforms[0]->transform.localPosition().y, bob.y + 40, 0.5);
  // The sky covers 300 units in 3 s, so 100 a second: 200 after 2 s. At 3 s it jumps back to its
  // start, and at 4 s it is 100 units into the next pass.
  EXPECT_NEAR(sky->transforms[0]->transform.localPosition().x, drift.x + 200, 2);
  Seconds(2);
  EXPECT_NEAR(floating->transforms[0]->transform.localPosition().y, bob.y, 0.5) << "back down";
  EXPECT_NEAR(sky->transforms[0]->transform.localPosition().x, drift.x + 100, 2) << "started again";
  // There is one stored start for each entry in transforms, and AddLoop adds a single entry.
  ASSERT_EQ(sky->startPositions.size(), 1u);
}

class LiftTest : public GameTest {
 protected:
  // A lift on a touch target of view 2a with two layers of one touch target each.
  Lift* lift = nullptr;
  void SetUp() override {
    GameTest::SetUp();
    Author([this](GameScene& s) {
      TouchManager* target = s.AddTarget("2a", "Shelf");
      // The lift needs a flag ID on its touch target only for the log line that each tap writes,
      // which the first test counts.
      target->needFlagID = 3;
      lift = target->gameObject()->AddComponent<Lift>();
      lift->duration = 1;
      lift->se = Clip("lift", 0.2);
      for (int i = 0; i < 2; ++i) {
        GameObject* layer = Add(s.View("2a"), "Layer" + std::to_string(i));
        layer->AddComponent<engine::CanvasGroup>();
        Lift::LiftArray entry;
        entry.image = layer->AddComponent<engine::Image>();
        auto* touch = Add(layer, "Touch")->AddComponent<engine::Image>();
        entry.enableTouches.push_back(touch);
        lift->liftArray.push_back(entry);
      }
    });
    Launch();
    Room::instance->Warp("2a");
    Frame();
  }
  // A layer's visibility is the alpha of its CanvasGroup, not the colour of its image, so children
  // such as the touch area fade with it.
  float Alpha(int i) const {
    return lift->liftArray[size_t(i)].image->gameObject()->GetComponent<engine::CanvasGroup>()->alpha;
  }
  bool Touchable(int i) const { return lift->liftArray[size_t(i)].enableTouches[0]->raycastTarget; }
  // This identifies the playback in progress. Comparing it before and after a tap tells whether
  // the tap started the sound again.
  uint64_t Voice() const { return lift->liftSound->voice().value; }
};

TEST_F(LiftTest, EachTapLiftsOneLayerAndATapDuringAFadeDoesNothing) {
  ASSERT_TRUE(lift->liftSound);
  EXPECT_EQ(Alpha(0), 0.0f) << "room start-up readies the lift";
  lift->LiftAnim();
  const uint64_t first = Voice();
  EXPECT_NE(first, 0u);
  // The layer can be touched as soon as its fade begins, not only when it has finished.
  EXPECT_TRUE(Touchable(0));
  Seconds(0.5);
  lift->LiftAnim();  // during the fade
  EXPECT_EQ(lift->count, 1);
  EXPECT_EQ(Voice(), first) << "not even the sound";
  // Both taps have written the line, including the one that was ignored, so the log comes before
  // the check for a running fade.
  EXPECT_EQ(LogCount("<color=yellow>needFlagID:3</color>"), 2u);
  Seconds(0.6);
  EXPECT_EQ(Alpha(0), 1.0f);
  lift->LiftAnim();
  Seconds(1.1);
  EXPECT_EQ(lift->count, 2);
  EXPECT_EQ(Alpha(1), 1.0f);
  // The count equals the number of layers, so this tap resets it to 0 and turns the touch areas
  // off immediately. The alphas are checked only after 1.1 s, once a fade of 1 s would be over.
  lift->LiftAnim();  // all lifted: everything drops at once
  EXPECT_EQ(lift->count, 0);
  EXPECT_FALSE(Touchable(0) || Touchable(1));
  Seconds(1.1);
  EXPECT_EQ(Alpha(0) + Alpha(1), 0.0f);
}

TEST_F(LiftTest, LeavingTheViewDropsTheLayersEvenMidFade) {
  lift->LiftAnim();
  Seconds(0.5);
  Room::instance->GoBack();
  Frame();
  // The wait is longer than the half of the fade that was left, so a tween still running after the
  // view closed would have raised the alpha by now.
  Seconds(1);
  EXPECT_EQ(Alpha(0), 0.0f);
  EXPECT_FALSE(Touchable(0));
  EXPECT_EQ(lift->count, 0);
  // A tap during a fade is ignored, so a lift that still believed it was fading would refuse this
  // one and its count would stay at 0.
  Room::instance->Warp("2a");
  Frame();
  lift->LiftAnim();
  EXPECT_EQ(lift->count, 1) << "the cut-off fade does not leave the lift stuck";
}

}  // namespace
}  // namespace gametest
