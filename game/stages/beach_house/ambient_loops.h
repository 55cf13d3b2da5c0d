// The beach house's ambient loops that spell out nothing: the fan's two-frame flicker, and the two
// fades that the hint dialog's copies of a view play (their class names contain "Hint", so the base
// plays them only under the root "Hint", never in the stage itself).
//
//   Fan       images[0] and images[1] in, then both out, 0.1 s each, linear: 0.3 s, forever
//   Hint2101  canvasGroups[0] made transparent at the start of every round; 1 s later it fades in
//             over 1 s, stays 2 s and fades out over 1 s: 5 s, forever
//   HintDuck  the same, with canvasGroups[0] made transparent once, when the loop is built
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "game/animations/animation.h"

namespace BeachHouse {

class Fan : public Animation {
 public:
  void FanAnim();
};

// A loop that fades the first of its own opacity groups.
class FadingHint : public Animation {
 public:
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;

  timeline::Lists HostLists() const override;

  template <class V>
  void Fields(V& v) {
    Animation::Fields(v);
    v("canvasGroups", canvasGroups);
  }
};

class Hint2101 : public FadingHint {
 public:
  void Hint2101Anim();
};

class HintDuck : public FadingHint {
 public:
  void HintDuckAnim();
};

}  // namespace BeachHouse
