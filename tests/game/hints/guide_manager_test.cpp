// The guide over the stage: shown by itself on a new game only; the item lessons' sample item is
// shown in an empty strip but never owned, so no save can hold it; the side menu round trip; the
// lessons' hands on the fixed clock.
#include <fstream>
#include <sstream>

#include "engine/platform/storage.h"
#include "engine/render/redraw_request.h"
#include "engine/ui/image.h"
#include "game/hints/guide_manager.h"
#include "game/state/save_data.h"
#include "game_scene.h"

namespace gametest {
namespace {

using N = Item::Name;

class GuideManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GuideManager::links().newGame = [] { return newGame; };
  }
  void TearDown() override {
    GuideManager::links().newGame = nullptr;
    GameTest::TearDown();
  }
  void AuthorGuide() {
    Author([](GameScene& s) {
      s.AddItem(N::shell);
      s.AddItem(N::key);
      GameObject* holder = Add(s.canvas, "Tutorial", {0, 0}, {1080, 1920});
      auto* guide = holder->AddComponent<GuideManager>();
      GameObject* overlay = Add(holder, "Guide", {0, 0}, {1080, 1920});
      GameObject* pages = Add(overlay, "Clear", {0, 0}, {1080, 1920});
      pages->SetActive(false);
      auto hand = [&](const char* name) {
        GameObject* o = Add(pages, name, {0, 0}, {200, 220});
        o->AddComponent<engine::Image>();
        return o;
      };
      guide->guide = overlay;
      guide->tapHand = hand("Tap");
      guide->useItemHand = hand("UseItem");
      guide->zoomItemHand = hand("ZoomItem");
      guide->hintHand = hand("Hint");
      guide->swipeHand = hand("Swipe");
      guide->item = Item(N::shell, nullptr, nullptr, {});
      guide->sideMenu = Add(s.canvas, "SideMenu", {0, 0}, {720, 1920});
      guide->sideMenu->SetActive(false);
      overlay->SetActive(false);
    });
  }
  GuideManager& guide() const { return *GuideManager::instance; }
  static std::string SaveFileBytes() {
    std::ifstream in(engine::Storage::PathOf(SaveData::DefaultFileName()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static inline bool newGame = false;
};

TEST_F(GuideManagerTest, ANewGameShowsTheGuideAndAContinuedOneDoesNot) {
  AuthorGuide();
  for (bool fresh : {true, false}) {
    newGame = fresh;
    Launch();
    EXPECT_EQ(guide().IsShown(), fresh);
    EXPECT_EQ(guide().clear->activeSelf(), fresh);
    EndScene();
    ResetProcess();
  }
}

TEST_F(GuideManagerTest, TheSampleItemIsShownButNeverOwnedOrSaved) {
  AuthorGuide();
  newGame = true;
  Launch();
  guide().GetSampleItem();
  ASSERT_EQ(ItemBox::instance->slots.size(), 1u);
  EXPECT_EQ(ItemBox::instance->slots[0]->itemData->name, N::shell);
  EXPECT_TRUE(ItemBox::HasItemList.empty());
  // A save in the middle of the lesson (a flag set) writes the owned items: none.
  SaveManager::instance->SetEnableFlag(3);
  const std::string bytes = SaveFileBytes();
  EXPECT_NE(bytes.find("enableFlag"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("shell"), std::string::npos) << bytes;
  guide().RemoveSampleItem();
  Frame();
  EXPECT_TRUE(ItemBox::instance->slots.empty());
  EXPECT_EQ(s().content->children().size(), 0u);
  Relaunch();
  EXPECT_TRUE(OwnedNames().empty());
}

TEST_F(GuideManagerTest, APlayerWithItemsGetsNoSampleAndKeepsTheirs) {
  AuthorGuide();
  Launch();
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::key));
  guide().GetSampleItem();
  guide().RemoveSampleItem();
  Frame();
  ASSERT_EQ(ItemBox::instance->slots.size(), 1u);
  EXPECT_EQ(ItemBox::instance->slots[0]->itemData->name, N::key);
  EXPECT_EQ(OwnedNames(), std::vector<N>{N::key});
}

TEST_F(GuideManagerTest, FromTheSideMenuTheMenuComesBackAndFromTheFirstPlayItDoesNot) {
  AuthorGuide();
  newGame = true;
  Launch();
  guide().guide->SetActive(false);  // the first-play guide closed
  guide().OpenSideMenu();
  EXPECT_FALSE(guide().sideMenu->activeSelf());
  guide().sideMenu->SetActive(true);
  guide().ShowGuide();
  EXPECT_FALSE(guide().sideMenu->activeSelf());
  EXPECT_TRUE(guide().IsShown());
  guide().guide->SetActive(false);
  guide().OpenSideMenu();
  EXPECT_TRUE(guide().sideMenu->activeSelf());
}

TEST_F(GuideManagerTest, TheLessonsHandsMoveOnTheirTimelines) {
  AuthorGuide();
  newGame = false;  // nothing restarts the tap lesson: it stays paused
  Launch();
  auto scale = [](const engine::Ref<GameObject>& o) { return o->transform.localScale.x; };
  auto alpha = [](const engine::Ref<GameObject>& o) { return o->GetComponent<engine::Image>()->color.a; };
  auto x = [](const engine::Ref<GameObject>& o) { return o->transform.localPosition().x; };
  Frames(21);
  EXPECT_FLOAT_EQ(scale(guide().tapHand), 1);
  guide().PlayTapGuideAnim();
  Frames(42);  // 0.7 s: the first press at its deepest
  EXPECT_NEAR(scale(guide().tapHand), 0.8f, 1e-3);
  Frames(42);  // and back (yoyo)
  EXPECT_NEAR(scale(guide().tapHand), 1, 1e-3);

  guide().PlaySwipeGuideAnim();
  Frames(42);  // moved to x 175 over 0.7 s, then fades over 0.7 s
  EXPECT_NEAR(x(guide().swipeHand), 175, 0.5f);
  EXPECT_NEAR(alpha(guide().swipeHand), 1, 1e-3);
  Frames(41);  // a frame before the loop starts again from the left, opaque
  EXPECT_LT(alpha(guide().swipeHand), 0.05f);
  Frames(1);
  EXPECT_NEAR(alpha(guide().swipeHand), 1, 1e-3);

  // The double tap of the zoom lesson: four 0.15 s half-presses, a 0.3 s pause, a 0.7 s fade, 1 s.
  guide().PlayZoomItemGuideAnim();
  Frames(36 + 18 + 42);
  EXPECT_NEAR(alpha(guide().zoomItemHand), 0, 1e-3);
  EXPECT_NEAR(scale(guide().zoomItemHand), 1, 1e-3);
}

TEST_F(GuideManagerTest, OnlyTheShownLessonPlaysAndAClosedGuideAnimatesNothing) {
  AuthorGuide();
  newGame = true;
  Launch();
  auto x = [](const engine::Ref<GameObject>& o) { return o->transform.localPosition().x; };
  auto scale = [](const engine::Ref<GameObject>& o) { return o->transform.localScale.x; };
  Frames(42);  // the tap lesson plays; the hidden pages' hands stand still
  EXPECT_NEAR(scale(guide().tapHand), 0.8f, 1e-3);
  EXPECT_FLOAT_EQ(x(guide().swipeHand), 0);
  EXPECT_FLOAT_EQ(scale(guide().hintHand), 1);

  guide().PlaySwipeGuideAnim();
  Frames(21);
  const float tapScale = scale(guide().tapHand);
  const float swipeX = x(guide().swipeHand);
  EXPECT_NEAR(swipeX, 131.25f, 0.5f);  // halfway through 0.7 s, eased out
  guide().CloseGuide();
  engine::Redraw::Take();
  Frames(60);
  EXPECT_FLOAT_EQ(scale(guide().tapHand), tapScale);
  EXPECT_FLOAT_EQ(x(guide().swipeHand), swipeX);
  EXPECT_FALSE(engine::Redraw::Take()) << "a closed guide must leave a window nothing to redraw";
}

}  // namespace
}  // namespace gametest
