// The stages' answer and wrong-answer animations on the fixed clock: when each plays its sound and
// calls back (or, for the park's exit, changes the scene), the class-name log lines, and the crab's
// sounds following the sound setting of each play.
#include <string>

#include "engine/data/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/platform/prefs.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/answer_animation.h"
#include "game/puzzles/wrong_answer_animation.h"
#include "game/rooms/fade_manager.h"
#include "game/shared/sound_players.h"
#include "game_scene.h"

namespace gametest {
namespace {

constexpr double FRAME = 1.0 / 60;

// Two pictures (transparent), two groups (opaque, on objects of their own) and one sound: enough
// for every member.
template <class T>
T* AddMember(GameScene& s, const std::string& type) {
  GameObject* o = Add(s.View("1"), "Puzzle", {0, 200}, {600, 300});
  auto* member = dynamic_cast<T*>(o->Attach(engine::TypeRegistry::Find(type)->Create()));
  EXPECT_TRUE(member) << type;
  if (!member) return nullptr;
  for (int i = 0; i < 2; ++i) {
    auto* image = Add(o, "Picture" + std::to_string(i))->AddComponent<engine::Image>();
    image->color.a = 0;
    member->images.push_back(image);
    member->canvasGroups.push_back(Add(o, "Group" + std::to_string(i))->AddComponent<engine::CanvasGroup>());
  }
  member->audios = {Clip("se", 0.1)};
  return member;
}

struct MemberRow {
  const char* type;
  double soundAt;
  double onComplete;
  const char* logged;  // the class-name line, or null
};

void PrintTo(const MemberRow& row, std::ostream* os) { *os << row.type; }

const MemberRow ROWS[] = {
    {"School.AnswerBag", 2.0, 2.8, "AnswerBag"},       {"School.AnswerClock", 2.0, 3.3, "AnswerClock"},
    {"School.AnswerDevice", 2.5, 3.8, "AnswerDevice"}, {"School.AnswerDoor", 2.0, 3.3, "AnswerDoor"},
    {"Park.AnswerPhone", 1.8, 3.0, nullptr},           {"BeachHouse.AnswerCrab", 0.7, 1.5, "AnswerCrab"},
    {"BeachHouse.WrongAnswerCrab", 1.7, 4.3, nullptr},
};

class MemberTest : public GameTest {
 protected:
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    GameTest::TearDown();
  }

  // Plays the member as a check does (ReadySE, Play, then onComplete) and steps for `seconds`.
  template <class T>
  void PlayFor(T& member, double seconds) {
    member.ReadySE();
    member.Play();
    const double t0 = engine::Time::time;
    member.onComplete = [this, t0] { calls.push_back(engine::Time::time - t0); };
    soundAt = -1;
    while (engine::Time::time - t0 < seconds - FRAME / 2) {
      Frame();
      if (soundAt < 0 && member.ses.at(0)->isPlaying()) soundAt = engine::Time::time - t0;
    }
  }

  std::vector<double> calls;
  double soundAt = -1;
};

class Members : public MemberTest, public ::testing::WithParamInterface<MemberRow> {};

TEST_P(Members, PlaysItsSoundAndCallsBackOnceAtItsTime) {
  const MemberRow& row = GetParam();
  const bool wrong = std::string(row.type).find("Wrong") != std::string::npos;
  AnswerAnimation* answer = nullptr;
  WrongAnswerAnimation* wrongAnswer = nullptr;
  Author([&](GameScene& s) {
    if (wrong) wrongAnswer = AddMember<WrongAnswerAnimation>(s, row.type);
    else answer = AddMember<AnswerAnimation>(s, row.type);
  });
  Launch();
  engine::Log::Clear();
  if (wrong) PlayFor(*wrongAnswer, 6);
  else PlayFor(*answer, 6);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], row.onComplete, FRAME / 2);
  EXPECT_NEAR(soundAt, row.soundAt, FRAME / 2);
  for (const char* name :
       {"AnswerBag", "AnswerClock", "AnswerDevice", "AnswerDoor", "AnswerPhone", "AnswerCrab", "WrongAnswerCrab"}) {
    size_t exact = 0;
    for (const auto& line : engine::Log::Lines()) exact += line == name;
    EXPECT_EQ(exact, row.logged && name == std::string(row.logged) ? 1u : 0u) << name;
  }
  EXPECT_EQ(LogCount("is missing"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stages, Members, ::testing::ValuesIn(ROWS), [](const auto& info) {
  std::string name = info.param.type;
  name.erase(name.find('.'), 1);
  return name;
});

// The park's exit: solved through the check, it fades to the clear scene instead of calling back,
// so no reward runs, no flag is set and the blocking panel stays up until the scene changes.
TEST_F(MemberTest, TheParkExitLoadsTheClearSceneAndSetsNoFlag) {
  Answer* puzzle = nullptr;
  AnswerAnimation* exit = nullptr;
  Author([&](GameScene& s) {
    s.managers->AddComponent<AnswerAction>();
    exit = AddMember<AnswerAnimation>(s, "Park.AnswerDoor");
    puzzle = exit->gameObject()->AddComponent<Answer>();
    puzzle->answer = puzzle->input = "7";
    puzzle->enableFlagID = 5;
  });
  Launch();
  engine::Log::Clear();
  AnswerAction::instance->CheckAnswer(*puzzle);
  const double t0 = engine::Time::time;
  auto until = [&](double t) {
    while (engine::Time::time - t0 < t - FRAME / 2) Frame();
  };
  until(0.7);
  EXPECT_TRUE(exit->canvasGroups[0]->gameObject()->activeSelf());
  EXPECT_EQ(exit->canvasGroups[0]->alpha, 0);  // shown transparent, then faded in
  until(3.28);
  EXPECT_FALSE(FadeManager::isFadeOut);
  EXPECT_EQ(exit->images[0]->color.a, 1);
  until(3.32);
  EXPECT_TRUE(FadeManager::isFadeOut);
  EXPECT_EQ(FadeManager::nextScene, AnswerAnimation::CLEAR_SCENE);
  until(4.78);
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
  until(4.82);
  EXPECT_EQ(engine::SceneManager::PendingBuildIndex(), 2);
  EXPECT_FALSE(Flag(5));
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(LogCount("<b>入力</b>"), 0u);  // no reward
  EXPECT_EQ(LogCount("AnswerDoor"), 1u);
}

// A wrong cloud sequence prepares the crab before every play: its sounds follow the setting of that
// moment, and the players are made once.
TEST_F(MemberTest, TheWrongAnswerCrabIsMutedByTheSettingOfEachPlay) {
  WrongAnswerAnimation* crab = nullptr;
  Author([&](GameScene& s) { crab = AddMember<WrongAnswerAnimation>(s, "BeachHouse.WrongAnswerCrab"); });
  Launch();
  for (int effects : {0, 1, 0}) {
    engine::Prefs::SetInt(SoundPlayers::EFFECTS_SETTING, effects);
    PlayFor(*crab, 4.5);
    EXPECT_EQ(crab->ses.at(0)->mute, effects == 0) << effects;
    EXPECT_GE(soundAt, 0) << "the snap plays, muted or not";
  }
  ASSERT_EQ(calls.size(), 3u);
  for (double call : calls) EXPECT_NEAR(call, 4.3, FRAME / 2);
  size_t players = 0;
  for (const auto& component : crab->gameObject()->components())
    players += dynamic_cast<engine::AudioSource*>(component.get()) != nullptr;
  EXPECT_EQ(players, 1u);
}

}  // namespace
}  // namespace gametest
