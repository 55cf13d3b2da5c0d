// Flag-driven scenery on the fixed clock: pictures and texts of wall 2 following their flags, the
// particles of view 2a following the view in front.
#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rooms/particle_manager.h"
#include "game/rooms/supplements_manager.h"
#include "rooms_fixture.h"

using engine::Color;

namespace {

class SceneryTest : public RoomsTest {
 protected:
  float ImageAlpha(const std::string& name) const {
    return Get<engine::Image>("CanvasGame/Rooms/2/2/" + name)->color.a;
  }
  engine::Text& Sign() const { return *Get<engine::Text>("CanvasGame/Rooms/2/2/Sign"); }
  engine::ParticleSystem& Bubbles() const { return *Get<engine::ParticleSystem>("CanvasGame/Rooms/2/2a/Bubbles"); }

  static constexpr Color RED{0.9f, 0.1f, 0.1f, 1};
};

TEST_F(SceneryTest, NeedFlagsBecomeOpaqueWithinOneFrameOfTheLastFlag) {
  Load([this](engine::Scene&) { SetFlag(3); });
  room().Warp("2");
  Frame();
  EXPECT_EQ(ImageAlpha("Note"), 0);
  SetFlag(7);
  Frame();
  EXPECT_EQ(Get<engine::Image>("CanvasGame/Rooms/2/2/Note")->color, Color::White());
}

TEST_F(SceneryTest, ASetRemoveFlagWinsForGood) {
  Load([this](engine::Scene&) {
    SetFlag(3);
    SetFlag(7);
  });
  room().Warp("2");
  Frame();
  EXPECT_EQ(ImageAlpha("Note"), 1);
  SetFlag(9);
  Frames(3);
  EXPECT_EQ(ImageAlpha("Note"), 0);
  // An explicit refresh runs Appear then Disappear: still transparent.
  Get<SupplementsManager>("CanvasGame/Rooms/2/2/Note")->Appear();
  Get<SupplementsManager>("CanvasGame/Rooms/2/2/Note")->Disappear();
  EXPECT_EQ(ImageAlpha("Note"), 0);
}

TEST_F(SceneryTest, WithoutNeedFlags) {
  Load();
  room().Warp("2");
  Frames(2);
  // Not hidden at start: shown as authored until its remove-flag is set.
  EXPECT_EQ(Get<engine::Image>("CanvasGame/Rooms/2/2/Poster")->color, (Color{0.3f, 0.5f, 0.9f, 1}));
  // Hidden at start: transparent for good, whatever flags are set.
  EXPECT_EQ(ImageAlpha("Ghost"), 0);
  for (int id = 1; id < 10; ++id) SetFlag(id);
  Frames(2);
  EXPECT_EQ(ImageAlpha("Poster"), 0);
  EXPECT_EQ(ImageAlpha("Ghost"), 0);
}

TEST_F(SceneryTest, ARedTextKeepsItsColour) {
  Load();
  room().Warp("2");
  Frame();
  EXPECT_EQ(Sign().color, (Color{1, 1, 1, 0}));
  SetFlag(5);
  Frame();
  EXPECT_EQ(Sign().color, RED);
}

TEST_F(SceneryTest, ARedTextWithTwoUnsetFlagsKeepsItsColour) {
  // Each unset flag makes the text transparent once; the second time must not take our own
  // transparent white for the colour to come back to.
  Load([this](engine::Scene&) { Get<SupplementsManager>("CanvasGame/Rooms/2/2/Sign")->needFlagIDs = {5, 6}; });
  room().Warp("2");
  Frame();
  EXPECT_EQ(Sign().color.a, 0);
  SetFlag(5);
  SetFlag(6);
  Frame();
  EXPECT_EQ(Sign().color, RED);
}

TEST_F(SceneryTest, ATextWhoseFlagsAreSetAtStartKeepsItsColour) {
  Load([this](engine::Scene&) { SetFlag(5); });
  room().Warp("2");
  Frames(2);
  EXPECT_EQ(Sign().color, RED);
}

TEST_F(SceneryTest, StartUpRefreshReachesViewsNeverShown) {
  // Wall 2 has not been shown yet: the room's start-up pass brings its pictures up to date anyway.
  Load([this](engine::Scene&) { SetFlag(4); });
  EXPECT_FALSE(View("2")->activeInHierarchy());
  EXPECT_EQ(ImageAlpha("Poster"), 0);
}

TEST_F(SceneryTest, RefreshOfTheViewBelow) {
  Load();
  room().Warp("2");
  Frame();
  room().GoForward(View("2/2a"));
  SetFlag(3);
  SetFlag(7);
  EXPECT_EQ(ImageAlpha("Note"), 0);  // the view below is still drawn as before
  SupplementsManager::UppdateSupplements();
  EXPECT_EQ(ImageAlpha("Note"), 1);
}

TEST_F(SceneryTest, CopiesKeptForTheClueCameraFollowEachFlagChange) {
  Load();
  engine::GameObject* photo = scene_->CreateObject("Photo", Find("CanvasGame"));
  photo->SetActive(false);  // a photo's copies run no frames of their own
  engine::GameObject* note = scene_->Clone(*Find("CanvasGame/Rooms/2/2/Note"), photo);
  SaveManager::instance->screenShot = photo;
  auto* picture = note->GetComponent<engine::Image>();
  picture->color = {1, 1, 1, 0};
  SaveManager::instance->SetEnableFlag(3);
  EXPECT_EQ(picture->color.a, 0);
  SaveManager::instance->SetEnableFlag(7);
  EXPECT_EQ(picture->color.a, 1);
  SaveManager::instance->SetEnableFlag(9);
  EXPECT_EQ(picture->color.a, 0);
}

TEST_F(SceneryTest, RefreshWithoutAViewBelowDoesNothing) {
  Load();
  SupplementsManager::UppdateSupplements();
  EXPECT_EQ(LogLinesContaining("no view below the visible one"), 1u);
}

TEST_F(SceneryTest, ParticlesStopUnderACloseUpAndRestartOnReturn) {
  Load();
  room().Warp("2a");
  Frames(30);
  EXPECT_TRUE(Bubbles().isEmitting());
  EXPECT_GT(Bubbles().particleCount(), 0);

  Tap("CanvasGame/Rooms/2/2a/To2aa");
  Frame();
  EXPECT_FALSE(Bubbles().isEmitting());
  EXPECT_EQ(Bubbles().particleCount(), 0);
  EXPECT_EQ(Get<ParticleManager>("CanvasGame/Rooms/2/2a")->currentBack.Get(), View("2/2aa"));

  Tap("CanvasGame/BackArrow");
  Frames(30);
  EXPECT_TRUE(Bubbles().isEmitting());
  EXPECT_GT(Bubbles().particleCount(), 0);
}

TEST_F(SceneryTest, ParticlesWaitForTheirNeedFlagAndEndWithTheirRemoveFlag) {
  Load([this](engine::Scene&) {
    auto* particles = Get<ParticleManager>("CanvasGame/Rooms/2/2a");
    particles->needFlagID = 6;
    particles->removeFlagID = 8;
  });
  room().Warp("2a");
  Frame();
  EXPECT_FALSE(Bubbles().gameObject()->activeSelf());

  SetFlag(6);
  room().Warp("2a");  // shown again: the flag is met now
  Frames(30);
  EXPECT_TRUE(Bubbles().gameObject()->activeSelf());
  EXPECT_GT(Bubbles().particleCount(), 0);

  SetFlag(8);
  Frame();
  EXPECT_FALSE(Bubbles().isEmitting());
  EXPECT_EQ(Bubbles().particleCount(), 0);
}

TEST_F(SceneryTest, ParticlesOfASubRoomsEntryViewPlayWhileTheSubRoomIsInFront) {
  // In the stack a sub-room is its container; its entry view is the one being looked at.
  LoadEdited([](nlohmann::json& data) {
    nlohmann::json& x = ObjectData(data, "CanvasGame/Rooms/Room_Attic/x");
    x["components"].push_back({{"type", "ParticleManager"}, {"particles", {"./Dust#ParticleSystem"}}});
    x["children"].push_back({{"name", "Dust"}, {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}});
  });
  auto& dust = *Get<engine::ParticleSystem>("CanvasGame/Rooms/Room_Attic/x/Dust");
  room().Warp("x");
  Frames(30);
  EXPECT_EQ(Stack().back(), "Room_Attic");
  EXPECT_TRUE(dust.isEmitting());
  EXPECT_EQ(Get<ParticleManager>("CanvasGame/Rooms/Room_Attic/x")->currentBack.Get(), View("Room_Attic/x"));
  room().GoForward(View("Room_Attic/xa"));
  Frame();
  EXPECT_FALSE(dust.isEmitting());
}

}  // namespace
