// AnswerAction against a bare puzzle: when a check succeeds, what the reward does, and when it comes
// (0.7 s of real time after the check, counted on the fixed clock).
#include <functional>

#include "engine/data/type_registry.h"
#include "engine/platform/prefs.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/answer_action.h"
#include "game/puzzles/answer_animation.h"
#include "game/rooms/door.h"
#include "game/shared/sound_players.h"
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;
using Strings = std::vector<std::string>;

constexpr int PAUSE_FRAMES = 42;  // 0.7 s at 60 frames a second

// Records what the reward had done when the item dialog opened.
class OpenProbe : public engine::Component {
 public:
  std::function<void()> onOpen;

 protected:
  void OnEnable() override {
    // onOpen is assigned after AddComponent returns, so an enable before that finds it empty and
    // does nothing.
    if (onOpen) onOpen();
  }
};
ESCAPE_REGISTER_COMPONENT(OpenProbe);

// A member that ends half a second after Play, on the game clock.
class HalfSecondAnimation : public AnswerAnimation {
 public:
  void Play() override {
    // The call fires half a second later, when this component may be gone. The Ref then yields
    // null and nothing is completed, where a captured this would dangle.
    engine::Ref<HalfSecondAnimation> self(this);
    engine::Tween::DelayedCall(0.5f, [self] {
      if (auto* a = self.Get()) a->Complete();
    });
  }
};
ESCAPE_REGISTER_COMPONENT(HalfSecondAnimation);

// Declared ahead because the two depend on each other: the callbacks of a case take the fixture,
// and the fixture takes the case as its parameter.
class AnswerCheckTest;

// The rows fill these members by position, so a new member goes at the end or every row shifts.
// The defaults describe a success whose reward comes after 42 frames with the "correct" sound.
// Each line in logged must appear exactly once, and those in notLogged not at all.
struct CheckCase {
  const char* name;
  std::function<void(GameScene&, Answer&)> author;                  // before launch
  std::function<void(AnswerCheckTest&, Answer&)> before = nullptr;  // after launch, before the check
  bool success = true;
  Strings logged = {};
  Strings notLogged = {};
  std::function<void(AnswerCheckTest&, Answer&)> after = nullptr;  // once the reward is due
  Strings played = {"correct"};                                    // by a success
  int frames = PAUSE_FRAMES;                                       // from the check to the reward
};

// Lets GoogleTest print the case's name instead of the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class AnswerCheckTest : public GameTest, public ::testing::WithParamInterface<CheckCase> {
 public:
  using GameTest::Flag;
  using GameTest::LogCount;
  using GameTest::OwnedNames;
  using GameTest::PanelUp;
  using GameTest::Played;
  using GameTest::s;
  using GameTest::scene;
  using GameTest::ViewStack;
  // door and atOpen carry values between the callbacks of one case: before fills door, the probe
  // fills atOpen, and after checks it.
  Door* door = nullptr;
  Strings atOpen;
};

// The smallest puzzle with a visible reward: the input equals the answer, no flag is needed, and
// success sets flag 5.
void Solvable(GameScene& s, Answer& a) {
  (void)s;
  a.answer = "201";
  a.input = "201";
  a.enableFlagID = 5;
}

