// EventSystem: turns the pointer (press, move, release, cancel, in canvas units) into UI events.
//
// Hit-testing walks the draw order front to back (UiOrder) over raycast targets: enabled graphics
// with raycastTarget on active objects, in hit-tested canvases, whose canvas groups block raycasts,
// inside the clip of every mask above them; rotated and scaled rectangles are tested in their own
// space. The front-most target takes the pointer: each event goes to the first object from it upward
// that handles that event. A target with no handler anywhere above still swallows the tap (a blocking
// panel); a target that is not a raycast target is not hit at all, so the tap falls through to what
// lies below.
//
// The pointer behaves like a finger: enter and exit are sent while it is pressed (entering the target
// on press, leaving everything on release), never for a hovering mouse.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_order.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
};

class EventSystem {
 public:
  // How far the pointer must move from its press before a drag begins (canvas units).
  static constexpr float DRAG_THRESHOLD = 10;

  // Works on `scene`, or on the active scene at each call when null.
  explicit EventSystem(Scene* scene = nullptr);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The most recently created event system that still exists (null when none).
  static EventSystem* current();

  float dragThreshold = DRAG_THRESHOLD;

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  // The platform took the pointer away (a system gesture): release without a click.
  void PointerCancel();

  bool isPointerDown() const { return pressed_; }
  // Where the pointer was last seen.
  Vec2 pointerPosition() const { return data_.position; }
  const PointerEventData& pointer() const { return data_; }

  // Every raycast target under `point`, front-most first. The list is reused by the next call.
  const std::vector<RaycastResult>& RaycastAll(Vec2 point);
  // The front-most raycast target under `point` (null over nothing).
  GameObject* Raycast(Vec2 point);

  // A press and a release at `point`; returns the front-most target there (null over nothing).
  GameObject* Tap(Vec2 point);
  // Taps at the centre of `object`'s world rectangle through the real hit-testing: whatever is on top
  // there gets the tap, as on a real screen. Returns the target hit (null over nothing, or when
  // `object` is not shown, in which case nothing is tapped).
  GameObject* TapObject(GameObject* object);
  // The centre of an object's world rectangle (canvas units).
  static Vec2 CenterOf(const GameObject& object);

  // Sends a click to the first click handler from `target` upward, as if the player had tapped it.
  // Returns false when nothing there handles clicks.
  bool ExecuteClick(GameObject* target);

  // The first object from `start` upward with an enabled handler for `type` (null when none).
  static GameObject* FindHandler(GameObject* start, PointerEventType type);
  static bool HasHandler(const GameObject& object, PointerEventType type);

 private:
  Scene* TargetScene() const;
  // Sends `type` to the handlers on `object` itself; false when it has none.
  bool Execute(GameObject* object, PointerEventType type);
  void UpdateHovered(GameObject* target);
  void ExitAll();
  void Reset();

  Scene* scene_;
  UiOrder order_;
  std::vector<RaycastResult> hits_;
  PointerEventData data_;
  Ref<GameObject> pointerClick_;  // the click handler found at the press
  bool pressed_ = false;
  bool eligibleForClick_ = false;
  // The objects the pointer is in, from the target upward.
  std::vector<Ref<GameObject>> hovered_;
  std::vector<Ref<GameObject>> scratch_;
};

}  // namespace engine
