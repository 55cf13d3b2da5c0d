// Doors and the close switch over the fixture's views: 1a holds two drawers, a touch target and a
// close switch over all of them; 3ba holds a lid that toggles when tapped.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/rooms/close_switches.h"
#include "game/rooms/door.h"
#include "game/rooms/room_steps.h"
#include "game/state/game_manager.h"
#include "rooms_fixture.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color TRANSPARENT{1, 1, 1, 0};

// Named access to the doors of views 1a and 3ba. The door getters dereference the lookup at once,
// so a test has to call Load() or LoadEdited() before using them.
class DoorTest : public RoomsTest {
 protected:
  Door& DrawerA() const { return *Get<Door>("CanvasGame/Rooms/1/1a/DrawerA"); }
  Door& DrawerB() const { return *Get<Door>("CanvasGame/Rooms/1/1a/DrawerB"); }
  Door& Lid() const { return *Get<Door>("CanvasGame/Rooms/3/3ba/Lid"); }
  // The contents are taken from the first child of the doorImage object. A fixture door with more
  // children would have just that one checked.
  static engine::Image& Content(const Door& door) {
    return *door.doorImage->gameObject()->GetChild(0)->GetComponent<engine::Image>();
  }
  // Reads the first entry of enableTouches, so a door passed here needs at least one. The raycast
  // flag decides whether the object inside can take a tap, which should hold only while the door
  // is open.
  static bool Touchable(const Door& door) {
    return door.enableTouches[0]->GetComponent<engine::Image>()->raycastTarget;
  }
  // The marker is the visible effect of a tap that reached Target underneath the close switch, so
  // it tells a swallowed tap from one passed through.
  bool MarkerShown() const { return Find("CanvasGame/Rooms/1/1a/Marker")->activeSelf(); }
};

TEST_F(DoorTest, StartClosed) {
  Load();
  EXPECT_FALSE(DrawerA().open);
  EXPECT_EQ(DrawerA().doorImage->sprite, DrawerA().closeSprite);
  EXPECT_EQ(Content(DrawerA()).color, TRANSPARENT);
  EXPECT_EQ(DrawerA().doorCanvas->alpha, 1);
  // Without a closed picture nothing of the closed door is drawn.
  EXPECT_EQ(DrawerB().doorCanvas->alpha, 0);
  ASSERT_TRUE(DrawerA().doorSound);
  EXPECT_EQ(DrawerA().doorSound->gameObject()->name, "_SE");
  EXPECT_EQ(DrawerA().doorSound->clip, DrawerA().se);
}

TEST_F(DoorTest, WithoutAClosedPictureOpenShowsTheOpenPictureAndContents) {
  Load();
  DrawerB().Open();
  EXPECT_TRUE(DrawerB().open);
  EXPECT_EQ(DrawerB().doorImage->sprite, DrawerB().openSprite);
  EXPECT_EQ(DrawerB().doorImage->color, Color::White());
  EXPECT_EQ(DrawerB().doorCanvas->alpha, 1);
  EXPECT_EQ(Content(DrawerB()).color, Color::White());
  EXPECT_TRUE(Touchable(DrawerB()));
  DrawerB().Close();
  EXPECT_EQ(DrawerB().doorCanvas->alpha, 0);
  EXPECT_FALSE(Touchable(DrawerB()));
}

// Open() and Close() called directly are silent; the sound belongs to a tap on the door or on the
// close switch, as the tests below check.
TEST_F(DoorTest, OpenAndCloseMakeNoSound) {
  Load();
  DrawerA().Open();
  DrawerA().Close();
  EXPECT_FALSE(DrawerA().doorSound->isPlaying());
  EXPECT_EQ(DrawerA().doorImage->sprite, DrawerA().closeSprite);
  EXPECT_EQ(Content(DrawerA()).color, TRANSPARENT);
}