const CheckCase CASES[] = {
    {"EmptyNeedFlagsCount", Solvable, nullptr, true, {"入力:201"}, {"needFlag不足"}},
    {"EveryUnsetNeedFlagIsLogged",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       // Flag 3 is set after launch, so 2 and 4 are missing and each gets its own line. No input
       // line may appear: the flags are checked first and end the check.
       a.needFlagIDs = {2, 3, 4};
     },
     [](AnswerCheckTest&, Answer&) { SaveManager::instance->SetEnableFlag(3); },
     false,
     {"needFlag不足:2", "needFlag不足:4"},
     {"needFlag不足:3", "入力:"}},
    {"IgnoreNeedFlagSkipsTheFlags",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       a.needFlagIDs = {2, 3};
       // Flags 2 and 3 stay unset, yet the check passes and logs no shortage. The input is still
       // compared and logged.
       s.game->ignoreNeedFlag = true;
     },
     nullptr,
     true,
     {"入力:201"},
     {"needFlag不足"}},
    {"ForceCorrectAcceptsAnyInputUnlogged",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       // Both the input (999 against 201) and flag 7 would fail a normal check; forceCorrect
       // passes over both without logging either.
       a.input = "999";
       a.needFlagIDs = {7};
       s.game->forceCorrect = true;
     },
     nullptr,
     true,
     {},
     {"入力:", "needFlag不足"}},
    {"AWrongInputIsLoggedAndNothingElse",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       a.input = "200";
     },
     nullptr,
     false,
     {"入力:200"}},
    {"ThePauseIsRealTime", Solvable, [](AnswerCheckTest&, Answer&) { engine::Time::timeScale = 0.25f; }, true},
    {"UnlockWithEverythingEmpty",
     [](GameScene&, Answer&) {},
     nullptr,
     true,
     {"<b>----------</b>", "<b>入力</b>", "<color=yellow>needFlagID未設定</color>"},
     {"enableFlagID:"},
     [](AnswerCheckTest& t, Answer&) {
       // Empty input equals empty answer, so the check succeeds with nothing to give. The reward
       // must then leave flags, view, items and dialog as they were.
       for (int id = 1; id < 60; ++id) EXPECT_FALSE(t.Flag(id)) << id;
       EXPECT_EQ(t.ViewStack(), Strings{"1"});
       EXPECT_TRUE(t.OwnedNames().empty());
       EXPECT_FALSE(ItemDialog::instance->IsOpen());
     }},
    {"TheItemComesAfterTheFlagTheDoorAndTheView",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       a.needFlagIDs = {1};
       // Both items are authored so that the shell can be spawned after launch and the duck can be
       // given by the reward.
       s.AddItem(N::duck);
       s.AddItem(N::shell);
       a.getItemName = N::duck;
       a.removeItemName = N::shell;
       a.WarpID = s.View("2a");
       GameObject* o = Add(s.View("2a"), "Lid", {0, -300}, {400, 300});
       auto* door = o->AddComponent<Door>();
       GameObject* picture = Add(o, "Picture", {0, 0}, {400, 300});
       // The door's picture is a child with its own CanvasGroup, while doorTouch below gets the
       // object that carries the Door.
       door->doorImage = picture->AddComponent<engine::Image>();
       picture->AddComponent<engine::CanvasGroup>();
       a.doorTouch = o;
     },
     [](AnswerCheckTest& t, Answer&) {
       SaveManager::instance->SetEnableFlag(1);
       // The box has to hold the shell before the check, or its removal could not be seen in the
       // list of owned items.
       ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::shell));
       t.door = t.scene().FindByName("Lid")->GetComponent<Door>();
       // The probe runs at the moment the dialog opens and notes what is done by then. Flag, door
       // and view must all show, which proves that the item comes last; a look after the reward
       // could not tell the order.
       t.s().dialogPanel->AddComponent<OpenProbe>()->onOpen = [&t] {
         t.atOpen = {t.Flag(5) ? "flag" : "-", t.door->open ? "door" : "-", t.ViewStack().back()};
       };
     },
     true,
     {"<color=yellow>enableFlagID:5</color>", "<color=yellow>needFlagID:1</color>"},
     {"needFlagID未設定"},
     [](AnswerCheckTest& t, Answer&) {
       EXPECT_EQ(t.atOpen, (Strings{"flag", "door", "2a"}));
       EXPECT_EQ(t.OwnedNames(), std::vector<N>{N::duck});
       EXPECT_EQ(AnswerAction::instance->getItem->name, N::duck);
       EXPECT_TRUE(ItemDialog::instance->IsOpen());
       // Called outside any handler, a reward's flag and items are still one write.
       const size_t writes = SaveData::Savedatabase().WriteCount();
       // Swaps the items back: flag 6 is set, the shell comes in and the duck goes out. These are
       // three changes, and the write count may grow by 1.
       AnswerAction::instance->Unlock(nullptr, false, nullptr, 6, {}, N::shell, N::duck, {}, false);
       EXPECT_EQ(SaveData::Savedatabase().WriteCount() - writes, 1u);
       EXPECT_TRUE(t.Flag(6));
       EXPECT_EQ(t.OwnedNames(), std::vector<N>{N::shell});
     }},
    {"ASolvedPuzzleDestroyedInThePauseStillLowersThePanel",
     Solvable,
     [](AnswerCheckTest& t, Answer& a) {
       // 0.3 s falls inside the 0.7 s pause. The panel must still come down after the full 42
       // frames, but flag 5 stays unset and no sound plays, since the sound belongs to the reward.
       // The Answer no longer exists when after runs, so that callback must not use it.
       engine::Tween::DelayedCall(0.3f, [&t, &a] { t.scene().Destroy(a.gameObject()); });
     },
     true,
     {"no reward is given"},
     {"<b>入力</b>"},
     [](AnswerCheckTest& t, Answer&) { EXPECT_FALSE(t.Flag(5)); },
     {}},
    // The pause starts when the answer animation ends, not when the check succeeds.
    {"ThePauseFollowsTheAnswerAnimation",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       // Half a second is 30 frames, so the reward is due at 30 + 42 = 72 frames after the check.
       a.gameObject()->AddComponent<HalfSecondAnimation>();
     },
     nullptr,
     true,
     {},
     {},
     nullptr,
     {"correct"},
     30 + PAUSE_FRAMES},
    // Bare on a puzzle, the base animates nothing; it must still end, or the panel never comes down.
    {"ABareAnswerAnimationStillEnds",
     [](GameScene& s, Answer& a) {
       Solvable(s, a);
       // The base completes one frame later, which makes 43 frames in all.
       a.gameObject()->AddComponent<AnswerAnimation>();
     },
     nullptr,
     true,
     {"animates nothing"},
     {},
     nullptr,
     {"correct"},
     1 + PAUSE_FRAMES},
};

