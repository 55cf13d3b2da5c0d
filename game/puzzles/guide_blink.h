// GuideBlink: the optional guide picture of a sequence puzzle, which blinks twice when the puzzle
// comes into view. Built once (kept when finished, so it can be restarted), restarted from its
// beginning, lead-in included, every time the puzzle is shown, paused when it is hidden.
#pragma once

#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

class GuideBlink {
 public:
  static constexpr float LEAD_IN = 0.5f;
  static constexpr float FADE_IN = 1.2f;
  static constexpr float FADE_OUT = 0.8f;
  static constexpr int LOOPS = 2;

  void Shown(engine::Image* guideImage, engine::Handle owner);
  void Hidden() { anim_.Pause(); }

 private:
  engine::Sequence anim_;
  bool built_ = false;
};
