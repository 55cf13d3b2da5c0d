// The beach house's own scripts on the fixed clock: when each member ends, the opening and its skip,
// the fan switched off, the clue loops' digits and the hint loops' groups. Times are seconds of
// game time after the start (Play, or the activation that creates a loop).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/animations/particle_animation.h"
#include "game/animations/touch_animation.h"
#include "game/debug/stage_linter.h"
#include "game/puzzles/answer.h"
#include "game/stages/beach_house/ambient_loops.h"
#include "game/stages/beach_house/clue_loops.h"
#include "game/stages/beach_house/opening.h"
#include "game/stages/beach_house/whale_particle.h"
#include "game_scene.h"

namespace gametest {
namespace {

constexpr double FRAME = 1.0 / 60;

template <class T>
T* Make(GameObject* o, const std::string& type) {
  auto* component = dynamic_cast<T*>(o->Attach(engine::TypeRegistry::Find(type)->Create()));
  EXPECT_TRUE(component) << type;
  return component;
}

engine::Image* Picture(GameObject* parent, const std::string& name, float alpha = 0) {
  auto* image = Add(parent, name)->AddComponent<engine::Image>();
  image->color.a = alpha;
  return image;
}

// A fan turning under `parent`: the loop that TurnOff stops.
BeachHouse::Fan* AddFan(GameObject* parent) {
  auto* fan = Make<BeachHouse::Fan>(Add(parent, "Fan"), "BeachHouse.Fan");
  for (int i = 0; i < 2; ++i) fan->images.push_back(Picture(fan->gameObject(), "Blade" + std::to_string(i)));
  return fan;
}

// Eight transparent pictures, two opaque groups, the first picture's object as transforms[0], a
// turning fan as objects[0] and seven short sounds: enough for every member.
TouchAnimation* AddMember(GameScene& s, const std::string& type) {
  GameObject* o = Add(s.View("1"), "Member", {0, 0}, {600, 600});
  auto* member = Make<TouchAnimation>(o, type);
  if (!member) return nullptr;
  for (int i = 0; i < 8; ++i) member->images.push_back(Picture(o, "Picture" + std::to_string(i)));
  for (int i = 0; i < 2; ++i)
    member->canvasGroups.push_back(Add(o, "Group" + std::to_string(i))->AddComponent<engine::CanvasGroup>());
  member->transforms.push_back(member->images[0]->gameObject());
  member->objects.push_back(AddFan(o)->gameObject());
  for (int i = 0; i < 7; ++i) member->audios.push_back(Clip("se" + std::to_string(i), 0.1));
  return member;
}

// The opening, inactive until shown: five layers (the fourth opaque), the hopping figure, its
// overlay group, the skip label and seven short sounds.
BeachHouse::Opening* AddOpening(GameScene& s) {
  GameObject* o = Add(s.canvas, "Opening", {0, 0}, {1080, 1920});
  auto* opening = Make<BeachHouse::Opening>(o, "BeachHouse.Opening");
  for (int i = 0; i < 5; ++i) opening->images.push_back(Picture(o, "Layer" + std::to_string(i), i == 3 ? 1.0f : 0.0f));
  opening->transforms.push_back(opening->images[4]->gameObject());
  opening->canvasGroup = o->AddComponent<engine::CanvasGroup>();
  opening->skipButton = Add(o, "Skip")->AddComponent<engine::Text>();
  for (int i = 0; i < 7; ++i) opening->audios.push_back(Clip("op" + std::to_string(i), 0.1));
  o->SetActive(false);
  return opening;
}

// A puzzle whose answer a clue loop spells out.
GameObject* Puzzle(GameScene& s, const std::string& answer) {
  GameObject* puzzle = Add(s.View("1"), "Puzzle");
  puzzle->AddComponent<Answer>()->answer = answer;
  return puzzle;
}

class BeachHouseTest : public GameTest {
 protected:
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    GameTest::TearDown();
  }
  void Mark() { t0 = engine::Time::time; }
  double Now() const { return engine::Time::time - t0; }
  // Frames until `t` seconds after the mark, to the frame.
  void Until(double t) {
    while (Now() < t - FRAME / 2) Frame();
  }
  // The moments (after the mark, up to `t`) at which `started` turns true.
  std::vector<double> Starts(double t, const std::function<bool()>& started) {
    std::vector<double> at;
    bool before = started();
    while (Now() < t - FRAME / 2) {
      Frame();
      const bool now = started();
      if (now && !before) at.push_back(Now());
      before = now;
    }
    return at;
  }

