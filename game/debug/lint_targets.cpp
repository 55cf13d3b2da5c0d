// No pixel hunting: everything the player can tap is at least MIN_TARGET canvas units both ways.
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "game/debug/lint_report.h"

namespace {

constexpr float MIN_TARGET = 120;

// Two kinds are recognised by type name alone, while buttons and triggers are recognised by cast,
// which includes types derived from them.
bool IsTapTarget(const engine::Component& component) {
  const std::string& type = component.TypeName();
  return type == "TouchManager" || type == "PickupObj" || dynamic_cast<const engine::Button*>(&component) ||
         dynamic_cast<const engine::EventTrigger*>(&component);
}

}  // namespace

namespace stage_lint {

void CheckTargetSizes(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    if (!IsTapTarget(component)) return;
    // One message per object, from its first control.
    for (const auto& other : object.components()) {
      if (other.get() == &component) break;
      if (IsTapTarget(*other)) return;
    }
    // The rectangle is scaled by the object itself and by every ancestor: 200 units under a scale
    // of 0.5 leave 100, which is too small. The absolute value keeps a mirrored object, with a
    // negative scale, from getting a negative size.
    engine::Vec2 size = object.transform.RectSize();
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
      size.x *= std::abs(o->transform.localScale.x);
      size.y *= std::abs(o->transform.localScale.y);
    }
    // Half a unit of tolerance matches the rounding in the message: 119.5 passes, while 119.4
    // fails and is printed as 119, so a failing side is never shown as 120.
    if (size.x + 0.5f < MIN_TARGET || size.y + 0.5f < MIN_TARGET)
      report.Add(&object, &component, "",
                 "a tap target of " + std::to_string(int(size.x + 0.5f)) + " x " + std::to_string(int(size.y + 0.5f)) +
                     " canvas units; the least a finger can hit is " + std::to_string(int(MIN_TARGET)) + " x " +
                     std::to_string(int(MIN_TARGET)));
  });
}

}  // namespace stage_lint
