// The single-instance rule of scene components: the first live component claims the static
// `instance`; a second one never replaces a live one. Because `instance` is a Ref, a destroyed
// holder reads as null and the next scene's component claims it again.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class SingleInstanceRegistry {
 public:
  // Forgets every claimed instance (tests that build several scenes in one process).
  static void ResetAll() {
    for (auto& reset : Resets()) reset();
  }
  static void Track(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};

template <class T>
class SingleInstance {
 public:
  static inline Ref<T> instance;

 protected:
  // Returns true when `self` holds the instance after the call.
  static bool ClaimInstance(T* self) {
    static const bool tracked = (SingleInstanceRegistry::Track([] { instance = nullptr; }), true);
    (void)tracked;
    if (instance && instance.Get() != self) return false;
    instance = self;
    return true;
  }
};

}  // namespace engine