  double t0 = 0;
};

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], FRAME * 1.01) << what << " " << i;
}

// ---- the stage's table: when every member ends ----

enum class End { OnComplete, ClearScene, Hidden };

struct EndRow {
  const char* type;
  double at;
  End end;
  bool useItemSound;
};

void PrintTo(const EndRow& row, std::ostream* os) { *os << row.type; }

// TurnOff's sequence starts on the frame after Play, so it ends one frame after its 8.4 s.
const EndRow END_ROWS[] = {
    {"BeachHouse.TurnOff", 8.4 + FRAME, End::OnComplete, false},
    {"BeachHouse.UseHandle", 10.1, End::OnComplete, true},
    {"BeachHouse.UseLighter", 6.7, End::OnComplete, true},
    {"BeachHouse.UseOpener", 3.5, End::OnComplete, true},
    {"BeachHouse.UseShakerLid", 13.0, End::OnComplete, true},
    {"BeachHouse.UseShavedIce", 5.4, End::OnComplete, true},
    {"BeachHouse.UseSyrup", 6.0, End::OnComplete, true},
    {"BeachHouse.UseWatermelon", 12.0, End::ClearScene, true},
    {"BeachHouse.Opening", BeachHouse::Opening::END, End::Hidden, false},
};

class Ends : public BeachHouseTest, public ::testing::WithParamInterface<EndRow> {};

TEST_P(Ends, EachMemberEndsAtItsTime) {
  const EndRow& row = GetParam();
  TouchAnimation* member = nullptr;
  BeachHouse::Opening* opening = nullptr;
  Author([&](GameScene& s) {
    if (row.end == End::Hidden) opening = AddOpening(s);
    else member = AddMember(s, row.type);
  });
  Launch();
  engine::Log::Clear();
  (void)Played();
  std::vector<double> calls;
  Mark();
  if (opening) {
    opening->gameObject()->SetActive(true);
  } else {
    member->ReadySE();
    member->Play();
    member->onComplete = [&] { calls.push_back(Now()); };
  }
  const std::vector<std::string> first = Played();
  EXPECT_EQ(std::find(first.begin(), first.end(), "useItem") != first.end(), row.useItemSound);

  Until(row.at - 2 * FRAME);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  if (opening) {
    EXPECT_TRUE(opening->gameObject()->activeSelf());
  }
  Until(row.at + FRAME);
  switch (row.end) {
    case End::OnComplete:
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_NEAR(calls[0], row.at, FRAME / 2);
      break;
    case End::ClearScene:
      EXPECT_EQ(engine::SceneManager::PendingBuildIndex(), 2);
      EXPECT_TRUE(calls.empty()) << "the ending never calls onComplete";
      EXPECT_EQ(LogCount("is missing"), 0u);
      break;
    case End::Hidden: EXPECT_FALSE(opening->gameObject()->activeSelf()); break;
  }
  if (row.end == End::ClearScene) return;  // the scene is left
  Until(row.at + 3);
  EXPECT_EQ(calls.size(), row.end == End::OnComplete ? 1u : 0u) << "called once, or never for the opening";
  EXPECT_EQ(LogCount("is missing"), 0u);
}

INSTANTIATE_TEST_SUITE_P(BeachHouse, Ends, ::testing::ValuesIn(END_ROWS),
                         [](const auto& info) { return std::string(info.param.type).substr(sizeof("BeachHouse")); });

// ---- the opening ----

