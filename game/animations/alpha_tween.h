// Alpha tweens of a picture (a UI graphic's colour) or of an opacity group. The tween targets the
// component, so a destroyed picture ends its fade instead of being written after it is gone.
#pragma once

#include "engine/core/ref.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace alpha_tween {

inline float& AlphaOf(engine::Graphic& g) { return g.color.a; }
inline float& AlphaOf(engine::CanvasGroup& g) { return g.alpha; }

template <class T>
engine::Tween To(T& target, float alpha, float duration) {
  engine::Ref<T> ref(&target);
  return engine::Tween::To<float>([ref] { return ref ? AlphaOf(*ref) : 0.0f; },
                                  [ref](float a) {
                                    if (ref) AlphaOf(*ref) = a;
                                  },
                                  alpha, duration)
      .SetTarget(target.handle());
}

}  // namespace alpha_tween