TEST_P(AnswerCheckTest, ChecksAndRewards) {
  const CheckCase& c = GetParam();
  Answer* puzzle = nullptr;
  Author([&](GameScene& s) {
    s.managers->AddComponent<AnswerAction>();
    puzzle = Add(s.View("1"), "Puzzle")->AddComponent<Answer>();
    c.author(s, *puzzle);
  });
  Launch();
  if (c.before) c.before(*this, *puzzle);
  // Taken after the case's own preparation, so a flag set there is not mistaken for a reward.
  const bool flagBefore = Flag(5);
  // Empties the record of played sounds, so the later call returns what the check and reward
  // played.
  Played();
  engine::Log::Clear();

  AnswerAction::instance->CheckAnswer(*puzzle);
  // The panel goes up within the call itself on a success and blocks input until the reward; a
  // failed check does not raise it.
  EXPECT_EQ(PanelUp(), c.success);

  int frames = 0;
  // The frames are counted by how long the panel stays up. The limit of 200 lies well above the
  // longest case, 72, and turns a panel that stays up into a failure instead of an endless loop.
  while (PanelUp() && frames < 200) {
    Frame();
    ++frames;
  }
  if (c.success) {
    // Also holds for the case with timeScale 0.25: a pause on the game clock would take four times
    // as many frames.
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(Played(), c.played);
  } else {
    EXPECT_EQ(frames, 0);
    // Runs one frame past the pause, so a reward scheduled by mistake would have shown itself in
    // the flag, the sounds or the log.
    Frames(PAUSE_FRAMES + 1);
    EXPECT_EQ(Flag(5), flagBefore);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(LogCount("<b>入力</b>"), 0u);
  }
  for (const auto& line : c.logged) EXPECT_EQ(LogCount(line), 1u) << line;
  for (const auto& line : c.notLogged) EXPECT_EQ(LogCount(line), 0u) << line;
  if (c.after) c.after(*this, *puzzle);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerCheckTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// ReadySE puts one player per clip on the animation's own object, muted by the setting of the
// moment, and reuses them when called again.
TEST_F(GameTest, AnswerAnimationSoundsLiveOnItsObjectAndFollowTheSetting) {
  AnswerAnimation* animation = nullptr;
  Author([&](GameScene& s) { animation = Add(s.View("1"), "Animated")->AddComponent<AnswerAnimation>(); });
  Launch();
  // Two clips of 200 silent samples; what matters is that ReadySE gets two distinct clips.
  animation->audios = {engine::AudioClip::FromFrames("a", std::vector<int16_t>(200)),
                       engine::AudioClip::FromFrames("b", std::vector<int16_t>(200))};
  engine::Prefs::SetInt(SoundPlayers::EFFECTS_SETTING, 0);
  animation->ReadySE();
  ASSERT_EQ(animation->ses.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    engine::AudioSource* player = animation->ses[i].Get();
    // Stops the test before a missing player is dereferenced below.
    ASSERT_TRUE(player);
    EXPECT_EQ(player->gameObject(), animation->gameObject());
    EXPECT_EQ(player->clip, animation->audios[i]);
    EXPECT_TRUE(player->mute);
    EXPECT_FALSE(player->playOnAwake);
  }
  engine::Prefs::SetInt(SoundPlayers::EFFECTS_SETTING, 1);
  // The second call must update the two players already there: they lose their mute, and the count
  // stays 2 instead of growing to 4.
  animation->ReadySE();
  size_t players = 0;
  for (const auto& component : animation->gameObject()->components())
    players += dynamic_cast<engine::AudioSource*>(component.get()) != nullptr;
  EXPECT_EQ(players, 2u);
  EXPECT_FALSE(animation->ses[0]->mute);
}

}  // namespace
}  // namespace gametest