TEST_F(BeachHouseTest, TheOpeningPlaysItsSoundsHopsAndPulsesItsSkipLabel) {
  BeachHouse::Opening* opening = nullptr;
  Author([&](GameScene& s) { opening = AddOpening(s); });
  Launch();
  Mark();
  opening->gameObject()->SetActive(true);
  GameObject* figure = opening->transforms[0].Get();
  const float ground = figure->transform.localPosition().y;
  std::vector<std::vector<double>> sounds(7);
  std::vector<bool> was(7, false);
  float highest = ground, labelLowest = 1;
  double labelLowestAt = 0;
  while (Now() < BeachHouse::Opening::END - FRAME) {
    Frame();
    for (size_t i = 0; i < 7; ++i) {
      const bool playing = opening->ses[i]->isPlaying();
      if (playing && !was[i]) sounds[i].push_back(Now());
      was[i] = playing;
    }
    highest = std::max(highest, figure->transform.localPosition().y);
    if (Now() < 1.5 && opening->skipButton->color.a < labelLowest) {
      labelLowest = opening->skipButton->color.a;
      labelLowestAt = Now();
    }
    if (std::abs(Now() - 2.0) < FRAME / 2) {
      EXPECT_NEAR(opening->skipButton->color.a, 1, 0.01) << "the label back";
    }
    if (std::abs(Now() - 10.8) < FRAME / 2) {
      EXPECT_NEAR(figure->transform.localPosition().y, ground + 20, 0.01);
    }
    if (std::abs(Now() - 7.0) < FRAME / 2) {
      EXPECT_FLOAT_EQ(opening->images[2]->color.a, 0);
      EXPECT_FLOAT_EQ(opening->images[3]->color.a, 0);
      EXPECT_FLOAT_EQ(opening->images[0]->color.a, 1);
    }
  }
  const double at[] = {1.5, 3.0, 4.3, 5.8, 7.3, 10.3, 12.6};
  for (size_t i = 0; i < 7; ++i) ExpectTimes(sounds[i], {at[i]}, "ses[" + std::to_string(i) + "]");
  EXPECT_NEAR(highest, ground + 20, 0.01);
  EXPECT_FLOAT_EQ(figure->transform.localPosition().y, ground);
  EXPECT_NEAR(labelLowestAt, 1.0, FRAME);
  EXPECT_NEAR(labelLowest, 0, 0.01);
  EXPECT_NEAR(opening->canvasGroup->alpha, 0, 0.01);
}

