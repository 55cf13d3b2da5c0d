/*
 * Builds each tween from a getter, a setter and an end value. The lambdas hold a raw pointer, so
 * every tween needs its SetTarget call to be tied to the component's lifetime.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

// Writes the whole colour, alpha included, so it competes with a Fade running on the same graphic.
Tween UiTweens::ColorTo(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  return Tween::To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration)
      .SetTarget(graphic.handle());
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return Tween::To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration)
      .SetTarget(graphic.handle());
}

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return Tween::To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration)
      .SetTarget(group.handle());
}

}  // namespace engine
