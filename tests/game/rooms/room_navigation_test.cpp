// The view stack of the fixture scene: warps by back ID (prefix paths, a skipped missing prefix,
// the sub-room hanging below its source), wall turns, going forward and back, the arrow rule and
// the start view chosen by what the authored scene leaves shown.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/data/type_registry.h"
#include "game/rooms/door.h"
#include "rooms_fixture.h"

using engine::GameObject;

namespace {

// Counts how often its object becomes shown.
class ShownProbe : public engine::Component {
 public:
  int shown = 0;

 protected:
  void OnEnable() override { ++shown; }
};
ESCAPE_REGISTER_COMPONENT(ShownProbe);

struct WarpCase {
  const char* name;
  const char* backID;
  bool without3b;
  std::vector<std::string> stack;
  int now;
  bool sideArrows;
  bool backArrow;
};

class WarpTable : public RoomsTest, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(WarpTable, StackNowAndArrows) {
  const WarpCase& c = GetParam();
  Load([&](engine::Scene& scene) {
    if (c.without3b) scene.Find("CanvasGame/Rooms/3/3b")->name = "3z";
  });
  room().Warp(c.backID);
  EXPECT_EQ(Stack(), c.stack);
  EXPECT_EQ(room().now, c.now);
  EXPECT_EQ(Arrows(), std::make_pair(c.sideArrows, c.backArrow));
  // Every view on the path is shown; of the containers only the one of the path's wall (and a
  // sub-room on the path) are.
  for (auto& view : room().activeList) EXPECT_TRUE(view->activeInHierarchy()) << view->name;
  for (int wall = 0; wall < 4; ++wall) EXPECT_EQ(room().rooms[wall]->activeSelf(), wall == c.now) << wall;
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WarpTable,
    ::testing::Values(WarpCase{"TwoLevelsDeep", "3ba", false, {"3", "3b", "3ba"}, 2, false, true},
                      WarpCase{"MissingPrefixSkipped", "3ba", true, {"3", "3ba"}, 2, false, true},
                      WarpCase{"SubRoomView", "xa", false, {"3", "3b", "Room_Attic", "xa"}, 2, false, true},
                      WarpCase{"SubRoomEntry", "x", false, {"3", "3b", "Room_Attic"}, 2, false, true},
                      WarpCase{"BaseView", "2", false, {"2"}, 1, true, false},
                      WarpCase{"OneLevel", "1a", false, {"1", "1a"}, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomsTest, SubRoomShowsItsContainerAndLeavesTheWallsOtherViewsAsTheyWere) {
  Load();
  room().Warp("xa");
  EXPECT_TRUE(Shown("CanvasGame/Rooms/Room_Attic/xa"));
  EXPECT_TRUE(Shown("CanvasGame/Rooms/3/3b"));
  EXPECT_FALSE(View("3/3ba")->activeSelf());
  // Back from xa leaves the sub-room's entry view on top.
  room().GoBack();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"3", "3b", "Room_Attic"}));
  EXPECT_FALSE(View("Room_Attic/xa")->activeSelf());
  EXPECT_TRUE(Shown("CanvasGame/Rooms/Room_Attic/x"));
}

TEST_F(RoomsTest, StartsAtWallOneAsAuthored) {
  Load();
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});
  EXPECT_EQ(room().now, 0);
  EXPECT_EQ(Arrows(), std::make_pair(true, false));
  EXPECT_FALSE(View("2")->activeSelf());
  EXPECT_FALSE(View("Room_Attic")->activeSelf());
}

TEST_F(RoomsTest, StartViewIsTheLastShownChildOfTheLastShownContainer) {
  Load([](engine::Scene& scene) {
    scene.Find("CanvasGame/Rooms/3")->SetActive(true);
    scene.Find("CanvasGame/Rooms/3/3b")->SetActive(true);
  });
  EXPECT_EQ(Stack(), (std::vector<std::string>{"3", "3b"}));
  EXPECT_EQ(room().now, 2);
  EXPECT_FALSE(View("1")->activeSelf());
}

struct MoveCase {
  const char* name;
  const char* from;
  const char* direction;
  int now;
};