// The skip at 4.0 s: the overlay fades out over 0.8 s while the prologue goes on (its 4.3 s step
// still starts), then the object is hidden and nothing of either sequence runs any more.
TEST_F(BeachHouseTest, AnOpeningSkippedAtFourSecondsFadesAndStopsWhereItIs) {
  BeachHouse::Opening* opening = nullptr;
  Author([&](GameScene& s) { opening = AddOpening(s); });
  Launch();
  Mark();
  opening->gameObject()->SetActive(true);
  Until(4.0);
  opening->SkipOpeningAnim();
  Until(4.35);
  EXPECT_GT(opening->canvasGroup->alpha, 0.1f);
  EXPECT_LT(opening->canvasGroup->alpha, 0.9f);
  EXPECT_TRUE(opening->ses[2]->isPlaying()) << "the 4.3 s sound";
  EXPECT_GT(opening->images[2]->color.a, 0) << "the 4.3 s fade";
  Until(4.8 - FRAME);
  EXPECT_TRUE(opening->gameObject()->activeSelf());
  Until(4.8 + FRAME);
  EXPECT_FALSE(opening->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(opening->canvasGroup->alpha, 0);
  EXPECT_FALSE(opening->opAnim.IsActive());
  EXPECT_FALSE(opening->skipButtonAnim.IsActive());
  const float layer2 = opening->images[2]->color.a, label = opening->skipButton->color.a;
  while (Now() < 14) {
    Frame();
    for (size_t i = 3; i < 7; ++i) ASSERT_FALSE(opening->ses[i]->isPlaying()) << "ses[" << i << "] at " << Now();
  }
  EXPECT_FLOAT_EQ(opening->images[2]->color.a, layer2);
  EXPECT_FLOAT_EQ(opening->images[3]->color.a, 1) << "the 5.8 s fade never ran";
  EXPECT_FLOAT_EQ(opening->skipButton->color.a, label);
}

// ---- the fan switched off ----

// At 3.2 s the fan's loop jumps to its start and stays paused, through the end and after; it plays
// again when its object is next activated.
TEST_F(BeachHouseTest, TurnOffRewindsTheFansLoopUntilItsObjectIsShownAgain) {
  TouchAnimation* member = nullptr;
  Author([&](GameScene& s) { member = AddMember(s, "BeachHouse.TurnOff"); });
  Launch();
  auto* fan = member->objects[0]->GetComponent<BeachHouse::Fan>();
  ASSERT_TRUE(fan->seq.IsPlaying());
  member->ReadySE();
  Mark();
  member->Play();
  Until(3.2 - FRAME);
  EXPECT_TRUE(fan->seq.IsPlaying());
  Until(3.2 + 2 * FRAME);
  EXPECT_FALSE(fan->seq.IsPlaying());
  EXPECT_TRUE(fan->seq.IsActive()) << "rewound, not killed";
  for (auto& blade : fan->images) EXPECT_FLOAT_EQ(blade->color.a, 0);
  Until(10);
  EXPECT_FALSE(fan->seq.IsPlaying());
  fan->gameObject()->SetActive(false);
  fan->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_TRUE(fan->seq.IsPlaying());
  EXPECT_GT(fan->images[0]->color.a, 0);
}

// ---- the clue loops ----

// SeaOtter "20": after the leading 1 s, three flashes, 0.7 s, one flash, 0.7 s, the 1 s end wait:
// a round of 4.6 s.
TEST_F(BeachHouseTest, SeaOtterFlashesThreeTimesForTwoAndOnceForZero) {
  BeachHouse::SeaOtter* otter = nullptr;
  Author([&](GameScene& s) {
    otter = Make<BeachHouse::SeaOtter>(Add(s.View("2a"), "Otter"), "BeachHouse.SeaOtter");
    otter->images.push_back(Picture(otter->gameObject(), "Flash"));
    otter->audios = {Clip("squeak", 0.1)};
    otter->refObj = Puzzle(s, "20");
  });
  Launch();
  Room::instance->Warp("2a");
  Mark();
  const std::vector<double> flashes = Starts(4.6 + 1.5, [&] { return otter->ses[0]->isPlaying(); });
  ExpectTimes(flashes, {1.0, 1.3, 1.6, 2.6, 4.6 + 1.0, 4.6 + 1.3}, "flashes");
  EXPECT_NEAR(otter->seq.Duration(false), 4.6, 1e-4);
}

// Shell "10": the closed shells are made opaque white when the loop is built; shell 1 opens first
// (its open picture two places further on), then shell 0, 2.4 s later.
TEST_F(BeachHouseTest, ShellOpensTheShellOfEachDigitInTurn) {
  Animation* shell = nullptr;
  Author([&](GameScene& s) {
    shell = Make<Animation>(Add(s.View("2a"), "Shell"), "BeachHouse.Shell");
    for (int i = 0; i < 4; ++i) {
      engine::Image* picture = Picture(shell->gameObject(), "P" + std::to_string(i));
      picture->color = {0.5f, 0.5f, 0.5f, 0};
      shell->images.push_back(picture);
    }
    shell->audios = {Clip("se", 0.1)};
    shell->refObj = Puzzle(s, "10");
  });
  Launch();
  Room::instance->Warp("2a");
  Mark();
  auto alphas = [&] {
    std::vector<float> out;
    for (auto& image : shell->images) out.push_back(image->color.a);
    return out;
  };
  EXPECT_EQ(shell->images[0]->color, engine::Color::White());
  EXPECT_EQ(shell->images[1]->color, engine::Color::White());
  Until(1.8);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0, 0, 1})) << "shell 1 open";
  Until(3.3);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0, 0})) << "both closed";
  Until(4.2);
  EXPECT_EQ(alphas(), (std::vector<float>{0, 1, 1, 0})) << "shell 0 open";
}

struct SkipCase {
  const char* type;
  const char* answer;
  int images;
  const char* logged;
  double round;  // what the digits left make of a round
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.type << " \"" << c.answer << "\""; }

class SkippedCharacters : public BeachHouseTest, public ::testing::WithParamInterface<SkipCase> {};

// A character the loop cannot show is left out with one log line; the rest of the answer plays.
TEST_P(SkippedCharacters, AreLoggedOnceAndLeftOutOfTheRound) {
  const SkipCase& c = GetParam();
  Animation* loop = nullptr;
  Author([&](GameScene& s) {
    loop = Make<Animation>(Add(s.View("2a"), "Loop"), c.type);
    for (int i = 0; i < c.images; ++i) loop->images.push_back(Picture(loop->gameObject(), "P" + std::to_string(i)));
    loop->audios = {Clip("se", 0.1)};
    loop->refObj = Puzzle(s, c.answer);
  });
  Launch();
  Room::instance->Warp("2a");
  Seconds(2 * c.round + 0.5);
  EXPECT_NEAR(loop->seq.Duration(false), c.round, 1e-4);
  EXPECT_EQ(LogCount(c.logged), 1u);
  EXPECT_EQ(LogCount("is missing"), 0u);
}

