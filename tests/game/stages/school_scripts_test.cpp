// The school's item-use animations and ambient loops on the fixed clock: when each member calls
// back (or, for the exit key, changes the scene), the hat's stack across taps and hiding, the
// loupe's mark and end state, the note's scales, the dial's resting angles, and clue digits that
// pick past a list. Times are seconds after Play (or after the view opened).
#include <cmath>
#include <string>

#include "engine/data/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/fx/particle_system.h"
#include "game/animations/animation.h"
#include "game/animations/touch_animation.h"
#include "game/debug/stage_linter.h"
#include "game/puzzles/answer.h"
#include "game/rooms/fade_manager.h"
#include "game/stages/school/hat.h"
#include "game/stages/school/use_loupe.h"
#include "game_scene.h"

namespace gametest {
namespace {

constexpr double FRAME = 1.0 / 60;

float Wrap360(float degrees) {
  const float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

// Enough of every list for any member: five transparent pictures, each on its own movable object
// (images[i] on transforms[i], as the hats and the loupe are), an opaque group, a hidden object, a
// particle renderer, a three-point path and three short sounds. The member's own object carries an
// Image (the loupe's mark).
template <class T>
T* AddMember(GameObject* parent, const std::string& type, int pictures = 5) {
  GameObject* o = Add(parent, "Member", {100, 200}, {600, 600});
  o->AddComponent<engine::Image>();
  auto* member = dynamic_cast<T*>(o->Attach(engine::TypeRegistry::Find(type)->Create()));
  EXPECT_TRUE(member) << type;
  if (!member) return nullptr;
  for (int i = 0; i < pictures; ++i) {
    GameObject* piece = Add(o, "Piece" + std::to_string(i), {0, 0}, {100, 100});
    auto* image = piece->AddComponent<engine::Image>();
    image->color.a = 0;
    member->images.push_back(image);
    member->transforms.push_back(piece);
  }
  return member;
}

TouchAnimation* AddItemUse(GameScene& s, const std::string& type) {
  auto* member = AddMember<TouchAnimation>(s.View("1"), type);
  if (!member) return nullptr;
  GameObject* o = member->gameObject();
  member->canvasGroups.push_back(Add(o, "Group")->AddComponent<engine::CanvasGroup>());
  GameObject* dust = Add(o, "Dust");
  dust->SetActive(false);
  member->objects.push_back(dust);
  auto* renderer = dust->AddComponent<engine::ParticleSystem>();
  renderer->playOnAwake = false;
  member->particleRenderers.push_back(renderer);
  member->path = {{0, 0, 0}, {120, 80, 0}, {240, 0, 0}};
  member->pathDuration = 1;
  member->audios = {Clip("a", 0.1), Clip("b", 0.1), Clip("c", 0.1)};
  return member;
}

// A loop in view 1 spelling out `answer` from a puzzle beside it, with `pictures` pieces.
Animation* AddLoop(GameScene& s, const std::string& type, const std::string& answer, int pictures = 3) {
  auto* loop = AddMember<Animation>(s.View("1"), type, pictures);
  if (!loop) return nullptr;
  GameObject* puzzle = Add(s.View("1"), "Puzzle");
  puzzle->AddComponent<Answer>()->answer = answer;
  loop->refObj = puzzle;
  loop->path = {{0, 0, 0}, {100, 200, 0}, {200, 0, 0}};
  loop->audios = {Clip("loop", 0.1)};
  return loop;
}

class SchoolTest : public GameTest {
 protected:
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    GameTest::TearDown();
  }

  // Plays the member as a touch target does (ReadySE, Play, then its callback).
  void Start(TouchAnimation& member) {
    member.ReadySE();
    member.Play();
    t0 = engine::Time::time;
    member.onComplete = [this] { calls.push_back(Since()); };
  }
  void Until(double t) {
    while (Since() < t - FRAME / 2) Frame();
  }
  double Since() const { return engine::Time::time - t0; }

  std::vector<double> calls;
  double t0 = 0;
};

// ---- when every member ends ----

struct EndRow {
  const char* type;
  double end;  // onComplete, or the clear scene loading
};

void PrintTo(const EndRow& row, std::ostream* os) { *os << row.type; }

const EndRow ITEM_USE_ENDS[] = {
    {"School.Hat", 1.0},       {"School.UseBattery", 5.0},  {"School.UseBroom", 5.4}, {"School.UseDriver", 9.3},
    {"School.UseEraser", 6.5}, {"School.UseFood", 5.7},     {"School.UseHand", 1.8},  {"School.UseKey", 7.0},
    {"School.UseLoupe", 3.9},  {"School.UseScissors", 8.4}, {"School.UseStick", 5.3},
};

class ItemUseEnds : public SchoolTest, public ::testing::WithParamInterface<EndRow> {};

TEST_P(ItemUseEnds, CallsBackOnceAtItsTimeOrLoadsTheClearScene) {
  const EndRow& row = GetParam();
  TouchAnimation* member = nullptr;
  Author([&](GameScene& s) { member = AddItemUse(s, row.type); });
  Launch();
  ASSERT_TRUE(member);
  engine::Log::Clear();
  Start(*member);
  double loadAt = -1;
  while (Since() < row.end + 0.1) {
    Frame();
    if (loadAt < 0 && engine::SceneManager::HasPendingLoad()) loadAt = Since();
  }
  const bool endsStage = std::string(row.type) == "School.UseKey";
  if (endsStage) {
    EXPECT_TRUE(calls.empty()) << "the exit key never calls back";
    EXPECT_NEAR(loadAt, row.end, FRAME / 2);
    EXPECT_EQ(engine::SceneManager::PendingBuildIndex(), 2);
  } else {
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], row.end, FRAME / 2);
    EXPECT_LT(loadAt, 0);
  }
  EXPECT_EQ(LogCount("is missing"), 0u);
  EXPECT_EQ(LogCount("has no"), 0u);
}

