// Pointer sequences: what a press, moves and a release send, to whom, and when a tap is a click.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using test::AddCanvas;
using test::AddImage;
using test::CENTER;
using Journal = std::vector<std::string>;

class PointerEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas = AddCanvas(scene, "Canvas"); }

  // A trigger that records every event it gets, with the position and delta of drags.
  EventTrigger* RecordingTrigger(GameObject* o) {
    auto* trigger = o->AddComponent<EventTrigger>();
    const std::pair<PointerEventType, const char*> kinds[] = {
        {PointerEventType::PointerEnter, "Enter"}, {PointerEventType::PointerExit, "Exit"},
        {PointerEventType::PointerDown, "Down"},   {PointerEventType::PointerUp, "Up"},
        {PointerEventType::PointerClick, "Click"}, {PointerEventType::BeginDrag, "BeginDrag"},
        {PointerEventType::Drag, "Drag"},          {PointerEventType::EndDrag, "EndDrag"}};
    for (auto [type, label] : kinds) {
      std::string entry = o->name + "." + label;
      bool isDrag = type == PointerEventType::Drag;
      trigger->AddListener(type, [this, entry, isDrag](const PointerEventData& d) {
        journal.push_back(entry);
        if (isDrag) drags.push_back({d.position - CENTER, d.delta});
      });
    }
    return trigger;
  }

  Scene scene;
  GameObject* canvas = nullptr;
  EventSystem events{&scene};
  Journal journal;
  std::vector<std::pair<Vec2, Vec2>> drags;  // position (from the centre) and delta of each Drag
};

TEST_F(PointerEventsTest, TriggerPressDragRelease) {
  RecordingTrigger(AddImage(scene, canvas, "Knob", {0, 0}, {200, 200})->gameObject());
  events.PointerDown(CENTER);
  events.PointerMove(CENTER + Vec2{5, 0});  // inside the drag threshold: still a press
  EXPECT_EQ(journal, (Journal{"Knob.Enter", "Knob.Down"}));
  events.PointerMove(CENTER + Vec2{30, 0});
  events.PointerMove(CENTER + Vec2{40, 0});
  events.PointerUp(CENTER + Vec2{40, 0});
  EXPECT_EQ(journal, (Journal{"Knob.Enter", "Knob.Down", "Knob.BeginDrag", "Knob.Drag", "Knob.Drag", "Knob.Up",
                              "Knob.EndDrag", "Knob.Exit"}));
  // Positions and deltas in canvas units; a press that became a drag is no click.
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0].first, (Vec2{30, 0}));
  EXPECT_EQ(drags[0].second, (Vec2{25, 0}));
  EXPECT_EQ(drags[1].second, (Vec2{10, 0}));
}

TEST_F(PointerEventsTest, ReleaseGoesToThePressedTargetWhileEnterFollowsTheFinger) {
  // A pattern lock: press on one circle, slide over the others, release on the last.
  for (int i = 0; i < 3; ++i)
    RecordingTrigger(AddImage(scene, canvas, "C" + std::to_string(i), {float(i) * 200, 0}, {100, 100})->gameObject());
  events.PointerDown(CENTER);
  events.PointerMove(CENTER + Vec2{100, 0});  // between circles: over nothing
  events.PointerMove(CENTER + Vec2{200, 0});
  events.PointerMove(CENTER + Vec2{400, 0});
  events.PointerUp(CENTER + Vec2{400, 0});
  // C0 takes the drag events too: a trigger with drag listeners is the drag handler.
  EXPECT_EQ(journal, (Journal{"C0.Enter", "C0.Down", "C0.Exit", "C0.BeginDrag", "C0.Drag", "C1.Enter", "C0.Drag",
                              "C1.Exit", "C2.Enter", "C0.Drag", "C0.Up", "C0.EndDrag", "C2.Exit"}));
}