// SeaOtter "2x0": 1 + three flashes and 0.7 + one flash and 0.7 + 1. Shell "20" with two shells:
// 1 + the '0' (2.4) + 1.
INSTANTIATE_TEST_SUITE_P(
    BeachHouse, SkippedCharacters,
    ::testing::Values(SkipCase{"BeachHouse.SeaOtter", "2x0", 1, "character 2 'x' is not a digit; it is skipped", 4.6},
                      SkipCase{"BeachHouse.Shell", "20", 4,
                               "digit 2 opens the shell images[4], and images holds 4; it is skipped", 4.4}),
    [](const auto& info) { return std::string(info.param.type).substr(sizeof("BeachHouse")); });

// Whale: the spout's speed by digit, 4 s per digit after 1.1 s; a digit without a speed (3) spouts
// at the speed before it. The sound is at full volume at each spout and fades out after 2 s.
TEST_F(BeachHouseTest, WhaleSpoutsAtTheSpeedOfEachDigitAndKeepsItForAThree) {
  BeachHouse::Whale* whale = nullptr;
  Author([&](GameScene& s) {
    whale = Make<BeachHouse::Whale>(Add(s.View("2a"), "Whale"), "BeachHouse.Whale");
    auto* spout = Add(whale->gameObject(), "Spout")->AddComponent<engine::ParticleSystem>();
    spout->playOnAwake = false;
    spout->looping = false;
    spout->duration = 0.5f;
    spout->startLifetime = 0.5f;
    whale->particles.push_back(spout);
    whale->audios = {Clip("blow", 3)};
    whale->refObj = Puzzle(s, "0312");
  });
  Launch();
  Room::instance->Warp("2a");
  Mark();
  engine::ParticleSystem* spout = whale->particles[0].Get();
  std::vector<double> at;
  std::vector<float> speeds, volumes;
  bool before = false;
  while (Now() < 17.1 - FRAME / 2) {
    Frame();
    const bool on = spout->isEmitting();
    if (on && !before) {
      at.push_back(Now());
      speeds.push_back(spout->startSpeed);
      volumes.push_back(whale->ses[0]->volume);
    }
    before = on;
    if (std::abs(Now() - 4.1) < FRAME / 2) {
      EXPECT_LT(whale->ses[0]->volume, 0.9f) << "fading";
    }
  }
  ExpectTimes(at, {1.1, 5.1, 9.1, 13.1}, "spouts");
  EXPECT_EQ(speeds, (std::vector<float>{11, 11, 8, 4}));
  EXPECT_EQ(volumes, (std::vector<float>{1, 1, 1, 1}));
  EXPECT_NEAR(whale->seq.Duration(false), 18.1, 1e-4);
}

struct GravityCase {
  const char* name;
  const char* root;
  const char* aboveParent;
  float gravity;
};

void PrintTo(const GravityCase& c, std::ostream* os) { *os << c.name; }

class WhaleGravity : public BeachHouseTest, public ::testing::WithParamInterface<GravityCase> {};

// The copies of the view are drawn at other sizes, so the spout falls at another rate in each.
TEST_P(WhaleGravity, TheSpoutFallsByTheCopyItIsIn) {
  const GravityCase& c = GetParam();
  Launch();
  GameObject* o = Add(Add(Add(scene().CreateObject(c.root), c.aboveParent), "Frame"), "Whale");
  o->SetActive(false);
  auto* whale = Make<BeachHouse::Whale>(o, "BeachHouse.Whale");
  auto* spout = Add(o, "Spout")->AddComponent<engine::ParticleSystem>();
  spout->gravityModifier = 0.5f;
  whale->particles.push_back(spout);
  o->SetActive(true);
  EXPECT_FLOAT_EQ(spout->gravityModifier, c.gravity);
}

