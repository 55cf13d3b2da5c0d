// The pointer: what a press, a drag and a release tell their handlers, and the small interfaces a
// component implements to receive them. Mouse and touch are one pointer. Positions are canvas units.
//
// The event system sends each event to the first object, from the hit target upward, that has a
// component implementing the interface (and, for an EventTrigger, an entry for that event); enter
// and exit go to every object the pointer enters or leaves.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/data/enum_names.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the previous pointer event
  Vec2 pressPosition;  // where the press began
  bool dragging = false;
  // The front-most raycast target under the pointer (null over nothing).
  Ref<GameObject> pointerCurrentRaycast;
  // The object that received the press (its down handler, or its click handler when it has none).
  Ref<GameObject> pointerPress;
  // The object that receives drag events.
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerEnter;
};

struct PointerEvents {
  ESCAPE_ENUM(Type, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag)
};
using PointerEventType = PointerEvents::Type;

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // Goes to the object the press went to, wherever the pointer is released.
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