INSTANTIATE_TEST_SUITE_P(School, ItemUseEnds, ::testing::ValuesIn(ITEM_USE_ENDS),
                         [](const auto& info) { return std::string(info.param.type).substr(7); });

// The loops never end; what their data decides is the length of one round for an answer.
TEST_F(SchoolTest, EachLoopRoundLastsWhatItsDigitsTake) {
  struct Row {
    const char* type;
    const char* answer;
    float round;
  };
  const Row rows[] = {
      {"School.Ball", "12", 1 + 2 * 3.4f + 1},       // each ball's spin outlasts its 3 s flight
      {"School.Goldfish", "120", 1 + 3 * 2.6f + 1},  // 0.8 up, 0.4, 0.8 the ripple, 0.6
      {"School.MusicNote", "12", 1 + 2 * 4.6f + 1},  // the 4 s float and the 0.6 s pop
      {"School.Rota", "", 0.8f + 5 * 3 + 4 * 0.6f + 1.2f},
  };
  std::vector<Animation*> loops;
  Author([&](GameScene& s) {
    loops.clear();
    for (const Row& row : rows) loops.push_back(AddLoop(s, row.type, row.answer));
  });
  Launch();
  for (size_t i = 0; i < std::size(rows); ++i) {
    ASSERT_TRUE(loops[i]);
    EXPECT_EQ(loops[i]->playAnimName, std::string(rows[i].type).substr(7) + "Anim");
    EXPECT_NEAR(loops[i]->seq.Duration(false), rows[i].round, 1e-4) << rows[i].type;
    EXPECT_TRUE(loops[i]->seq.IsPlaying()) << rows[i].type;
  }
  EXPECT_EQ(LogCount("is missing"), 0u);
}

// ---- the hat ----