class MoveTable : public RoomsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTable, TurnsToTheNeighbouringWall) {
  const MoveCase& c = GetParam();
  Load();
  room().Warp(c.from);
  room().Move(c.direction);
  Seconds(0.6);
  EXPECT_EQ(room().now, c.now);
  EXPECT_EQ(Stack(), std::vector<std::string>{std::to_string(c.now + 1)});
  for (int wall = 0; wall < 4; ++wall) EXPECT_EQ(room().rooms[wall]->activeSelf(), wall == c.now) << wall;
  EXPECT_EQ(Arrows(), std::make_pair(true, false));
}

INSTANTIATE_TEST_SUITE_P(Rooms, MoveTable,
                         ::testing::Values(MoveCase{"RightFromFourWrapsToOne", "4", "right", 0},
                                           MoveCase{"LeftFromOneWrapsToFour", "1", "left", 3},
                                           MoveCase{"UpBehavesAsLeft", "1", "up", 3},
                                           MoveCase{"RightFromTwo", "2", "right", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomsTest, GoForwardPushesTheViewAndPlaysTheRoomSound) {
  Load();
  ASSERT_TRUE(room().changeSound);
  EXPECT_FALSE(room().changeSound->isPlaying());
  Tap("CanvasGame/Rooms/1/1/To1a");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"1", "1a"}));
  EXPECT_TRUE(room().changeSound->isPlaying());
  // The view below stays shown underneath.
  EXPECT_TRUE(View("1/1")->activeSelf());
  EXPECT_EQ(Arrows(), std::make_pair(false, true));
}

TEST_F(RoomsTest, WarpAndGoBackPlayNoSound) {
  Load();
  room().Warp("3ba");
  room().GoBack();
  EXPECT_FALSE(room().changeSound->isPlaying());
}

TEST_F(RoomsTest, GoBackClosesTheDoorsOfTheViewLeftAndReshowsTheViewBelow) {
  Load();
  room().Warp("3ba");
  auto* probe = View("3/3b")->AddComponent<ShownProbe>();
  Door* lid = Get<Door>("CanvasGame/Rooms/3/3ba/Lid");
  lid->Open();
  ASSERT_TRUE(lid->open);

  Tap("CanvasGame/BackArrow");
  EXPECT_FALSE(lid->open);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"3", "3b"}));
  EXPECT_FALSE(View("3/3ba")->activeSelf());
  // 3b was hidden and shown again at once: its objects ran their becoming-shown steps.
  EXPECT_EQ(probe->shown, 2);  // once when added, once on the way back
  EXPECT_EQ(Arrows(), std::make_pair(false, true));

  Tap("CanvasGame/BackArrow");
  EXPECT_EQ(Stack(), std::vector<std::string>{"3"});
  EXPECT_EQ(Arrows(), std::make_pair(true, false));
}

TEST_F(RoomsTest, GoBackAtABaseViewKeepsTheStack) {
  Load();
  room().GoBack();
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});
  EXPECT_EQ(LogLinesContaining("already at a wall's base view"), 1u);
}

TEST_F(RoomsTest, WarpToANameNoViewHasLeavesTheViewAsItWas) {
  Load();
  room().Warp("1a");
  room().Warp("9q");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"1", "1a"}));
  EXPECT_TRUE(Shown("CanvasGame/Rooms/1/1a"));
  EXPECT_EQ(LogLinesContaining(": Warp(\"9q\")"), 1u);
  // A missing last view with a real path before it shows the nearest view on the way.
  room().Warp("3bq");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"3", "3b"}));
}

TEST_F(RoomsTest, KeysActExactlyWhenTheArrowsWould) {
  Load();
  PressKey(engine::Key::Escape);  // no back arrow at a base view
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});

  PressKey(engine::Key::Left);
  EXPECT_EQ(room().now, 3);
  PressKey(engine::Key::Right);  // the slide's panel is over the arrows
  EXPECT_EQ(room().now, 3);
  Seconds(0.6);
  PressKey(engine::Key::Right);
  EXPECT_EQ(room().now, 0);
  Seconds(0.6);

  Tap("CanvasGame/Rooms/1/1/To1a");
  PressKey(engine::Key::Left);  // no side arrows in a close-up
  EXPECT_EQ(Stack(), (std::vector<std::string>{"1", "1a"}));
  PressKey(engine::Key::Backspace);
  EXPECT_EQ(Stack(), std::vector<std::string>{"1"});
}

}  // namespace