TEST_F(PointerEventsTest, ButtonClickNeedsPressAndReleaseOnIt) {
  Image* image = AddImage(scene, canvas, "Button", {0, 0}, {200, 200});
  auto* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  events.Tap(CENTER);
  EXPECT_EQ(clicks, 1);

  // Pressed: tinted; slid off: normal again; back on: pressed; released on it: a click.
  events.PointerDown(CENTER);
  EXPECT_EQ(image->transitionTint, button->pressedColor);
  events.PointerMove(CENTER + Vec2{300, 0});
  EXPECT_EQ(image->transitionTint, button->normalColor);
  events.PointerMove(CENTER + Vec2{50, 0});
  EXPECT_EQ(image->transitionTint, button->pressedColor);
  events.PointerUp(CENTER + Vec2{50, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(image->transitionTint, button->normalColor);

  // Released elsewhere, or cancelled: no click.
  events.PointerDown(CENTER);
  events.PointerUp(CENTER + Vec2{300, 0});
  events.PointerDown(CENTER);
  events.PointerCancel();
  EXPECT_EQ(clicks, 2);

  button->SetInteractable(false);
  EXPECT_EQ(image->transitionTint, button->disabledColor);
  events.Tap(CENTER);
  EXPECT_EQ(clicks, 2);
  // The tint never touches the colour scene code sets.
  EXPECT_EQ(image->color, Color::White());
}

TEST_F(PointerEventsTest, ATriggerThatOnlyWantsClicksLetsADragReachItsParent) {
  Image* strip = AddImage(scene, canvas, "Strip", {0, 0}, {600, 200});
  strip->gameObject()->AddComponent<test::PointerProbe>(&journal);
  Image* slot = AddImage(scene, strip->gameObject(), "Slot", {0, 0}, {100, 100});
  slot->gameObject()->AddComponent<EventTrigger>()->AddListener(
      PointerEventType::PointerClick, [this](const PointerEventData&) { journal.push_back("Slot.Click"); });

  events.Tap(CENTER);
  EXPECT_EQ(journal, (Journal{"Strip.Enter", "Strip.Down", "Strip.Up", "Slot.Click", "Strip.Exit"}));

  journal.clear();
  events.PointerDown(CENTER);
  events.PointerMove(CENTER + Vec2{50, 0});
  events.PointerUp(CENTER + Vec2{50, 0});
  EXPECT_EQ(journal, (Journal{"Strip.Enter", "Strip.Down", "Strip.BeginDrag", "Strip.Drag", "Strip.Up", "Strip.EndDrag",
                              "Strip.Exit"}));
}

TEST_F(PointerEventsTest, AHandlerThatHidesItsObjectEndsThePressQuietly) {
  Image* image = AddImage(scene, canvas, "Closer", {0, 0}, {200, 200});
  auto* button = image->gameObject()->AddComponent<Button>();
  button->onClick.AddListener([&] { image->gameObject()->SetActive(false); });
  RecordingTrigger(image->gameObject());
  events.Tap(CENTER);
  // Hidden by the button's click: the trigger after it on the object, and the exit that follows,
  // are not delivered to a hidden object.
  EXPECT_EQ(journal, (Journal{"Closer.Enter", "Closer.Down", "Closer.Up"}));
  EXPECT_FALSE(image->gameObject()->activeSelf());
  EXPECT_EQ(events.Tap(CENTER), nullptr);
}

// A button keeps the canvas groups above it and its own graphic between frames; every change of the
// tree (a group added, moved past, destroyed; the graphic replaced) and every change of a group's
// own fields shows in the next frame's tint.
TEST_F(PointerEventsTest, ButtonTintFollowsGroupsAboveItAcrossTreeChanges) {
  GameObject* outer = test::AddBox(scene, canvas, "Outer", {0, 0}, {400, 400});
  GameObject* inner = test::AddBox(scene, outer, "Inner", {0, 0}, {300, 300});
  Image* image = AddImage(scene, inner, "Button", {0, 0}, {200, 200});
  GameObject* object = image->gameObject();
  auto* button = object->AddComponent<Button>();
  CanvasGroup* group = nullptr;
  const struct {
    const char* what;
    std::function<void()> change;
    bool interactable;
  } steps[] = {
      {"no group", [] {}, true},
      {"a closed group added two levels up",
       [&] {
         group = outer->AddComponent<CanvasGroup>();
         group->interactable = false;
       },
       false},
      {"the group's field opened", [&] { group->interactable = true; }, true},
      {"closed again", [&] { group->interactable = false; }, false},
      {"the group disabled", [&] { group->SetEnabled(false); }, true},
      {"enabled", [&] { group->SetEnabled(true); }, false},
      {"an inner group ignoring the ones above", [&] { inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true; },
       true},
      {"the button moved out of both", [&] { object->SetParent(canvas); }, true},
      {"moved back under the outer group only", [&] { object->SetParent(outer); }, false},
      {"the outer group destroyed",
       [&] {
         scene.Destroy(group);
         scene.FlushDestroyed();
       },
       true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    scene.Update();
    scene.FlushDestroyed();
    EXPECT_EQ(button->IsInteractable(), step.interactable);
    EXPECT_EQ(image->transitionTint, step.interactable ? button->normalColor : button->disabledColor);
  }

  // The graphic replaced: the tint goes to the new one.
  button->SetInteractable(false);
  scene.Destroy(image);
  scene.FlushDestroyed();
  Image* replacement = object->AddComponent<Image>();
  scene.Update();
  EXPECT_EQ(replacement->transitionTint, button->disabledColor);
}

}  // namespace
}  // namespace engine
