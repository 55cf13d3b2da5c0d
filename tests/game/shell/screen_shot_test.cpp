// The clue camera against a small game scene: locked, it only opens its dialog; the first photo
// grows while the flash fades, a second slides the first out; a close-up is photographed by its
// content; a photo keeps the scenery of its moment; the unlock paths of the dialog.
#include "game/shell/screen_shot.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/animation.h"
#include "game/animations/particle_animation.h"
#include "game/rooms/supplements_manager.h"
#include "game/shell/screen_shot_unlock.h"
#include "game/state/save_data.h"
#include "game_scene.h"

namespace gametest {
namespace {

// Each test calls AuthorCamera first and Launch afterwards. The helpers below read the live
// ScreenShot through s(), so they follow the current launch and hold no pointer of their own.
class ScreenShotTest : public GameTest {
 protected:
  // Anything a test needs beyond the camera goes in `more`, which is copied into the lambda and
  // run last, when the menu, dialog and camera are already wired.
  void AuthorCamera(std::function<void(GameScene&)> more = nullptr) {
    Author([more](GameScene& s) {
      GameObject* menu = Add(s.canvas, "Menu", {300, 0}, {600, 1920});
      GameObject* slot = Add(menu, "PhotoSlot", {0, -200}, {440, 550});
      GameObject* frame = Add(menu, "PhotoFrame", {0, 0}, {440, 550});
      frame->AddComponent<engine::Image>();
      // The frame is hidden because it serves as the camera's template; the visible photo is
      // reached through camera().screenShot, which is null until a photo is taken.
      frame->SetActive(false);
      GameObject* dialog = Add(s.canvas, "CameraDialog", {0, 0}, {1080, 1920});
      // Only Confirm starts shown, so a later switch to GetReward is a real change in both panels.
      for (const char* panel : {"Confirm", "FailedToLoad", "FailedToShow", "GetReward"})
        Add(dialog, panel)->SetActive(std::string(panel) == "Confirm");
      auto* unlock = dialog->AddComponent<ScreenShotUnlock>();
      unlock->confirm = dialog->Find("Confirm");
      unlock->failedToLoad = dialog->Find("FailedToLoad");
      unlock->failedToShow = dialog->Find("FailedToShow");
      unlock->getReward = dialog->Find("GetReward");
      // Hidden at the start, so finding it active after a locked shot proves that the shot button
      // opened it.
      dialog->SetActive(false);
      auto* camera = s.managers->AddComponent<ScreenShot>();
      camera->screenShotDialog = dialog;
      camera->frameTemplate = frame;
      camera->screenShotImage = slot;
      // The two sounds have different names, so Played() can tell a refused shot from a taken one.
      camera->buttonSE = s.se->Find("selectItem")->GetComponent<engine::AudioSource>();
      camera->screenShotSE = s.se->Find("getItem")->GetComponent<engine::AudioSource>();
      if (more) more(s);
    });
  }
  ScreenShot& camera() const { return *s().managers->GetComponent<ScreenShot>(); }
  float FlashAlpha() const { return camera().screenShotAnim->GetComponent<engine::Image>()->color.a; }
  // Needs a current photo: it reads through camera().screenShot, so tests assert that reference
  // first.
  float PhotoScale() const { return camera().screenShot->transform.localScale.x; }
};

TEST_F(ScreenShotTest, ALockedCameraOnlyOpensItsDialog) {
  AuthorCamera();
  Launch();
  // The result is dropped on purpose: sounds from the launch are read out here, so the next call
  // reports the button's alone.
  Played();
  camera().OnShotButton();
  EXPECT_EQ(Played(), std::vector<std::string>{"selectItem"});
  EXPECT_TRUE(camera().screenShotDialog->activeSelf());
  EXPECT_FALSE(camera().screenShot);
  EXPECT_FALSE(PanelUp());
}

TEST_F(ScreenShotTest, TheFirstPhotoGrowsWhileTheFlashFadesAndASecondSlidesItOut) {
  AuthorCamera();
  // The unlock is a stored bool, so setting it stands in for the whole dialog.
  SaveData::SetBool(ScreenShot::UNLOCK_KEY, true);
  Launch();
  camera().OnShotButton();
  ASSERT_TRUE(camera().screenShot);
  EXPECT_TRUE(PanelUp());
  // No frame has run since the tap: the photo exists at once at its smallest size, under a flash
  // at full strength.
  EXPECT_FLOAT_EQ(PhotoScale(), ScreenShot::START_SCALE);
  EXPECT_FLOAT_EQ(FlashAlpha(), 1);
  // The copy of view 1 fills 95% of the slot's width.
  GameObject* photo = camera().screenShot.Get();
  GameObject* copy = photo->Find("1(Clone)");
  ASSERT_TRUE(copy);
  // With a fill of 0.95 this is 440 * 0.95 / 1080, about 0.387: the 1080-wide view is scaled down
  // to 418 of the slot's 440.
  EXPECT_NEAR(copy->transform.localScale.x, 440 * ScreenShot::FILL / 1080, 1e-4);
  EXPECT_FALSE(photo->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  Frames(15);  // half of the 0.5 s
  EXPECT_GT(FlashAlpha(), 0);
  EXPECT_LT(FlashAlpha(), 1);
  EXPECT_GT(PhotoScale(), ScreenShot::START_SCALE);
  EXPECT_LT(PhotoScale(), 1);
  // Frame 30 is 0.5 s at 60 frames a second, where growth and flash both end and the blocking
  // panel goes down.
  Frames(15);
  EXPECT_FLOAT_EQ(PhotoScale(), 1);
  EXPECT_FLOAT_EQ(FlashAlpha(), 0);
  EXPECT_FALSE(PanelUp());

  // The reference turns null when the object is destroyed, which the raw pointer cannot show;
  // after that, `photo` serves only as an address to compare.
  const engine::Ref<GameObject> first(photo);
  const float startX = photo->transform.localPosition().x;
  camera().OnShotButton();
  EXPECT_TRUE(PanelUp());
  // 23 frames are 0.383 s, just short of the slide's end, so the old photo has moved more than 700
  // of its 760 but still exists and is still the current one.
  Frames(23);  // the 0.4 s slide to the left, past the view's edge: 440 + (1080 - 440) / 2 + 0
  ASSERT_TRUE(first);
  EXPECT_LT(first->transform.localPosition().x, startX - 700);
  EXPECT_TRUE(camera().screenShot.Get() == photo);
  // 25 frames are 0.417 s, past the 0.4 s slide: the old photo is destroyed and the new one takes
  // its place.
  Frames(2);
  EXPECT_FALSE(first);
  ASSERT_TRUE(camera().screenShot);
  EXPECT_NE(camera().screenShot.Get(), photo);
  Frames(15);  // the new photo grows in half the flash's time; the panel waits for the flash
  EXPECT_FLOAT_EQ(PhotoScale(), 1);
  EXPECT_TRUE(PanelUp());
  // Since the second tap 56 frames have passed, or 0.933 s, which covers the 0.4 s slide and the
  // 0.5 s flash after it.
  Frames(16);
  EXPECT_FLOAT_EQ(FlashAlpha(), 0);
  EXPECT_FALSE(PanelUp());
}

TEST_F(ScreenShotTest, ACloseUpIsPhotographedByItsContentAndThePhotoKeepsItsMoment) {
  AuthorCamera([](GameScene& s) {
    GameObject* content = Add(s.View("2b"), "Content", {0, 0}, {1080, 1350});
    GameObject* sign = Add(content, "Sign", {0, 0}, {200, 200});
    sign->AddComponent<engine::Image>();
    // This ties the live sign's look to flag 7, giving the test something that changes after the
    // photo is taken.
    sign->AddComponent<SupplementsManager>()->needFlagIDs = {7};
    // Pairs the close-up 2b with view 2.
    s.room->subRooms.push_back({s.View("2b"), s.View("2")});
  });
  SaveData::SetBool(ScreenShot::UNLOCK_KEY, true);
  Launch();
  Room::instance->Warp("2b");
  Frames(2);
  camera().OnShotButton();
  // 40 frames are 0.667 s, enough for the 0.5 s growth and flash to finish.
  Frames(40);
  GameObject* copy = camera().screenShot->Find("Content(Clone)");
  ASSERT_TRUE(copy) << "the close-up's content, not its root";
  GameObject* copied = copy->Find("Sign");
  ASSERT_TRUE(copied);
  // Without this component nothing in the copy reacts to flags any more, which is what freezes the
  // photo.
  EXPECT_FALSE(copied->GetComponent<SupplementsManager>());
  // Read from the copy but also used as the live sign's earlier alpha, since both looked the same
  // when the photo was taken.
  const float before = copied->GetComponent<engine::Image>()->color.a;
  SaveManager::instance->SetEnableFlag(7);
  Frames(3);
  GameObject* live = s().View("2b")->Find("Content/Sign");
  EXPECT_NE(live->GetComponent<engine::Image>()->color.a, before) << "the live view follows the flag";
  EXPECT_EQ(copied->GetComponent<engine::Image>()->color.a, before) << "the photo keeps its moment";
}

TEST_F(ScreenShotTest, WithAdsRemovedTheDialogUnlocksAtOnce) {
  AuthorCamera([](GameScene& s) { s.game->removeAds = true; });
  Launch();
  auto* unlock = s().canvas->Find("CameraDialog")->GetComponent<ScreenShotUnlock>();
  // No frame runs between this call and the checks, so the unlock and the change of panel must
  // happen inside the call.
  unlock->ShowReward();
  EXPECT_TRUE(ScreenShot::Unlocked());
  EXPECT_FALSE(unlock->confirm->activeSelf());
  EXPECT_TRUE(unlock->getReward->activeSelf());
  Relaunch();
  EXPECT_TRUE(ScreenShot::Unlocked());  // a preference: no wipe of the save file touches it
}

// The loops of a photographed view play on in the photo, silently: their players are the copy's own.
TEST_F(ScreenShotTest, TheLoopsOfThePhotoHaveMutedPlayersOfTheirOwn) {
  // The two components get their sound differently: Animation is given a clip and no player, while
  // ParticleAnimation refers to a ready player on the child Puff.
  AuthorCamera([](GameScene& s) {
    auto* loop = s.View("1")->AddComponent<Animation>();
    loop->baseLoop = "Sleep";
    loop->audios = {Clip("snore", 1)};
    loop->images.push_back(Add(s.View("1"), "Zzz")->AddComponent<engine::Image>());
    auto* clue = s.View("1")->AddComponent<ParticleAnimation>();
    auto* puff = Add(s.View("1"), "Puff")->AddComponent<engine::AudioSource>();
    puff->clip = Clip("puff", 1);
    clue->ses.push_back(puff);
  });
  SaveData::SetBool(ScreenShot::UNLOCK_KEY, true);
  Launch();
  camera().OnShotButton();
  Frames(40);
  GameObject* copy = camera().screenShot->Find("1(Clone)");
  ASSERT_TRUE(copy);
  auto* loop = copy->GetComponent<Animation>();
  auto* clue = copy->GetComponent<ParticleAnimation>();
  ASSERT_TRUE(loop && clue);
  ASSERT_EQ(loop->ses.size(), 1u);
  ASSERT_EQ(clue->ses.size(), 1u);
  for (engine::AudioSource* player : {loop->ses[0].Get(), clue->ses[0].Get()}) {
    ASSERT_TRUE(player);
    // Both players sit on the copy's root, even the one whose live counterpart is on the child
    // Puff, so neither is shared with the view.
    EXPECT_EQ(player->gameObject(), copy);
    EXPECT_TRUE(player->mute);
  }
  EXPECT_EQ(loop->ses[0]->clip->name(), "snore");
  EXPECT_FALSE(s().View("1")->GetComponent<Animation>()->ses[0]->mute) << "the live view keeps its sound";
}

}  // namespace
}  // namespace gametest