TEST_F(DoorTest, TappingTheDoorTogglesItWithItsSound) {
  Load();
  room().Warp("3ba");
  Tap("CanvasGame/Rooms/3/3ba/Lid");
  EXPECT_TRUE(Lid().open);
  EXPECT_EQ(Lid().doorImage->sprite, Lid().openSprite);
  EXPECT_EQ(Content(Lid()).color, Color::White());
  EXPECT_TRUE(Lid().doorSound->isPlaying());
  EXPECT_EQ(LogLinesContaining("<b>タッチ名:Lid</b>"), 1u);
  EXPECT_EQ(LogLinesContaining("<b>----------</b>"), 1u);

  // The first sound has to run out, otherwise isPlaying() after the second tap could still be
  // reporting the first one.
  Seconds(1.0);
  ASSERT_FALSE(Lid().doorSound->isPlaying());
  Tap("CanvasGame/Rooms/3/3ba/Lid");
  EXPECT_FALSE(Lid().open);
  EXPECT_EQ(Lid().doorImage->sprite, Lid().closeSprite);
  EXPECT_EQ(Content(Lid()).color, TRANSPARENT);
  EXPECT_TRUE(Lid().doorSound->isPlaying());
  EXPECT_EQ(LogLinesContaining("<b>タッチ名:Lid</b>"), 2u);
}

TEST_F(DoorTest, TouchTargetFlagsAreLoggedAndTheOverlayRefreshedWhenAsked) {
  std::vector<std::string> refreshed;
  // The hook below captures nothing, so it cannot reach the local vector; a static pointer, set
  // anew on each run, leads it there.
  static std::vector<std::string>* seen;
  seen = &refreshed;
  // The links outlive this test, so they are saved here and put back at the end; otherwise later
  // tests would run with these hooks.
  RoomSteps::Links saved = RoomSteps::links();
  // Answers for the Lid alone, with need 4 and remove 0. The tap must then log the line for 4,
  // while the 0 must produce no removeFlagID line at all.
  RoomSteps::links().touchFlags = [](const GameObject& o, int& need, int& remove) {
    need = 4;
    remove = 0;
    return o.name == "Lid";
  };
  RoomSteps::links().debugTouch = [](GameObject& o) { seen->push_back(o.name); };
  Load();
  room().Warp("3ba");
  Tap("CanvasGame/Rooms/3/3ba/Lid");
  EXPECT_EQ(LogLinesContaining("<color=yellow>needFlagID:4</color>"), 1u);
  EXPECT_EQ(LogLinesContaining("removeFlagID"), 0u);
  EXPECT_TRUE(refreshed.empty());  // the overlay is off

  GameManager::instance->debugTouch = true;
  Tap("CanvasGame/Rooms/3/3ba/Lid");
  // The refreshed object is Key, the picture inside the lid, not the tapped Lid. The list was
  // still empty after the first tap, so this one entry comes from the second.
  EXPECT_EQ(refreshed, std::vector<std::string>{"Key"});
  RoomSteps::links() = saved;
}

TEST_F(DoorTest, CloseSwitchClosesOneDoorPerTapThenPassesTheTapThrough) {
  Load();
  room().Warp("1a");
  Frame();  // the switch finds its doors at its first frame
  DrawerA().Open();
  DrawerB().Open();
  // The switch lies over Target, so the tap is aimed at a screen point instead of an object. The
  // same point is used three times: it closes DrawerA, then DrawerB, and with no door left open it
  // reaches Target.
  engine::Vec2 target = engine::EventSystem::CenterOf(*Find("CanvasGame/Rooms/1/1a/Target"));

  EXPECT_EQ(TapAt(target), Find("CanvasGame/Rooms/1/1a/CloseSwitch"));
  // One tap closes one door, the earlier in DoorList. DrawerB staying open and silent shows that
  // the search stops at the first open door.
  EXPECT_FALSE(DrawerA().open);
  EXPECT_TRUE(DrawerB().open);
  EXPECT_TRUE(DrawerA().doorSound->isPlaying());
  EXPECT_FALSE(DrawerB().doorSound->isPlaying());
  EXPECT_FALSE(MarkerShown());

  TapAt(target);
  EXPECT_FALSE(DrawerB().open);
  EXPECT_TRUE(DrawerB().doorSound->isPlaying());
  EXPECT_FALSE(MarkerShown());

  TapAt(target);
  EXPECT_TRUE(MarkerShown());
  // The switch is back over the view.
  EXPECT_TRUE(Find("CanvasGame/Rooms/1/1a/CloseSwitch")->activeSelf());
}

