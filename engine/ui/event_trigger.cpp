/*
 * Routes a pointer event to two stores chosen by its type: an Event bound in scene data and a list
 * of code listeners. Fire runs the Event first, then the listeners in the order they were added.
 */
#include "engine/ui/event_trigger.h"

#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(EventTrigger);

Event& EventTrigger::EventFor(PointerEventType type) {
  switch (type) {
    case PointerEventType::PointerEnter: return pointerEnter;
    case PointerEventType::PointerExit: return pointerExit;
    case PointerEventType::PointerDown: return pointerDown;
    case PointerEventType::PointerUp: return pointerUp;
    case PointerEventType::PointerClick: return pointerClick;
    case PointerEventType::BeginDrag: return beginDrag;
    case PointerEventType::Drag: return drag;
    case PointerEventType::EndDrag: return endDrag;
  }
  return pointerClick;
}

void EventTrigger::AddListener(PointerEventType type, Listener listener) {
  // The enum's value is the array index here, so it must stay below TYPE_COUNT.
  listeners_[size_t(type)].push_back(std::move(listener));
}

bool EventTrigger::Handles(PointerEventType type) const {
  return !EventFor(type).empty() || !listeners_[size_t(type)].empty();
}

void EventTrigger::Fire(PointerEventType type, const PointerEventData& data) {
  EventFor(type).Invoke();
  // A listener may add listeners; those run from the next event on.
  auto& list = listeners_[size_t(type)];
  for (size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
    // Called through a copy, because a listener that adds another can make the vector reallocate
    // under the running function.
    Listener f = list[i];
    f(data);
  }
}

}  // namespace engine