class HatTest : public SchoolTest {
 protected:
  // Three hats, each at its own local origin inside a stack placed away from the world origin.
  void LaunchStack(const std::string& parentName = "Stack") {
    Author([this, parentName](GameScene& s) {
      GameObject* stack = Add(s.View("1"), parentName, {-300, 150}, {400, 400});
      hat = AddMember<School::Hat>(stack, "School.Hat", 3);
      hat->audios = {Clip("lift", 0.1)};
    });
    Launch();
  }
  float Alpha(int i) const { return hat->images[size_t(i)]->color.a; }
  engine::Vec3 Local(int i) const { return hat->transforms[size_t(i)]->transform.localPosition(); }
  engine::Vec3 World(int i) const { return hat->transforms[size_t(i)]->transform.position(); }

  School::Hat* hat = nullptr;
};

TEST_F(HatTest, FiveTapsLiftThreeHatsBringThemBackAndLiftTheFirstAgain) {
  LaunchStack();
  for (int i = 0; i < 3; ++i) hat->images[size_t(i)]->color.a = 1;
  struct Tap {
    double end;
    int countAfter;
    int lifted;  // the hat this tap lifts, or -1 when it brings them back
  };
  const Tap taps[] = {{1.0, 1, 0}, {1.0, 2, 1}, {1.0, 3, 2}, {0.6, 0, -1}, {1.0, 1, 0}};
  for (size_t k = 0; k < std::size(taps); ++k) {
    const Tap& tap = taps[k];
    calls.clear();
    Start(*hat);
    if (tap.lifted < 0) {
      EXPECT_EQ(hat->count, 0) << "the count is cleared at the tap " << k + 1;
    }
    EXPECT_EQ(hat->ses[0]->isPlaying(), tap.lifted >= 0) << k + 1;
    Until(tap.end + 0.3);
    ASSERT_EQ(calls.size(), 1u) << k + 1;
    EXPECT_NEAR(calls[0], tap.end, FRAME / 2) << k + 1;
    EXPECT_EQ(hat->count, tap.countAfter) << k + 1;
    if (tap.lifted >= 0) {
      EXPECT_EQ(Alpha(tap.lifted), 0) << k + 1;
      EXPECT_NEAR(World(tap.lifted).x, 0, 1e-3) << "the tap puts a lifted hat at the world origin";
      EXPECT_NEAR(World(tap.lifted).y, 0, 1e-3);
    } else {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(i), 1) << i;
    }
  }
}

TEST_F(HatTest, HidingTheStackWithTwoHatsLiftedPutsEveryHatBackAndClearsTheCount) {
  LaunchStack();
  for (int k = 0; k < 2; ++k) {
    Start(*hat);
    Until(1.1);
  }
  ASSERT_EQ(hat->count, 2);
  hat->gameObject()->parent()->SetActive(false);
  EXPECT_EQ(hat->count, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hat->images[size_t(i)]->color, engine::Color::White()) << i;
    EXPECT_EQ(Local(i), (engine::Vec3{0, 0, 0})) << i;
  }
  EXPECT_FALSE(hat->autoAnim.IsActive()) << "no demonstration outside a copy";
}

// In a copy of the view the stack plays by itself: after 0.6 s each hat rises (0.2 s later, for
// 0.4 s), fades for 0.4 s and is put back at its local origin, 0.3 s apart; then all come back
// (0.2 s each) and the stack rests 0.6 s: 0.6 + 3 x 1.3 + 0.6 + 0.6 = 5.7 s a round, forever.
TEST_F(HatTest, ACopyOfTheViewDemonstratesTheStackOverAndOver) {
  LaunchStack("Stack(Clone)");
  ASSERT_TRUE(hat->autoAnim.IsActive());
  EXPECT_NEAR(hat->autoAnim.Duration(false), 5.7, 1e-4);
  t0 = engine::Time::time;  // made while the launch frame ran, it plays from the next one
  for (double round : {0.0, 5.7}) {
    Until(round + 1.2);
    EXPECT_NEAR(Local(0).y, 50, 1e-2) << round;
    EXPECT_NEAR(Alpha(0), 1, 1e-3) << round;
    Until(round + 1.65);
    EXPECT_EQ(Local(0), (engine::Vec3{0, 0, 0})) << "put back at its local origin";
    EXPECT_EQ(Alpha(0), 0);
    Until(round + 4.45);
    EXPECT_EQ(Alpha(2), 0);
    Until(round + 5.15);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Alpha(i), 1, 1e-4) << round << " hat " << i;
  }
  EXPECT_EQ(hat->count, 0) << "the demonstration leaves the count alone";
}