TEST_F(DoorTest, CloseSwitchOverTheBareViewDoesNothing) {
  Load();
  room().Warp("1a");
  std::vector<std::string> before = Stack();
  Tap("CanvasGame/Rooms/1/1a/CloseSwitch");  // its centre lies over the view's background
  EXPECT_EQ(Stack(), before);
  EXPECT_FALSE(MarkerShown());
  EXPECT_FALSE(DrawerA().open);
  EXPECT_FALSE(DrawerB().open);
  EXPECT_TRUE(Find("CanvasGame/Rooms/1/1a/CloseSwitch")->activeSelf());
}

TEST_F(DoorTest, CloseSwitchListsTheDoorsAmongItsSiblingsInOrder) {
  Load();
  room().Warp("1a");
  Frame();
  auto* closeSwitch = Get<CloseSwitches>("CanvasGame/Rooms/1/1a/CloseSwitch");
  ASSERT_EQ(closeSwitch->DoorList.size(), 2u);
  EXPECT_EQ(closeSwitch->DoorList[0].Get(), &DrawerA());
  EXPECT_EQ(closeSwitch->DoorList[1].Get(), &DrawerB());
}

TEST_F(DoorTest, ADoorUnderACopyGetsNoSoundPlayer) {
  Load();
  // Players sit as components on the shared _SE object, so an unchanged count proves that
  // preparing the copy added none.
  size_t players = Find("_SE")->components().size();
  GameObject* copy = scene_->Clone(*View("3/3ba"), Find("CanvasGame"));
  ASSERT_EQ(copy->name, "3ba(Clone)");
  Door* copied = copy->Find("Lid")->GetComponent<Door>();
  // ReadyDoor() is called directly, so the checks below need no frame to pass first.
  copied->ReadyDoor();
  EXPECT_FALSE(copied->doorSound);
  EXPECT_EQ(Find("_SE")->components().size(), players);
  // It is still prepared like any door: closed picture, contents transparent.
  EXPECT_EQ(copied->doorImage->sprite, copied->closeSprite);
  EXPECT_EQ(copied->doorCanvas->gameObject(), copy->Find("Lid/Picture"));
}

TEST_F(DoorTest, BrokenDoorDataIsNamedAndTheDoorStillWorks) {
  LoadEdited([](nlohmann::json& data) {
    auto& picture = ObjectData(data, "CanvasGame/Rooms/1/1a/DrawerA/Picture")["components"];
    // Erasing by position relies on the CanvasGroup being the second component of Picture in the
    // scene data; reordering them there would make this remove something else.
    picture.erase(1);  // its CanvasGroup
    ObjectData(data, "CanvasGame/Rooms/3/3ba/Lid/Picture/Key").erase("components");
  });
  EXPECT_EQ(LogLinesContaining("Door CanvasGame/Rooms/1/1a/DrawerA: its doorImage carries no CanvasGroup"), 1u);
  EXPECT_EQ(
      LogLinesContaining(
          "Door CanvasGame/Rooms/3/3ba/Lid: the content picture CanvasGame/Rooms/3/3ba/Lid/Picture/Key has no Image"),
      1u);
  DrawerA().Open();
  EXPECT_EQ(DrawerA().doorImage->sprite, DrawerA().openSprite);
  Lid().OpenClose();
  EXPECT_TRUE(Lid().open);
  // The count is taken after OpenClose() has used the broken content again, so it would be 2 if
  // each use logged the problem.
  EXPECT_EQ(LogLinesContaining("has no Image"), 1u);  // once per door
}

}  // namespace
