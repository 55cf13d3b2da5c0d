// EventTrigger: pointer events bound in scene data to component operations, and listeners added by
// code. A trigger takes part in the bubbling only for the events it has bindings or listeners for,
// so a trigger that only cares about clicks does not swallow a drag meant for its parent.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/event.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Listener = std::function<void(const PointerEventData&)>;

  Event pointerEnter;
  Event pointerExit;
  Event pointerDown;
  Event pointerUp;
  Event pointerClick;
  Event beginDrag;
  Event drag;
  Event endDrag;

  template <class V>
  void Fields(V& v) {
    v("pointerEnter", pointerEnter);
    v("pointerExit", pointerExit);
    v("pointerDown", pointerDown);
    v("pointerUp", pointerUp);
    v("pointerClick", pointerClick);
    v("beginDrag", beginDrag);
    v("drag", drag);
    v("endDrag", endDrag);
  }

  // Code subscriptions receive the event data. They are not scene data and are not cloned.
  void AddListener(PointerEventType type, Listener listener);
  Event& EventFor(PointerEventType type);
  // Whether this trigger wants `type` (has authored calls or code listeners for it).
  bool Handles(PointerEventType type) const;

  void OnPointerEnter(const PointerEventData& data) override { Fire(PointerEventType::PointerEnter, data); }
  void OnPointerExit(const PointerEventData& data) override { Fire(PointerEventType::PointerExit, data); }
  void OnPointerDown(const PointerEventData& data) override { Fire(PointerEventType::PointerDown, data); }
  void OnPointerUp(const PointerEventData& data) override { Fire(PointerEventType::PointerUp, data); }
  void OnPointerClick(const PointerEventData& data) override { Fire(PointerEventType::PointerClick, data); }
  void OnBeginDrag(const PointerEventData& data) override { Fire(PointerEventType::BeginDrag, data); }
  void OnDrag(const PointerEventData& data) override { Fire(PointerEventType::Drag, data); }
  void OnEndDrag(const PointerEventData& data) override { Fire(PointerEventType::EndDrag, data); }

 private:
  static constexpr size_t TYPE_COUNT = 8;
  void Fire(PointerEventType type, const PointerEventData& data);
  const Event& EventFor(PointerEventType type) const { return const_cast<EventTrigger*>(this)->EventFor(type); }

  std::array<std::vector<Listener>, TYPE_COUNT> listeners_;
};

}  // namespace engine
