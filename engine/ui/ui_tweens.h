// Tween shortcuts for UI components: colours and alpha of graphics (images, texts) and the alpha of
// canvas groups. Each tween targets the component: if the component (or its object) is destroyed,
// the tween stops writing. A fade changes alpha only, so a colour set meanwhile is kept.
#pragma once

#include "engine/core/math.h"
#include "engine/time/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

struct UiTweens {
  static Tween ColorTo(Graphic& graphic, Color end, float duration);
  static Tween Fade(Graphic& graphic, float endAlpha, float duration);
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
};

}  // namespace engine
