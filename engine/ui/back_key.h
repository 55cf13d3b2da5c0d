// BackKey: the back key (Escape, Backspace, a phone's back button) as a tap on the way out of
// whatever is on top. `controls` lists the ways out from the topmost dialog down to the plainest
// view; the key taps the first one that is shown, and only if a finger could reach it there.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class BackKey : public Component {
 public:
  std::vector<Ref<GameObject>> controls;

  // What the key does now: taps the first shown control. False when none is shown, or when the
  // first shown one is covered (an input-blocking panel, a dialog the list does not name).
  bool Press();

  template <class V>
  void Fields(V& v) {
    v("controls", controls);
  }

 protected:
  void Update() override;
};

}  // namespace engine
