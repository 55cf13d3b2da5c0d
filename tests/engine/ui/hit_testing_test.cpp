// Hit-testing: which target the pointer reaches, and which handler a tap ends up in, over one scene
// that lays every case out in its own part of the screen.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddCanvas;
using test::AddImage;
using test::CENTER;

class HitTestingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Created first but sorted above "Main": sorting order beats document order.
    GameObject* top = AddCanvas(scene, "Top", 5);
    GameObject* main = AddCanvas(scene, "Main", 0);
    GameObject* overlay = AddCanvas(scene, "Overlay", -10);
    overlay->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;

    Clickable(AddImage(scene, main, "Floor", {0, 0}, {1080, 1920}));

    // Overlapping siblings: the later one is on top.
    Clickable(AddImage(scene, main, "A", {-300, 700}, {200, 200}));
    Clickable(AddImage(scene, main, "B", {-200, 700}, {200, 200}));

    // A picture that does not receive touches over one that does.
    Clickable(AddImage(scene, main, "Touchable", {-300, 400}, {200, 200}));
    Clickable(AddImage(scene, main, "Glass", {-300, 400}, {200, 200}))->raycastTarget = false;

    // A group that lets taps through.
    Clickable(AddImage(scene, main, "Under", {300, 400}, {200, 200}));
    GameObject* ghost = AddBox(scene, main, "Ghost", {300, 400}, {200, 200});
    ghost->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Clickable(AddImage(scene, ghost, "GhostImage", {0, 0}, {200, 200}));

    // A mask window [-400, -200] wide; its child reaches out to -100.
    Image* window = AddImage(scene, main, "Window", {-300, 100}, {200, 200});
    window->raycastTarget = false;
    window->gameObject()->AddComponent<Mask>();
    Clickable(AddImage(scene, window->gameObject(), "Inside", {100, 0}, {200, 200}));

    Clickable(AddImage(scene, main, "MainImage", {-300, -200}, {200, 200}));
    Clickable(AddImage(scene, top, "TopImage", {-300, -200}, {200, 200}));
    Clickable(AddImage(scene, top, "TopImage2", {300, -200}, {200, 200}));
    Clickable(AddImage(scene, overlay, "OverlayImage", {300, -200}, {200, 200}));

    // A thin needle turned 45 degrees.
    Image* needle = Clickable(AddImage(scene, main, "Needle", {0, -500}, {400, 40}));
    needle->transform().SetLocalRotation(45);

    // A child without a handler: the tap bubbles to the button on its parent.
    Image* card = AddImage(scene, main, "Card", {-300, -800}, {200, 200});
    Listen(card->gameObject()->AddComponent<Button>(), "Card");
    AddImage(scene, card->gameObject(), "Label", {0, 0}, {100, 100});

    // A locked button over a working one: it catches the tap and does nothing.
    Image* below = AddImage(scene, main, "Below", {300, -800}, {200, 200});
    Listen(below->gameObject()->AddComponent<Button>(), "Below");
    Image* locked = AddImage(scene, main, "Locked", {300, -800}, {200, 200});
    Button* lockedButton = locked->gameObject()->AddComponent<Button>();
    lockedButton->interactable = false;
    Listen(lockedButton, "Locked");

    // A button under a group that is not interactable.
    GameObject* frozen = AddBox(scene, main, "Frozen", {0, -800}, {100, 100});
    frozen->AddComponent<CanvasGroup>()->interactable = false;
    Image* frozenButton = AddImage(scene, frozen, "FrozenButton", {0, 0}, {100, 100});
    Listen(frozenButton->gameObject()->AddComponent<Button>(), "FrozenButton");
  }

  Image* Clickable(Image* image) {
    image->gameObject()->AddComponent<test::ClickProbe>(&clicks);
    return image;
  }
  void Listen(Button* button, std::string name) {
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
  }

  Scene scene;
  EventSystem events{&scene};
  std::vector<std::string> clicks;
};

