/*
 * Turns pointer positions into handler calls on UI objects. A press, move or release is hit-tested
 * by RaycastAll, FindHandler climbs from the hit object to one that handles the event, and Execute
 * runs the handlers there with the shared data_. State from PointerDown decides what later moves
 * and the release mean, until PointerUp or PointerCancel ends the press through Reset.
 * ExecuteClick stands apart and sends a click without a press.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/action_scope.h"
#include "engine/core/scene.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"

namespace engine {

namespace {

// A static inside the function is built on first use, so it is ready however early a system is
// created.
std::vector<EventSystem*>& LiveSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Calls `f` on the enabled component of `object` that implements I (and, for a trigger, has
// bindings for `type`). Returns whether any did.
template <class I, class F>
bool ForEachHandler(const GameObject& object, PointerEventType type, F&& f) {
  bool any = false;
  // By index: a handler may add components to its own object.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    auto* handler = dynamic_cast<I*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    if (auto* trigger = dynamic_cast<EventTrigger*>(c); trigger && !trigger->Handles(type)) continue;
    any = true;
    f(*handler);
  }
  return any;
}

// Maps an event type to its interface and method. `f` receives a callable that still needs the
// event data: Execute calls it, while HasHandler ignores it, so both pick handlers by the same
// test.
template <class F>
bool Dispatch(const GameObject& object, PointerEventType type, F&& f) {
  switch (type) {
    case PointerEventType::PointerEnter:
      return ForEachHandler<IPointerEnterHandler>(object, type,
                                                  [&](auto& h) { f([&](auto& d) { h.OnPointerEnter(d); }); });
    case PointerEventType::PointerExit:
      return ForEachHandler<IPointerExitHandler>(object, type,
                                                 [&](auto& h) { f([&](auto& d) { h.OnPointerExit(d); }); });
    case PointerEventType::PointerDown:
      return ForEachHandler<IPointerDownHandler>(object, type,
                                                 [&](auto& h) { f([&](auto& d) { h.OnPointerDown(d); }); });
    case PointerEventType::PointerUp:
      return ForEachHandler<IPointerUpHandler>(object, type, [&](auto& h) { f([&](auto& d) { h.OnPointerUp(d); }); });
    case PointerEventType::PointerClick:
      return ForEachHandler<IPointerClickHandler>(object, type,
                                                  [&](auto& h) { f([&](auto& d) { h.OnPointerClick(d); }); });
    case PointerEventType::BeginDrag:
      return ForEachHandler<IBeginDragHandler>(object, type, [&](auto& h) { f([&](auto& d) { h.OnBeginDrag(d); }); });
    case PointerEventType::Drag:
      return ForEachHandler<IDragHandler>(object, type, [&](auto& h) { f([&](auto& d) { h.OnDrag(d); }); });
    case PointerEventType::EndDrag:
      return ForEachHandler<IEndDragHandler>(object, type, [&](auto& h) { f([&](auto& d) { h.OnEndDrag(d); }); });
  }
  return false;
}

}  // namespace

EventSystem::EventSystem(Scene* scene) : scene_(scene) { LiveSystems().push_back(this); }

EventSystem::~EventSystem() {
  auto& live = LiveSystems();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// The system created last wins; when it is destroyed, the one created before it among those still
// alive takes over.
EventSystem* EventSystem::current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

Scene* EventSystem::TargetScene() const { return scene_ ? scene_ : Scene::Active(); }

bool EventSystem::HasHandler(const GameObject& object, PointerEventType type) {
  return Dispatch(object, type, [](auto&&) {});
}

// Climbing lets a hit on a label inside a button reach the button, and `start` itself is tried
// first. A null start gives null.
GameObject* EventSystem::FindHandler(GameObject* start, PointerEventType type) {
  for (GameObject* o = start; o; o = o->parent())
    if (HasHandler(*o, type)) return o;
  return nullptr;
}

bool EventSystem::Execute(GameObject* object, PointerEventType type) {
  if (!object) return false;
  // Every handler the pointer reaches runs here, so this is where one action begins and ends.
  ActionScope action;
  return Dispatch(*object, type, [this](auto&& call) { call(data_); });
}

// The result is a member that the next call refills, so a caller must finish with it or copy it
// before raycasting again.
const std::vector<RaycastResult>& EventSystem::RaycastAll(Vec2 point) {
  hits_.clear();
  Scene* scene = TargetScene();
  if (!scene) return hits_;
  // Layout has to run before the order is built, so that the point is tested against up-to-date
  // rectangles.
  LayoutSystem::Run(*scene);
  order_.Build(*scene);
  const auto& nodes = order_.nodes();
  // The nodes are walked from last to first, so what is drawn later comes earlier in hits_, and
  // Raycast takes the front entry as the topmost.
  for (size_t i = nodes.size(); i-- > 0;) {
    const UiNode& node = nodes[i];
    if (node.kind != UiNode::Kind::Graphic || !node.blocksRaycasts || !node.graphic->raycastTarget) continue;
    if (UiOrder::Contains(node, point)) hits_.push_back({node.object, node.graphic});
  }
  return hits_;
}

GameObject* EventSystem::Raycast(Vec2 point) {
  const auto& hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::PointerDown(Vec2 position) {
  if (pressed_) PointerCancel();  // a second press without a release: the first one is lost
  data_.delta = position - data_.position;
  data_.position = position;
  data_.pressPosition = position;
  data_.dragging = false;
  GameObject* target = Raycast(position);
  data_.pointerCurrentRaycast = target;
  pressed_ = true;
  UpdateHovered(target);

  GameObject* press = FindHandler(target, PointerEventType::PointerDown);
  GameObject* click = FindHandler(target, PointerEventType::PointerClick);
  // Without a press handler the click handler stands in, so it is the one that gets PointerUp;
  // PointerDown itself is then sent to nobody.
  data_.pointerPress = press ? press : click;
  data_.pointerDrag = FindHandler(target, PointerEventType::Drag);
  // Remembered so that the release can check that it ends on the same click handler as the press.
  pointerClick_ = click;
  eligibleForClick_ = true;
  Execute(press, PointerEventType::PointerDown);
}

void EventSystem::PointerMove(Vec2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  if (!pressed_) return;
  GameObject* target = Raycast(position);
  data_.pointerCurrentRaycast = target;
  UpdateHovered(target);

  GameObject* drag = data_.pointerDrag.Get();
  // The distance is measured from the press, so small moves add up: with a threshold of 10, three
  // moves of 4 in one direction start the drag at the third.
  if (drag && !data_.dragging && (position - data_.pressPosition).Length() >= dragThreshold) {
    Execute(drag, PointerEventType::BeginDrag);
    data_.dragging = true;
    // A press that turned into a drag is no longer a tap.
    eligibleForClick_ = false;
    // The pressed object gets its PointerUp now, and clearing the reference keeps the final
    // release from sending a second one.
    if (data_.pointerPress.Get() != drag) {
      Execute(data_.pointerPress.Get(), PointerEventType::PointerUp);
      data_.pointerPress = nullptr;
    }
  }
  // The move that starts a drag also sends the first Drag, whose delta covers that move alone, not
  // the whole way from the press.
  if (data_.dragging && (data_.delta.x != 0 || data_.delta.y != 0)) Execute(drag, PointerEventType::Drag);
}

void EventSystem::PointerUp(Vec2 position) {
  if (!pressed_) {
    data_.position = position;
    return;
  }
  // A release at a new place counts as a move first. With a threshold of 10, a release 12 away
  // from the press over a draggable object starts a drag and so gives no click.
  if (position != data_.position) PointerMove(position);
  data_.delta = {0, 0};
  GameObject* target = Raycast(position);
  data_.pointerCurrentRaycast = target;

  // Handlers run in a fixed order: PointerUp, then the click, then EndDrag, and the exits in
  // Reset.
  Execute(data_.pointerPress.Get(), PointerEventType::PointerUp);
  GameObject* click = FindHandler(target, PointerEventType::PointerClick);
  if (eligibleForClick_ && click && click == pointerClick_.Get()) Execute(click, PointerEventType::PointerClick);
  if (data_.dragging) Execute(data_.pointerDrag.Get(), PointerEventType::EndDrag);
  Reset();
}

// Ends the press as a release would, with PointerUp and EndDrag, but never with a click.
void EventSystem::PointerCancel() {
  if (!pressed_) return;
  Execute(data_.pointerPress.Get(), PointerEventType::PointerUp);
  if (data_.dragging) Execute(data_.pointerDrag.Get(), PointerEventType::EndDrag);
  Reset();
}

// The press state is cleared before the exits run, so exit handlers find the pointer already up.
// Nothing stays hovered between presses, since PointerMove does not update hovering without one.
void EventSystem::Reset() {
  pressed_ = false;
  eligibleForClick_ = false;
  data_.dragging = false;
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  pointerClick_ = nullptr;
  ExitAll();
}

void EventSystem::ExitAll() {
  // Exits go from the target upward. Take the list first: an exit handler may press again.
  scratch_.swap(hovered_);
  hovered_.clear();
  data_.pointerEnter = nullptr;
  for (auto& ref : scratch_) Execute(ref.Get(), PointerEventType::PointerExit);
  scratch_.clear();
}

void EventSystem::UpdateHovered(GameObject* target) {
  if (!target) {
    ExitAll();
    return;
  }
  // The chain is stored from the target upward, so the same front object means there is nothing to
  // enter or leave.
  if (!hovered_.empty() && hovered_.front().Get() == target) return;
  // The lowest object that the old and the new chain share stays entered; the old chain below it is
  // left, the new chain below it is entered.
  GameObject* common = nullptr;
  // Moving from RowA to RowB, both under List, finds List as the common object: RowA is exited,
  // RowB is entered, and List and its ancestors get neither event.
  for (GameObject* o = target; o && !common; o = o->parent())
    for (auto& ref : hovered_)
      if (ref.Get() == o) {
        common = o;
        break;
      }
  scratch_.swap(hovered_);
  hovered_.clear();
  for (GameObject* o = target; o; o = o->parent()) hovered_.push_back(o);
  data_.pointerEnter = target;
  for (auto& ref : scratch_) {
    if (ref.Get() == common) break;
    Execute(ref.Get(), PointerEventType::PointerExit);
  }
  scratch_.clear();
  for (GameObject* o = target; o && o != common; o = o->parent()) scratch_.push_back(o);
  for (auto& ref : scratch_) Execute(ref.Get(), PointerEventType::PointerEnter);
  scratch_.clear();
}

GameObject* EventSystem::Tap(Vec2 point) {
  PointerDown(point);
  // Read before the release, because PointerUp raycasts again and overwrites it.
  GameObject* target = data_.pointerCurrentRaycast.Get();
  PointerUp(point);
  return target;
}

Vec2 EventSystem::CenterOf(const GameObject& object) {
  auto corners = object.transform.WorldCorners();
  // The mean of the corners is the centre of a rotated rectangle too: (0,0), (0,10), (20,10) and
  // (20,0) give (10,5).
  return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

GameObject* EventSystem::TapObject(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return nullptr;
  // The centre is computed before Tap's own raycast runs the layout, so the layout has to be
  // brought up to date here. The tap may still land on something covering the object, and the
  // returned object tells the caller what was hit.
  if (Scene* scene = TargetScene()) LayoutSystem::Run(*scene);
  return Tap(CenterOf(*object));
}

bool EventSystem::ExecuteClick(GameObject* target) {
  GameObject* handler = FindHandler(target, PointerEventType::PointerClick);
  if (!handler) return false;
  // The click borrows data_, so it is put back afterwards; a press or drag under way then goes on
  // with its own targets.
  PointerEventData saved = data_;
  data_.pointerCurrentRaycast = target;
  data_.pointerPress = handler;
  Execute(handler, PointerEventType::PointerClick);
  data_ = saved;
  return true;
}

}  // namespace engine
