/*
 * Gives argument kinds readable names and fires events: Invoke runs the authored calls in order on
 * the targets that still resolve, then the listeners.
 */
#include "engine/data/event.h"

#include "engine/core/game_object.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Object: return "an object path";
    case ArgKind::Component: return "a component path";
  }
  return "?";
}

void Event::Invoke() const {
  // Copy first: a handler may rebind this very event (a button that swaps its own action).
  auto callsNow = calls;
  auto listenersNow = listeners;
  for (auto& call : callsNow) {
    if (!call.method) continue;
    // The object's own SetActive has no component to run on, so it is picked out by name; with an
    // argument that is not a bool the call does nothing.
    if (call.method->name == "SetActive" && call.targetObject) {
      if (auto* b = std::get_if<bool>(&call.arg)) call.targetObject->SetActive(*b);
      continue;
    }
    if (Component* target = call.target.Get()) call.method->invoke(target, call.arg);
  }
  for (auto& f : listenersNow) f();
}

}  // namespace engine
