// The back-ID rules of the views, and every reference that leads to a view.
#include <map>
#include <set>

#include "engine/data/event.h"
#include "game/debug/lint_report.h"

namespace {

constexpr int WALL_COUNT = 4;

// CollectViews fills this from the Room components, and CheckWarps reads it to judge every
// reference.
struct Views {
  // Every view (direct child of a wall or a sub-room container) and the container it is in.
  std::map<const engine::GameObject*, const engine::GameObject*> containerOf;
  // Kept beside the map because an event can pass a view by name instead of by reference.
  std::set<std::string> names;
  bool hasRoom = false;

  // Only existing children are entered, so a null object is answered with false and callers need
  // no test of their own.
  bool IsView(const engine::GameObject* object) const { return containerOf.count(object) > 0; }
};

// Registers the views of one container before judging them. A misnamed or duplicate view thus
// still counts as a view, and the warps that lead to it raise no further messages.
void CheckContainer(LintReport& report, Views& views, std::map<std::string, const engine::GameObject*>& seen,
                    const engine::GameObject& container, const std::string& prefix, const std::string& what) {
  for (const auto& child : container.children()) {
    const engine::GameObject* view = child.get();
    views.containerOf[view] = &container;
    views.names.insert(view->name);
    // Compares only the start of the name: with the prefix "2", "2_1" passes and "12" does not. A
    // name shorter than the prefix fails as well.
    if (view->name.compare(0, prefix.size(), prefix) != 0)
      report.Add(view, nullptr, "",
                 "a view of " + what + " must be named by its back ID, starting with \"" + prefix +
                     "\"; no warp reaches \"" + view->name + "\" from there");
    // emplace leaves an existing entry alone, so the iterator then points at the first view of
    // that name, whose path the message gives.
    auto [it, added] = seen.emplace(view->name, view);
    if (!added)
      report.Add(view, nullptr, "",
                 "the view name \"" + view->name + "\" is used twice (first at " + it->second->Path() +
                     "); a warp would always find the first");
  }
}

Views CollectViews(LintReport& report) {
  Views views;
  // Shared by all walls and sub-rooms of all rooms, so a name used on one wall and again in a
  // sub-room counts as a duplicate.
  std::map<std::string, const engine::GameObject*> seen;
  for (engine::Component* room : report.ComponentsOfType("Room")) {
    views.hasRoom = true;
    auto* walls = LintReport::FieldAs<std::vector<engine::Ref<engine::GameObject>>>(*room, "rooms");
    if (!walls) continue;
    // A wrong count does not stop the reading: the walls that are listed still supply their views,
    // otherwise each warp to them would be reported too.
    if (walls->size() != WALL_COUNT)
      report.Add(room->gameObject(), room, "rooms",
                 "lists " + std::to_string(walls->size()) + " walls; a room has exactly " + std::to_string(WALL_COUNT));
    for (size_t i = 0; i < walls->size(); ++i) {
      const engine::GameObject* wall = (*walls)[i].Get();
      // Walls are named from 1 while the list counts from 0, so rooms[0] must hold the base view
      // "1".
      const std::string number = std::to_string(i + 1);
      if (!wall) {
        report.Add(room->gameObject(), room, "rooms[" + std::to_string(i) + "]", "no wall container set");
        continue;
      }
      // The child count is tested first because GetChild(0) needs a child to return.
      if (wall->childCount() == 0 || wall->GetChild(0)->name != number)
        report.Add(wall, nullptr, "",
                   "wall " + number + " must hold its base view \"" + number + "\" as its first child");
      CheckContainer(report, views, seen, *wall, number, "wall " + number);
    }
    // Read from the saved data, where objects appear as path strings that must be resolved with
    // FindPath. A room without such an array has no sub-rooms to check.
    engine::Json subRooms = LintReport::SavedField(*room, "subRooms");
    if (!subRooms.is_array()) continue;
    for (size_t i = 0; i < subRooms.size(); ++i) {
      const std::string field = "subRooms[" + std::to_string(i) + "]";
      const engine::Json& entry = subRooms[i];
      const engine::GameObject* container =
          entry.value("room", engine::Json()).is_string() ? report.FindPath(entry["room"].get<std::string>()) : nullptr;
      // A path that leads nowhere and an empty container get the same message. Skipping the entry
      // is necessary, as the first child is used below for its name.
      if (!container || container->childCount() == 0) {
        report.Add(room->gameObject(), room, field + ".room", "no sub-room container with an entry view");
        continue;
      }
      if (container->name.find("Room_") == std::string::npos)
        report.Add(container, nullptr, "", "a sub-room container's name must contain \"Room_\"");
      // The first child is the entry view, and its name is the prefix for the rest: if it is
      // called "1_2", a sibling "1_2_1" passes and "1_3" is reported. The entry view itself
      // matches by definition.
      CheckContainer(report, views, seen, *container, container->GetChild(0)->name, "sub-room " + container->name);
    }
    // Sources are checked once every wall's views are known.
    for (size_t i = 0; i < subRooms.size(); ++i) {
      const engine::Json& entry = subRooms[i];
      const engine::GameObject* source = entry.value("source", engine::Json()).is_string()
                                             ? report.FindPath(entry["source"].get<std::string>())
                                             : nullptr;
      // A view of another sub-room is accepted too, even one listed further down, because the loop
      // above has already registered them all.
      if (!source || !views.IsView(source))
        report.Add(room->gameObject(), room, "subRooms[" + std::to_string(i) + "].source",
                   "the view the sub-room is entered from must be a view of the room");
    }
  }
  return views;
}

// Covers two ways to a view: fields that hold the target as a reference, and events that call the
// Room with it.
void CheckWarps(LintReport& report, const Views& views) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    for (auto [field, ref] : LintReport::FieldsOfType<engine::Ref<engine::GameObject>>(component)) {
      if (field->name != "warpID" && field->name != "WarpID") continue;
      // A reference that was never set means there is no warp here. One that was set but resolves
      // to nothing continues and is reported as naming no object.
      if (!ref->WasSet()) continue;
      if (!views.IsView(ref->Get()))
        report.Add(&object, &component, field->name,
                   ref->Get() ? ref->Get()->Path() + " is no view of the room" : "names no object");
    }
    // One event can hold several calls, so the message carries the index of the call beside the
    // field name.
    for (auto [field, event] : LintReport::FieldsOfType<engine::Event>(component))
      for (size_t i = 0; i < event->calls.size(); ++i) {
        const engine::Event::Call& call = event->calls[i];
        const engine::Component* target = call.target.Get();
        // The same method names on another type of target have nothing to do with views, so only
        // calls to a Room are looked at.
        if (!target || target->TypeName() != "Room") continue;
        const std::string where = field->name + "[" + std::to_string(i) + "]";
        if (call.methodName != "GoForward" && call.methodName != "Warp") continue;
        // The argument holds one of several types. An object is looked up among the collected
        // views, and a string must equal a view's name exactly.
        if (const auto* view = std::get_if<engine::Ref<engine::GameObject>>(&call.arg)) {
          if (!views.IsView(view->Get()))
            report.Add(&object, &component, where,
                       "Room." + call.methodName + " is given " + (view->Get() ? view->Get()->Path() : "nothing") +
                           ", which is no view of the room");
        } else if (const auto* name = std::get_if<std::string>(&call.arg)) {
          if (!views.names.count(*name))
            report.Add(&object, &component, where,
                       "Room." + call.methodName + " is given \"" + *name + "\", which names no view");
        }
      }
  });
}

}  // namespace

namespace stage_lint {

// The views must be complete before any warp is judged, since a warp may point at a view that
// comes later in the scene.
void CheckViews(LintReport& report) {
  Views views = CollectViews(report);
  CheckWarps(report, views);
}

}  // namespace stage_lint
