/*
 * Checks when the side menu opens, when it may be closed and which gestures open it. The base
 * fixture builds a small scene by hand, with a hidden menu over a black game canvas, and drives it
 * with simulated taps and fixed frames of 1/60 s. The derived fixture adds the swipe detector and
 * four objects that block it. The menu must be shown before its close button starts counting, so
 * tests activate it first and then count frames.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/time/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/sorting_layers.h"
#include "game/shell/side_menu.h"
#include "game/shell/side_menu_touch.h"
#include "state_fixture.h"

namespace {

class SideMenuTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Sorting layers are global, so they are defined before the canvases are made and reset in
    // TearDown, or they would leak into other tests.
    engine::SortingLayers::Define({"Default", "SideMenu"});
    engine::Scene::SetActive(&scene);

    engine::GameObject* game = scene.CreateObject("CanvasGame");
    game->AddComponent<engine::Canvas>();
    game->AddComponent<engine::Image>()->color = engine::Color::Black();  // the views, under the menu

    // The menu is built outside the scene and switched off before its components are added, so
    // SideMenu does not wake during setup. Adopt then takes ownership, and the raw pointers kept
    // in the fixture stay valid because the object itself is not moved.
    auto root = std::make_unique<engine::GameObject>("SideMenu");
    root->SetActive(false);
    canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    menu = root->AddComponent<SideMenu>();
    menu->canvas = canvas;
    auto close = std::make_unique<engine::GameObject>("Close");
    close->transform.sizeDelta = {200, 200};
    close->AddComponent<engine::Image>();
    closeButton = close->AddComponent<engine::Button>();
    menu->closeButton = closeButton;
    closeButton->onClick.AddListener([this] { menu->Close(); });
    root->AddChild(std::move(close));
    menuObject = scene.Adopt(std::move(root));
  }
  void TearDown() override {
    engine::Scene::SetActive(nullptr);
    engine::SortingLayers::Reset();
    StateTest::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Step(1.0 / 60);
  }
  // Returns whether the menu is still shown after the tap: true means the tap was ignored. It runs
  // no frame, so it does not disturb the timing.
  bool TapClose() {
    events.TapObject(closeButton->gameObject());
    return menuObject->activeSelf();
  }

  // The event system holds this scene's address, so the scene is declared first and destroyed
  // after it.
  engine::Scene scene;
  engine::EventSystem events{&scene};
  engine::FrameLoop loop;
  engine::GameObject* menuObject = nullptr;
  engine::Canvas* canvas = nullptr;
  SideMenu* menu = nullptr;
  engine::Button* closeButton = nullptr;
};

TEST_F(SideMenuTest, ShownMenuDrawsAboveTheGameAndItsCloseButtonWaitsAQuarterSecond) {
  EXPECT_EQ(SideMenu::instance.Get(), nullptr) << "an authored-hidden menu wakes when first shown";
  menuObject->SetActive(true);
  EXPECT_EQ(SideMenu::instance.Get(), menu);
  EXPECT_EQ(canvas->sortingLayer, "SideMenu");
  EXPECT_FALSE(closeButton->interactable);

  Frames(14);  // 0.233 s
  EXPECT_TRUE(TapClose()) << "a tap before 0.25 s does nothing";
  Frames(1);  // 0.25 s
  EXPECT_TRUE(closeButton->interactable);
  EXPECT_FALSE(TapClose());
  // Closing undoes both effects of opening: the canvas goes back to its ordinary layer and the
  // button is locked for the next time.
  EXPECT_EQ(canvas->sortingLayer, "Default");
  EXPECT_FALSE(closeButton->interactable);
}

TEST_F(SideMenuTest, ClosingEarlyStopsTheDelaySoTheNextOpeningWaitsAgain) {
  menuObject->SetActive(true);
  // The first opening runs 10 of its 15 frames. If its delay survived Close, it would run out
  // during the next 10 and the button would already be enabled at the check below; the second
  // opening needs its own 10 + 5.
  Frames(10);
  menu->Close();
  Frames(10);
  menuObject->SetActive(true);
  Frames(10);
  EXPECT_FALSE(closeButton->interactable) << "the first opening's delay must not carry over";
  Frames(5);
  EXPECT_TRUE(closeButton->interactable);
}

// The swipe that opens the menu, in a scene with the four things that keep it shut.
class SideMenuTouchTest : public SideMenuTest {
 protected:
  void SetUp() override {
    SideMenuTest::SetUp();
    touch = scene.CreateObject("Touch")->AddComponent<SideMenuTouch>();
    touch->sideMenu = menuObject;
    // The order of the names matters: the fields below are filled by index.
    for (const char* name : {"ItemDialog", "HintDialog", "Guide", "ObstructPanel"}) {
      engine::GameObject* o = scene.CreateObject(name);
      o->SetActive(false);
      blockers.push_back(o);
    }
    touch->itemDialog = blockers[0];
    touch->hintDialog = blockers[1];
    touch->guide = blockers[2];
    touch->obstructPanel = blockers[3];
    Frames(1);
  }

  // Press, halfway move and release each get a frame of their own, so code that looks at input
  // once a frame sees every stage.
  void Swipe(engine::Vec2 from, engine::Vec2 to) {
    events.PointerDown(from);
    Frames(1);
    events.PointerMove((from + to) * 0.5f);
    Frames(1);
    events.PointerUp(to);
    Frames(1);
  }

  SideMenuTouch* touch = nullptr;
  std::vector<engine::GameObject*> blockers;
};

TEST_F(SideMenuTouchTest, GesturesAreClassifiedByTheLargerMovement) {
  using D = SideMenuTouch::Direction;
  struct Case {
    engine::Vec2 press, release;
    D expected;
  };
  // From (1000, 900) to (600, 950) x changes by -400 and y by 50, so the result is Left; larger y
  // means Up. A larger movement of only 20 gives None, and equal movements give Touch, whether 40
  // and 40 or none at all.
  const Case cases[] = {
      {{1000, 900}, {600, 950}, D::Left}, {{100, 900}, {300, 900}, D::Right}, {{500, 500}, {520, 800}, D::Up},
      {{500, 800}, {500, 700}, D::Down},  {{1000, 900}, {980, 905}, D::None}, {{500, 500}, {500, 520}, D::None},
      {{500, 500}, {540, 540}, D::Touch}, {{500, 500}, {500, 500}, D::Touch},
  };
  for (const Case& c : cases) EXPECT_EQ(SideMenuTouch::Classify(c.press, c.release), c.expected);
}

TEST_F(SideMenuTouchTest, ALeftSwipeFromTheRightEdgeOpensTheMenu) {
  Swipe({1000, 900}, {600, 920});
  EXPECT_TRUE(menuObject->activeSelf());
}

TEST_F(SideMenuTouchTest, OtherSwipesLeaveTheMenuShut) {
  struct Case {
    const char* what;
    engine::Vec2 from, to;
  };
  // The first case travels 460 to the left but starts at x 960, while a start at 1000 is accepted.
  // The others start further right and fail by length (20), by slope (200 across, 500 up) or by
  // direction.
  const Case cases[] = {
      {"starts left of the edge", {960, 900}, {500, 900}},
      {"too short", {1050, 900}, {1030, 900}},
      {"mostly upwards", {1000, 500}, {800, 1000}},
      {"to the right", {980, 900}, {1075, 900}},
  };
  // The menu is not closed between cases, so one that wrongly opens it makes the later ones fail
  // too.
  for (const Case& c : cases) {
    Swipe(c.from, c.to);
    EXPECT_FALSE(menuObject->activeSelf()) << c.what;
  }
}

TEST_F(SideMenuTouchTest, NoSwipeOpensTheMenuWhileADialogTheGuideOrTheBlockingPanelIsShown) {
  for (engine::GameObject* blocker : blockers) {
    blocker->SetActive(true);
    Swipe({1000, 900}, {600, 920});
    EXPECT_FALSE(menuObject->activeSelf()) << blocker->name;
    // Hidden again so that each blocker is tested alone. The same swipe succeeds after the loop,
    // which shows that the blockers caused the refusals.
    blocker->SetActive(false);
  }
  Swipe({1000, 900}, {600, 920});
  EXPECT_TRUE(menuObject->activeSelf());
}

}  // namespace