TEST_F(HitTestingTest, TheFrontMostTouchableTargetTakesTheTap) {
  struct Case {
    const char* what;
    Vec2 offset;
    const char* hit;      // front-most raycast target
    const char* clicked;  // who handled the click ("" = nobody)
  };
  const Case cases[] = {
      {"only the lower of two", {-350, 700}, "A", "A"},
      {"overlap: the later sibling", {-250, 700}, "B", "B"},
      {"untouchable picture over a touchable one", {-300, 400}, "Touchable", "Touchable"},
      {"group that does not block raycasts", {300, 400}, "Under", "Under"},
      {"inside the mask", {-250, 100}, "Inside", "Inside"},
      {"masked-out part of a child", {-150, 100}, "Floor", "Floor"},
      {"higher sorting order, earlier in the document", {-300, -200}, "TopImage", "TopImage"},
      {"overlay canvas over a higher order", {300, -200}, "OverlayImage", "OverlayImage"},
      {"rotated target along its length", {100, -400}, "Needle", "Needle"},
      {"rotated target: inside its box, outside it", {100, -600}, "Floor", "Floor"},
      {"bubbles to the parent's button", {-300, -800}, "Label", "Card"},
      {"locked button blocks the one below", {300, -800}, "Locked", ""},
      {"group not interactable: button blocks, does nothing", {0, -800}, "FrozenButton", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks.clear();
    Vec2 point = CENTER + c.offset;
    GameObject* hit = events.Raycast(point);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, c.hit);
    events.Tap(point);
    if (*c.clicked) EXPECT_EQ(clicks, std::vector<std::string>{c.clicked});
    else EXPECT_TRUE(clicks.empty()) << clicks.front();
  }
}

TEST_F(HitTestingTest, RaycastAllListsEveryTargetFrontFirst) {
  const auto& hits = events.RaycastAll(CENTER + Vec2{-250, 700});
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.gameObject->name);
  EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Floor"}));
}

TEST_F(HitTestingTest, HiddenAndDisabledThingsAreNotHit) {
  Vec2 point = CENTER + Vec2{-250, 700};
  scene.Find("Main/B")->SetActive(false);
  EXPECT_EQ(events.Raycast(point)->name, "A");
  scene.Find("Main/A")->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(events.Raycast(point)->name, "Floor");
  // A disabled canvas neither draws nor catches taps.
  scene.Find("Main")->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(events.Raycast(point), nullptr);
}

TEST_F(HitTestingTest, ACoverSwallowsTapsWhileItsRaycasterIsOn) {
  GameObject* cover = AddCanvas(scene, "CanvasFade", 100);
  auto* raycaster = cover->AddComponent<GraphicRaycaster>();
  Image* image = AddImage(scene, cover, "ImageFade", {0, 0}, {9999, 9999});
  image->color = Color::Clear();  // fully transparent still catches the tap
  Vec2 point = CENTER + Vec2{-350, 700};
  EXPECT_EQ(events.Tap(point)->name, "ImageFade");
  EXPECT_TRUE(clicks.empty());
  raycaster->SetEnabled(false);
  EXPECT_EQ(events.Tap(point)->name, "A");
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(HitTestingTest, TapObjectTapsWhatIsOnTopOfIt) {
  // "A" is partly under "B": its centre is in the overlap, so B gets the tap.
  EXPECT_EQ(events.TapObject(scene.Find("Main/A"))->name, "B");
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});
  clicks.clear();
  scene.Find("Main/B")->SetActive(false);
  EXPECT_EQ(events.TapObject(scene.Find("Main/A"))->name, "A");
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  // A hidden object is not tapped at all.
  clicks.clear();
  EXPECT_EQ(events.TapObject(scene.Find("Main/B")), nullptr);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTestingTest, ExecuteClickSendsATapToAnObjectBelow) {
  // What a close switch does: pass the tap to a chosen hit without hitting it again.
  EXPECT_TRUE(events.ExecuteClick(scene.Find("Main/Card/Label")));
  EXPECT_EQ(clicks, std::vector<std::string>{"Card"});
  EXPECT_FALSE(events.ExecuteClick(scene.Find("Main/Window")));
}

TEST_F(HitTestingTest, AScaledToNothingTargetIsNotHit) {
  scene.Find("Main/B")->transform.localScale = {0, 0, 1};
  EXPECT_EQ(events.Raycast(CENTER + Vec2{-150, 700})->name, "Floor");
}

}  // namespace
}  // namespace engine
