// The single-instance rule of scene components: the first live component claims the static
// `instance`; a second one never replaces a live one. Because `instance` is a Ref, a destroyed
// holder reads as null and the next scene's component claims it again. ResetProcess() forgets them.
#pragma once

#include "engine/core/process_state.h"
#include "engine/core/ref.h"

namespace engine {

template <class T>
class SingleInstance {
 public:
  static inline Ref<T> instance;

 protected:
  // Returns true when `self` holds the instance after the call.
  static bool ClaimInstance(T* self) {
    // Registered on the first claim, so only the types a program uses are on the list.
    static const bool tracked = ProcessState::OnReset([] { instance = nullptr; });
    (void)tracked;
    if (instance && instance.Get() != self) return false;
    instance = self;
    return true;
  }
};

}  // namespace engine
