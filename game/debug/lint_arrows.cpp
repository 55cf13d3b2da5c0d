// Nothing the player must see or tap lies under the turning arrows: on a wall the side arrows sit
// over the view, in a close-up the back arrow does, and an arrow drawn over a clue hides it while a
// tap there turns the room instead of reaching the target.
#include <algorithm>
#include <array>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/animations/animation.h"
#include "game/debug/lint_report.h"
#include "game/puzzles/answer.h"
#include "game/rooms/room.h"
#include "game/rooms/supplements_manager.h"

namespace {

// Edges that only touch, or anti-aliased rims, are no cover.
constexpr float SLACK = 8;

struct Box {
  float minX, minY, maxX, maxY;
};

Box WorldBox(const engine::GameObject& object) {
  const std::array<engine::Vec2, 4> corners = object.transform.WorldCorners();
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vec2& c : corners) {
    box.minX = std::min(box.minX, c.x);
    box.minY = std::min(box.minY, c.y);
    box.maxX = std::max(box.maxX, c.x);
    box.maxY = std::max(box.maxY, c.y);
  }
  return box;
}

// An arrow over a corner of a picture that spans most of the view (a shadow over the room, the
// fog on the window) leaves it plain to see and to tap; over anything smaller, any part it covers
// is a part the player misses.
constexpr float LARGE_SHARE_OF_VIEW = 0.4f;
constexpr float HIDDEN_SHARE_OF_LARGE = 0.2f;

float Area(const Box& b) { return (b.maxX - b.minX) * (b.maxY - b.minY); }

bool Covers(const Box& arrow, const Box& object, const Box& view) {
  const float w = std::min(arrow.maxX, object.maxX) - std::max(arrow.minX, object.minX);
  const float h = std::min(arrow.maxY, object.maxY) - std::max(arrow.minY, object.minY);
  if (w <= SLACK || h <= SLACK) return false;
  if (Area(object) < LARGE_SHARE_OF_VIEW * Area(view)) return true;
  return w * h >= HIDDEN_SHARE_OF_LARGE * Area(object);
}

// What a player must see or tap: a tap target, a puzzle, a picture that changes with progress, a
// clue loop, a picture of its own. The view's own picture (its scenery) may lie under an arrow.
const char* WhatMatters(engine::GameObject& object) {
  for (const auto& component : object.components()) {
    const std::string& type = component->TypeName();
    if (type == "TouchManager" || type == "PickupObj" || dynamic_cast<engine::Button*>(component.get()) ||
        dynamic_cast<engine::EventTrigger*>(component.get()))
      return "a tap target";
    if (dynamic_cast<Answer*>(component.get())) return "a puzzle";
    if (dynamic_cast<SupplementsManager*>(component.get())) return "a picture that changes with progress";
    if (dynamic_cast<Animation*>(component.get())) return "a clue loop";
  }
  // Any other picture of its own in a view is there to be seen (the wall's own picture is the view's).
  if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite) return "a picture";
  return nullptr;
}

void CheckView(LintReport& report, engine::GameObject& view, const std::vector<engine::GameObject*>& arrows) {
  std::vector<engine::GameObject*> stack{&view};
  while (!stack.empty()) {
    engine::GameObject* object = stack.back();
    stack.pop_back();
    for (const auto& child : object->children()) stack.push_back(child.get());
    if (object == &view) continue;
    const char* what = WhatMatters(*object);
    if (!what) continue;
    const Box box = WorldBox(*object);
    for (engine::GameObject* arrow : arrows)
      if (Covers(WorldBox(*arrow), box, WorldBox(view)))
        report.Add(object, nullptr, "",
                   std::string(what) + " lies under " + arrow->Path() + " (move it, or the art, clear of the arrow)");
  }
}

}  // namespace

namespace stage_lint {

void CheckArrowsCoverNothing(LintReport& report) {
  for (engine::Component* component : report.ComponentsOfType("Room")) {
    auto& room = static_cast<Room&>(*component);
    std::vector<engine::GameObject*> sides, back;
    for (engine::GameObject* arrow : {room.leftArrow.Get(), room.rightArrow.Get()})
      if (arrow) sides.push_back(arrow);
    if (engine::GameObject* arrow = room.backArrow.Get()) back.push_back(arrow);
    for (const auto& wall : room.rooms) {
      engine::GameObject* wallObject = wall.Get();
      if (!wallObject) continue;  // the view rules report a missing wall
      // A wall's first child is its own view, under the side arrows; the rest are its close-ups.
      bool first = true;
      for (const auto& view : wallObject->children()) {
        CheckView(report, *view, first ? sides : back);
        first = false;
      }
    }
  }
}

}  // namespace stage_lint
