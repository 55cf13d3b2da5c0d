// The first enabled component of a type on an object: what drawing, hit-testing and layout read
// (a disabled Mask, group or layout element has no effect).
#pragma once

#include "engine/core/game_object.h"

namespace engine {

template <class T>
T* EnabledComponent(const GameObject& object) {
  for (auto& c : object.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
  return nullptr;
}

}  // namespace engine