INSTANTIATE_TEST_SUITE_P(BeachHouse, WhaleGravity,
                         ::testing::Values(GravityCase{"Album", "SideMenu", "HintImage", 0.8f},
                                           GravityCase{"Hint", "Hint", "HintImage", 0.3f},
                                           GravityCase{"HintUp", "Hint", "HintUpImage", 0.9f},
                                           GravityCase{"Elsewhere", "Stage", "Wall", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The registered class runs the base's routine: the spout once per digit, once per activation.
TEST_F(BeachHouseTest, WhaleParticlePlaysItsDigitsOncePerActivation) {
  ParticleAnimation* clue = nullptr;
  Author([&](GameScene& s) {
    clue = Make<ParticleAnimation>(s.View("2a"), "BeachHouse.WhaleParticle");
    clue->playAnimName = "WhaleParticle";
    auto* spout = Add(s.View("2a"), "Spout")->AddComponent<engine::ParticleSystem>();
    spout->playOnAwake = false;
    clue->particles.push_back(spout);
    clue->refObj = Puzzle(s, "01");
  });
  Launch();
  Room::instance->Warp("2a");
  Mark();
  engine::ParticleSystem* spout = clue->particles[0].Get();
  std::vector<float> speeds;
  const std::vector<double> at = Starts(12, [&] {
    if (spout->isEmitting() && (speeds.empty() || speeds.back() != spout->startSpeed))
      speeds.push_back(spout->startSpeed);
    return spout->isEmitting();
  });
  ExpectTimes(at, {1.5, 4.0}, "spouts");
  EXPECT_EQ(speeds, (std::vector<float>{10, 8}));
}

// ---- the hint dialog's loops ----

// Only the copy under "Hint" plays: its group comes in from 1 s, stays to 4 s and is gone at 5 s,
// every 5 s. In the stage Hint2101 leaves its group as authored (its reset is a step of the loop),
// while HintDuck made its own transparent when the loop was built.
TEST_F(BeachHouseTest, TheHintLoopsFadeTheirGroupOnlyInTheHintDialogsCopy) {
  Author([&](GameScene& s) {
    for (const char* type : {"BeachHouse.Hint2101", "BeachHouse.HintDuck"}) {
      GameObject* o = Add(s.View("2a"), std::string(type).substr(sizeof("BeachHouse")));
      auto* loop = Make<BeachHouse::FadingHint>(o, type);
      loop->canvasGroups.push_back(Add(o, "Group")->AddComponent<engine::CanvasGroup>());
    }
  });
  Launch();
  Room::instance->Warp("2a");
  Seconds(2);
  auto group = [](GameObject* view, const char* name) {
    return view->Find(name)->GetComponent<BeachHouse::FadingHint>()->canvasGroups[0]->alpha;
  };
  EXPECT_FLOAT_EQ(group(s().View("2a"), "Hint2101"), 1);
  EXPECT_FLOAT_EQ(group(s().View("2a"), "HintDuck"), 0);

  GameObject* copy = scene().Clone(*s().View("2a"), scene().CreateObject("Hint"));
  copy->SetActive(true);
  Mark();
  for (const char* name : {"Hint2101", "HintDuck"}) {
    EXPECT_FLOAT_EQ(group(copy, name), name == std::string("Hint2101") ? 1.0f : 0.0f) << name << " at the start";
  }
  Until(0.5);
  for (const char* name : {"Hint2101", "HintDuck"}) EXPECT_FLOAT_EQ(group(copy, name), 0) << name;
  Until(3);
  for (const char* name : {"Hint2101", "HintDuck"}) EXPECT_FLOAT_EQ(group(copy, name), 1) << name;
  Until(5.0 + FRAME);
  for (const char* name : {"Hint2101", "HintDuck"}) EXPECT_NEAR(group(copy, name), 0, 0.01) << name;
  Until(8);
  for (const char* name : {"Hint2101", "HintDuck"}) EXPECT_FLOAT_EQ(group(copy, name), 1) << name << " again";
}

// ---- the linter ----

struct LintCase {
  const char* name;
  std::function<void(GameScene&)> author;
  const char* message;  // empty: nothing to report
};

void PrintTo(const LintCase& c, std::ostream* os) { *os << c.name; }

template <class T>
T* Find(GameScene& s, const std::string& view, const std::string& name) {
  return s.View(view)->Find(name)->GetComponent<T>();
}

class Lint : public BeachHouseTest, public ::testing::WithParamInterface<LintCase> {};

// What each member addresses is checked against its lists, each problem under the member's object
// and the field of its list.
TEST_P(Lint, AListTooShortIsReportedWithItsObjectAndField) {
  const LintCase& c = GetParam();
  GameScene s;
  c.author(s);
  std::string all;
  size_t count = 0;
  for (const std::string& problem : StageLinter::Check("beach.json", s.Roots()))
    if (problem.find("BeachHouse.") != std::string::npos) {
      all += "\n  " + problem;
      ++count;
    }
  if (!*c.message) {
    EXPECT_EQ(count, 0u) << all;
    return;
  }
  EXPECT_EQ(count, 1u) << all;
  EXPECT_NE(all.find(c.message), std::string::npos) << all;
}

void Member(GameScene& s, const char* type, int images = 8) {
  TouchAnimation* member = AddMember(s, type);
  member->images.resize(size_t(images));
}

void Loop(GameScene& s, const char* type, const std::string& answer, int images) {
  auto* loop = Make<Animation>(Add(s.View("1"), "Loop"), type);
  for (int i = 0; i < images; ++i) loop->images.push_back(Picture(loop->gameObject(), "P" + std::to_string(i)));
  loop->audios = {Clip("se", 0.1)};
  loop->refObj = Puzzle(s, answer);
}

const LintCase LINT_CASES[] = {
    {"Complete",
     [](GameScene& s) {
       for (const char* type :
            {"BeachHouse.TurnOff", "BeachHouse.UseHandle", "BeachHouse.UseLighter", "BeachHouse.UseOpener",
             "BeachHouse.UseShakerLid", "BeachHouse.UseShavedIce", "BeachHouse.UseSyrup"})
         Member(s, type);
       AddOpening(s);
       Loop(s, "BeachHouse.SeaOtter", "20", 1);
       Loop(s, "BeachHouse.Shell", "0110", 4);
     },
     ""},
    {"ShakerLidWithSevenPictures", [](GameScene& s) { Member(s, "BeachHouse.UseShakerLid", 7); },
     "Member #BeachHouse.UseShakerLid field \"images\": UseShakerLid: images[7] is missing"},
    {"TurnOffOnAnObjectWithoutALoop",
     [](GameScene& s) {
       TouchAnimation* member = AddMember(s, "BeachHouse.TurnOff");
       member->objects[0] = member->images[0]->gameObject();
     },
     "Member #BeachHouse.TurnOff field \"objects\": TurnOff: objects[0] carries no Animation"},
    {"OpeningWithoutItsGroup", [](GameScene& s) { AddOpening(s)->canvasGroup = nullptr; },
     "Opening #BeachHouse.Opening field \"canvasGroup\": OpeningAnim: canvasGroup is missing"},
    {"OpeningWithFourLayers", [](GameScene& s) { AddOpening(s)->images.resize(4); },
     "Opening #BeachHouse.Opening field \"images\": OpeningAnim: images[4] is missing"},
    {"ShellDigitPastItsOpenShells", [](GameScene& s) { Loop(s, "BeachHouse.Shell", "02", 4); },
     "Loop #BeachHouse.Shell: ShellAnim: digit 2 opens the shell images[4], and images holds 4"},
    {"SeaOtterLetter", [](GameScene& s) { Loop(s, "BeachHouse.SeaOtter", "2x", 1); },
     "SeaOtterAnim: answer \"2x\" character 2 'x' is not a digit"},
    {"WhaleWithoutItsSpout", [](GameScene& s) { Loop(s, "BeachHouse.Whale", "0", 0); },
     "Loop #BeachHouse.Whale field \"particles\": WhaleAnim: particles[0] is missing"},
    {"HintDuckWithoutItsGroup", [](GameScene& s) { Make<Animation>(Add(s.View("1"), "Duck"), "BeachHouse.HintDuck"); },
     "Duck #BeachHouse.HintDuck field \"canvasGroups\": HintDuckAnim: canvasGroups[0] is missing"},
};

INSTANTIATE_TEST_SUITE_P(BeachHouse, Lint, ::testing::ValuesIn(LINT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
