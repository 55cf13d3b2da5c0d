// AnswerOpen solved through AnswerAction: the routine its puzzle's fields choose, when the door
// opens (or the pictures swap), when it calls back, and the reward 0.7 s after that, on the fixed
// clock.
#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/puzzles/answer_open.h"
#include "game/rooms/door.h"
#include "game/rooms/supplements_manager.h"
#include "puzzles_fixture.h"

namespace gametest {
namespace {

// Half of this step is the tolerance for every expected time in the table test, so an event one
// whole frame early or late fails.
constexpr double FRAME = 1.0 / 60;
constexpr double PAUSE = 0.7;
using Routine = AnswerOpen::OpenRoutine;

// The authoring step fills puzzle and open; door is looked up from doorTouch after Launch and
// stays null in the rows without a door.
struct Rig {
  Answer* puzzle = nullptr;
  AnswerOpen* open = nullptr;
  Door* door = nullptr;
};

// A door whose picture fades in (no closed picture) or swaps to its open picture.
Door* AddDoor(GameScene& s, const std::string& view, bool closedPicture) {
  GameObject* o = Add(s.View(view), "Door", {0, -300}, {300, 300});
  auto* door = o->AddComponent<Door>();
  GameObject* picture = Add(o, "Picture", {0, 0}, {300, 300});
  // The image and the canvas group share one object, so a test can identify the door's group by
  // comparing its game object with doorImage's.
  door->doorImage = picture->AddComponent<engine::Image>();
  picture->AddComponent<engine::CanvasGroup>();
  Add(picture, "Inside")->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
  door->openSprite = ItemSprite(Item::Name::lid);
  // Having a closed picture is what makes the door swap sprites instead of fading its group in.
  if (closedPicture) door->closeSprite = ItemSprite(Item::Name::bottle);
  door->se = Clip("door", 0.3);
  return door;
}

struct OpenCase {
  const char* name;
  std::function<void(GameScene&, Rig&)> author;
  Routine routine;
  // Seconds after CheckAnswer; -1 means no opening sound is expected, matching the value openedAt
  // starts with.
  double openAt;  // the door's sound (or the pictures' sound)
  double onComplete;
  // Runs before the original callback, so it sees the scene as the routine left it, with nothing
  // of the reward applied.
  std::function<void(Rig&)> atCall = nullptr;       // as it calls back
  std::function<void(Rig&)> afterReward = nullptr;  // once the reward is done
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// struct's bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// at() throws when the group is missing, so a list that is too short fails the test rather than
// reading past its end.
float GroupAlpha(Rig& rig, size_t i) { return rig.open->canvasGroups.at(i)->alpha; }

// In the rows with an opening, onComplete follows it by 0.5 s: 0.5 to 1.0, 1.7 to 2.2, 2.4 to 2.9.
const OpenCase CASES[] = {
    {"DoorInThisView", [](GameScene& s, Rig& rig) { rig.puzzle->doorTouch = AddDoor(s, "1", false)->gameObject(); },
     Routine::AnswerOpenAnim, 0.5, 1.0,
     [](Rig& rig) {
       // A failed ASSERT returns from this lambda only, which keeps the indexing below from
       // running; the wrapper still calls the reward.
       ASSERT_EQ(rig.open->canvasGroups.size(), 1u);
       EXPECT_EQ(rig.open->canvasGroups[0]->gameObject(), rig.door->doorImage->gameObject());
       EXPECT_FALSE(rig.puzzle->GetComponent<engine::CanvasGroup>());  // the puzzle itself does not fade
     },
     [](Rig& rig) { EXPECT_TRUE(rig.door->open); }},
    {"DoorAfterGoingBackFades",
     [](GameScene& s, Rig& rig) {
       rig.puzzle->doorTouch = AddDoor(s, "1", false)->gameObject();
       rig.puzzle->goBack = true;
     },
     Routine::AnswerBackOpenAnim, 1.7, 2.2,
     [](Rig& rig) {
       // The puzzle's own group comes first and the fading door's second.
       ASSERT_EQ(rig.open->canvasGroups.size(), 2u);
       EXPECT_EQ(GroupAlpha(rig, 0), 0);  // the puzzle stays invisible
       EXPECT_EQ(rig.open->canvasGroups[1]->gameObject(), rig.door->doorImage->gameObject());
     }},
    {"DoorAfterGoingBackSwapsItsPicture",
     [](GameScene& s, Rig& rig) {
       rig.puzzle->doorTouch = AddDoor(s, "1", true)->gameObject();
       rig.puzzle->goBack = true;
     },
     Routine::AnswerBackOpenAnim, 1.7, 2.2,
     [](Rig& rig) {
       // A door that swaps its picture adds no group, so only the puzzle's own is left here,
       // against two for the fading door.
       EXPECT_EQ(rig.open->canvasGroups.size(), 1u);
       EXPECT_EQ(rig.door->doorImage->sprite, rig.door->openSprite);
     }},
    {"WarpToTheDoorsView",
     [](GameScene& s, Rig& rig) {
       rig.puzzle->doorTouch = AddDoor(s, "2a", false)->gameObject();
       // The warp target is the same view the door was placed in, not the puzzle's view "1".
       rig.puzzle->WarpID = s.View("2a");
     },
     Routine::AnswerWarpOpenAnim, 2.4, 2.9,
     [](Rig& rig) {
       ASSERT_EQ(rig.open->canvasGroups.size(), 3u);
       EXPECT_EQ(GroupAlpha(rig, 0), 0);
       EXPECT_EQ(rig.open->canvasGroups[1]->gameObject()->name, "2a");
       EXPECT_EQ(GroupAlpha(rig, 1), 1);
       EXPECT_EQ(GroupAlpha(rig, 2), 1);
     },
     // The reward warps into the view that faded in.
     [](Rig&) { EXPECT_EQ(Room::instance->activeList.back()->name, "2a"); }},
    {"NoDoorSwapsThePictures",
     [](GameScene& s, Rig& rig) {
       // One alpha for each outcome: 0 becomes 1, 1 becomes 0, and 0.5 is left as it is.
       for (float alpha : {0.0f, 1.0f, 0.5f}) {
         auto* image = Add(rig.puzzle->gameObject(), "Picture")->AddComponent<engine::Image>();
         image->color.a = alpha;
         rig.open->images.push_back(image);
       }
       // The open lock's picture, shown by the flag the reward sets.
       rig.open->images[0]->gameObject()->AddComponent<SupplementsManager>()->needFlagIDs = {5};
       // Without a door this is the sound that marks the opening; the test listens for it through
       // ses[0].
       rig.open->audios = {Clip("unlock", 0.3)};
     },
     Routine::AnswerBackLeaveOpenAnim, 1.7, 2.2,
     [](Rig& rig) {
       const float after[] = {1, 0, 0.5f};  // exactly 0 and 1 swap; anything else stays
       for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rig.open->images[i]->color.a, after[i]) << i;
       // Flag 5 is not set yet at this point, so picture 0 is visible while the manager that
       // depends on the flag is switched off.
       EXPECT_FALSE(rig.open->images[0]->GetComponent<SupplementsManager>()->enabled());
       EXPECT_EQ(GroupAlpha(rig, 0), 0);
     },
     // The reward gives the flags their pictures back.
     [](Rig& rig) {
       EXPECT_TRUE(rig.open->images[0]->GetComponent<SupplementsManager>()->enabled());
       EXPECT_EQ(rig.open->images[0]->color.a, 1);
     }},
    {"NothingButThePuzzle", [](GameScene&, Rig&) {}, Routine::AnswerBackAnim, -1, 0.5 + FRAME,
     [](Rig& rig) { EXPECT_EQ(GroupAlpha(rig, 0), 0); }},
};

class AnswerOpenTest : public PuzzleTest, public ::testing::WithParamInterface<OpenCase> {};

// Each row is authored, solved through CheckAnswer and stepped frame by frame. The test wraps
// onComplete to catch the moment of the call, watches a sound for the opening and the panel for
// the end of the reward, then compares the three times with the row.
TEST_P(AnswerOpenTest, ChoosesItsRoutineAndKeepsItsTimes) {
  const OpenCase& c = GetParam();
  Rig rig;
  Author([&](GameScene& s) {
    GameObject* o = Add(s.View("1"), "Puzzle", {0, 200}, {600, 300});
    o->AddComponent<engine::Image>();
    rig.puzzle = o->AddComponent<Answer>();
    // Input equals answer, so CheckAnswer finds the puzzle solved without any taps.
    rig.puzzle->answer = rig.puzzle->input = "12";
    rig.puzzle->enableFlagID = 5;
    rig.open = o->AddComponent<AnswerOpen>();
    // Called last because the rows write to rig.puzzle and rig.open, which must exist by then.
    c.author(s, rig);
  });
  Launch();
  if (rig.puzzle->doorTouch) rig.door = rig.puzzle->doorTouch->GetComponent<Door>();
  EXPECT_EQ(AnswerOpen::Choose(rig.puzzle, !rig.open->images.empty()), c.routine);

  const double t0 = engine::Time::time;
  double openedAt = -1, completedAt = -1, rewardAt = -1;
  AnswerAction::instance->CheckAnswer(*rig.puzzle);
  // Taken only after CheckAnswer, which must have set the callback; an empty one ends the test
  // here.
  auto reward = rig.open->onComplete;
  ASSERT_TRUE(reward);
  // The original callback is captured by value and must still be called, otherwise the panel would
  // not come down through the reward and flag 5 would be missing.
  rig.open->onComplete = [&, reward] {
    completedAt = engine::Time::time - t0;
    if (c.atCall) c.atCall(rig);
    reward();
  };
  // The door's sound if there is a door, else the first picture sound, else null, which leaves
  // openedAt at -1.
  engine::AudioSource* opening = rig.door                ? rig.door->doorSound.Get()
                                 : rig.open->ses.empty() ? nullptr
                                                         : rig.open->ses[0].Get();
  // The 5 s limit only stops a routine that hangs: the slowest row should end at 2.9 + 0.7 = 3.6
  // s.
  while (engine::Time::time - t0 < 5 && rewardAt < 0) {
    Frame();
    if (openedAt < 0 && opening && opening->isPlaying()) openedAt = engine::Time::time - t0;
    if (!PanelUp()) rewardAt = engine::Time::time - t0;
  }
  EXPECT_NEAR(openedAt, c.openAt, FRAME / 2);
  EXPECT_NEAR(completedAt, c.onComplete, FRAME / 2);
  EXPECT_NEAR(rewardAt, c.onComplete + PAUSE, FRAME / 2);
  EXPECT_TRUE(Flag(5));
  if (c.afterReward) c.afterReward(rig);
}

// GoogleTest builds test names from this, so a row's name must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routines, AnswerOpenTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The door picture fades over the authored duration, linearly.
TEST_F(PuzzleTest, AnswerOpenFadesTheDoorOverItsDuration) {
  Rig rig;
  Author([&](GameScene& s) {
    GameObject* o = Add(s.View("1"), "Puzzle", {0, 200}, {600, 300});
    rig.puzzle = o->AddComponent<Answer>();
    rig.open = o->AddComponent<AnswerOpen>();
    rig.open->duration = 0.4f;
    rig.puzzle->doorTouch = AddDoor(s, "1", false)->gameObject();
  });
  Launch();
  auto* group = rig.puzzle->doorTouch->GetComponent<Door>()->doorImage->GetComponent<engine::CanvasGroup>();
  ASSERT_EQ(group->alpha, 0);
  AnswerAction::instance->CheckAnswer(*rig.puzzle);
  // The door starts to fade at 0.5 s, so 0.2 s later it is halfway through its 0.4 s and alpha is
  // near 0.5.
  Seconds(0.5 + 0.2);
  EXPECT_NEAR(group->alpha, 0.5, 0.05);
  Seconds(0.2);
  EXPECT_EQ(group->alpha, 1);
}

// A doorTouch without a Door: one line names the fault, the routine keeps its times and the
// reward still comes.
TEST_F(PuzzleTest, AnswerOpenWithADoorlessDoorTouchStillEnds) {
  Rig rig;
  Author([&](GameScene& s) {
    GameObject* o = Add(s.View("1"), "Puzzle", {0, 200}, {600, 300});
    rig.puzzle = o->AddComponent<Answer>();
    rig.puzzle->enableFlagID = 5;
    rig.open = o->AddComponent<AnswerOpen>();
    rig.puzzle->doorTouch = Add(s.View("1"), "NotADoor");
  });
  Launch();
  // Drops the start-up lines so that the count below covers only what solving the puzzle logs.
  engine::Log::Clear();
  AnswerAction::instance->CheckAnswer(*rig.puzzle);
  // The callback is due at 1.0 s, as for a real door in the same view; the extra frame allows for
  // rounding.
  Seconds(1.0 + PAUSE + FRAME);
  EXPECT_FALSE(PanelUp());
  EXPECT_TRUE(Flag(5));
  EXPECT_EQ(LogCount("AnswerOpen CanvasGame/Rooms/Wall1/1/Puzzle: the puzzle's doorTouch carries no Door"), 1u);
}

}  // namespace
}  // namespace gametest