// ---- the exit key and the loupe ----

// Tapped on its touch target: the key's sounds at 0.6, 1.9 and 4.2, the fade at 5.5 and the clear
// scene at 7.0; the target's effect never runs (no flag), and the blocking panel stays up.
TEST_F(SchoolTest, TheExitKeyLeavesTheStageWithoutTheTargetsEffect) {
  TouchManager* door = nullptr;
  TouchAnimation* key = nullptr;
  Author([&](GameScene& s) {
    door = s.AddTarget("1", "Door", {0, 0}, {400, 400});
    door->enableFlagID = 5;
    GameObject* o = door->gameObject();
    key = dynamic_cast<TouchAnimation*>(o->Attach(engine::TypeRegistry::Find("School.UseKey")->Create()));
    for (int i = 0; i < 3; ++i) {
      auto* image = Add(o, "Picture" + std::to_string(i))->AddComponent<engine::Image>();
      image->color = {1, 1, 1, 0};
      image->raycastTarget = false;
      key->images.push_back(image);
    }
    key->canvasGroups.push_back(Add(o, "Before")->AddComponent<engine::CanvasGroup>());
    key->audios = {Clip("a", 0.1), Clip("b", 0.1), Clip("c", 0.1)};
  });
  Launch();
  ASSERT_TRUE(key);
  ASSERT_EQ(Tap(door), door->gameObject());
  t0 = engine::Time::time;
  EXPECT_TRUE(PanelUp());
  for (auto [at, sound] : {std::pair{0.6, 0}, {1.9, 1}, {4.2, 2}}) {
    Until(at - 0.02);
    EXPECT_FALSE(key->ses[size_t(sound)]->isPlaying()) << at;
    Until(at + 0.02);
    EXPECT_TRUE(key->ses[size_t(sound)]->isPlaying()) << at;
  }
  Until(5.48);
  EXPECT_FALSE(FadeManager::isFadeOut);
  EXPECT_EQ(key->images[2]->color.a, 1);
  Until(5.52);
  EXPECT_TRUE(FadeManager::isFadeOut);
  Until(6.98);
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  Until(7.02);
  EXPECT_EQ(engine::SceneManager::PendingBuildIndex(), 2);
  EXPECT_FALSE(Flag(5));
  EXPECT_TRUE(PanelUp());
}

class LoupeTest : public SchoolTest {
 protected:
  void LaunchLoupe(const std::string& root = "") {
    Author([this, root](GameScene& s) {
      loupe = AddMember<School::UseLoupe>(s.View("1"), "School.UseLoupe", 2);
      loupe->transforms.resize(1);
      loupe->transforms[0]->transform.anchoredPosition = {-200, -300};
      loupe->audios = {Clip("loupe", 0.1)};
    });
    Launch();
  }
  engine::Image* Mark() const { return loupe->GetComponent<engine::Image>(); }

  School::UseLoupe* loupe = nullptr;
};

TEST_F(LoupeTest, AUsedLoupeStaysMarkedInPlaceUntilItsViewIsHidden) {
  LaunchLoupe();
  const engine::Vec3 start = loupe->transforms[0]->transform.localPosition();
  EXPECT_EQ(loupe->startPos, start);
  Start(*loupe);
  EXPECT_FALSE(Mark()->enabled()) << "the mark is set at the tap";
  Until(4);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(loupe->transforms[0]->transform.localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(loupe->images[1]->color.a, 1);

  // Shown again while marked: the end state at once.
  loupe->gameObject()->SetActive(false);
  EXPECT_TRUE(Mark()->enabled());
  EXPECT_EQ(loupe->images[0]->color, (engine::Color{1, 1, 1, 0}));
  EXPECT_EQ(loupe->images[1]->color.a, 0);
  EXPECT_EQ(loupe->transforms[0]->transform.localPosition(), start);
  Mark()->SetEnabled(false);
  loupe->gameObject()->SetActive(true);
  EXPECT_EQ(loupe->images[1]->color, engine::Color::White());
  EXPECT_EQ(loupe->transforms[0]->transform.localPosition(), (engine::Vec3{0, 0, 0}));
}

// The album's copy (root "SideMenu") keeps what it showed when hidden; the hint dialog's copy (root
// "Hint") shows the end state once flag 4 is set, without a play.
TEST_F(LoupeTest, TheAlbumKeepsTheEndStateAndTheHintShowsItAfterFlagFour) {
  Author([this](GameScene& s) {
    s.canvas->name = "SideMenu";
    loupe = AddMember<School::UseLoupe>(s.View("1"), "School.UseLoupe", 2);
    loupe->audios = {Clip("loupe", 0.1)};
  });
  Launch();
  Start(*loupe);
  Until(4);
  loupe->gameObject()->SetActive(false);
  EXPECT_FALSE(Mark()->enabled());
  EXPECT_EQ(loupe->images[1]->color.a, 1);

  Author([this](GameScene& s) {
    s.canvas->name = "Hint";
    loupe = AddMember<School::UseLoupe>(s.View("1"), "School.UseLoupe", 2);
    loupe->gameObject()->SetActive(false);
  });
  Relaunch();
  loupe->gameObject()->SetActive(true);
  EXPECT_EQ(loupe->images[1]->color.a, 0) << "flag 4 is not set yet";
  loupe->gameObject()->SetActive(false);
  SaveManager::instance->SetEnableFlag(School::UseLoupe::END_STATE_FLAG);
  loupe->gameObject()->SetActive(true);
  EXPECT_EQ(loupe->images[1]->color, engine::Color::White());
  EXPECT_EQ(loupe->transforms[0]->transform.localPosition(), (engine::Vec3{0, 0, 0}));
}

// ---- the loops ----

class LoopTest : public SchoolTest {
 protected:
  Animation* LaunchLoop(const std::string& type, const std::string& answer, int pictures = 3) {
    Animation* loop = nullptr;
    Author([&](GameScene& s) { loop = AddLoop(s, type, answer, pictures); });
    Launch();
    t0 = engine::Time::time;  // built while the launch frame ran, it plays from the next one
    return loop;
  }
};

// A note starts at 0.8 for a 1 and 1.2 for a 0; for any other digit it keeps what the previous
// note's pop (x 1.2) left. Notes start at 1 + 4.6 k.
TEST_F(LoopTest, TheNoteSetsItsScaleOnlyForTheDigitsZeroAndOne) {
  Animation* note = LaunchLoop("School.MusicNote", "1202");
  const float starts[] = {0.8f, 0.8f * 1.2f, 1.2f, 1.2f * 1.2f};
  for (size_t k = 0; k < std::size(starts); ++k) {
    Until(1 + 4.6 * double(k) + 0.1);
    EXPECT_NEAR(note->transforms[0]->transform.localScale.x, starts[k], 1e-4) << "note " << k + 1;
  }
  Until(1 + 4.6 * 4 - 0.1);
  EXPECT_NEAR(note->transforms[0]->transform.localScale.x, 1.44f * 1.2f, 1e-4) << "the last pop";
}

// Five clockwise turns, each ending at its target as written (the long way), at rest at 270°, 210°,
// 90°, 30° and 0° in every round of 19.4 s.
TEST_F(LoopTest, TheDialRestsAtTheSameFiveAnglesInEveryRound) {
  Animation* dial = LaunchLoop("School.Rota", "");
  const float targets[] = {-450, -150, -270, -330, -360};
  const float rests[] = {270, 210, 90, 30, 0};
  for (double round : {0.0, 19.4}) {
    for (int k = 0; k < 5; ++k) {
      Until(round + 0.8 + 3 * (k + 1) + 0.6 * k + 0.3);
      const float z = dial->transforms[0]->transform.localEulerAngles.z;
      EXPECT_NEAR(z, targets[k], 1e-3) << round << " turn " << k + 1;
      EXPECT_NEAR(Wrap360(z + 1e-3f), rests[k], 1e-2) << round << " turn " << k + 1;
    }
  }
}

// A digit that picks past the end of a list (or a character that is no digit) is left out with
// one log line; the other digits still play.
TEST_F(LoopTest, ClueDigitsPastAListAreSkippedWithOneLogLine) {
  struct Row {
    const char* type;
    const char* answer;
    const char* logged;
    float round;
  };
  const Row rows[] = {
      {"School.Ball", "05", "picks images[5], and images holds 3", 1 + 3.4f + 1},
      {"School.Goldfish", "1x", "'x' is not a digit", 1 + 2.6f + 1},
      {"School.MusicNote", "7?", "'?' is not a digit", 1 + 4.6f + 1},
  };
  for (const Row& row : rows) {
    Animation* loop = LaunchLoop(row.type, row.answer);
    EXPECT_NEAR(loop->seq.Duration(false), row.round, 1e-4) << row.type;
    Seconds(8);
    EXPECT_EQ(LogCount(row.logged), 1u) << row.type;
    EndScene();
    ResetProcess();
  }
}

// ---- the linter ----

// The linter reads the lists as authored: a member whose lists are too short is named with the
// field, and so are a clue whose answer picks past a list and a clue with no puzzle to read.
TEST_F(SchoolTest, TheLinterReportsMembersWhoseListsAreTooShort) {
  GameScene s;
  AddMember<TouchAnimation>(s.View("1"), "School.UseScissors", 3);
  GameObject* broom = Add(s.View("2"), "Broom");
  broom->Attach(engine::TypeRegistry::Find("School.UseBroom")->Create());
  GameObject* stack = Add(s.View("3"), "Stack");
  auto* hat = AddMember<School::Hat>(stack, "School.Hat", 2);
  hat->transforms.resize(1);
  Animation* ball = AddLoop(s, "School.Ball", "13");
  ball->transforms.resize(2);
  AddMember<Animation>(s.View("4"), "School.Goldfish", 1);
  const std::vector<std::string> problems = StageLinter::Check("school.json", s.Roots());
  auto has = [&](const std::string& part) {
    size_t n = 0;
    for (const auto& p : problems) n += p.find(part) != std::string::npos;
    return n;
  };
  EXPECT_EQ(has("1/Member #School.UseScissors field \"images\": UseScissors: images[3] is missing"), 1u);
  EXPECT_EQ(has("UseScissors: images[4] is missing"), 1u);
  EXPECT_EQ(has("field \"ses\": UseScissors: ses[1] is missing"), 1u);
  EXPECT_EQ(has("Broom #School.UseBroom field \"particleRenderers\": UseBroom: particleRenderers[0] is missing"), 1u);
  EXPECT_EQ(has("Broom #School.UseBroom field \"transforms\""), 1u);
  EXPECT_EQ(has("Stack/Member #School.Hat field \"transforms\": HatAnim: transforms[1] is missing"), 1u);
  EXPECT_EQ(has("Stack/Member #School.Hat field \"ses\""), 1u);
  EXPECT_EQ(has("BallAnim: answer \"13\" character 2 picks transforms[3], and transforms holds 2"), 1u);
  EXPECT_EQ(has("4/Member #School.Goldfish: GoldfishAnim: refObj is not set; the loop has no digits to show"), 1u);
}

}  // namespace
}  // namespace gametest
