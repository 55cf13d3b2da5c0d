// The two general ambient loops: an object that bobs up and down, and a sky that drifts sideways
// and jumps back.
#pragma once

#include "game/animations/animation.h"

class FloatingObj : public Animation {
 public:
  // transforms[0] moves 40 units up in 2 s and back, forever.
  void FloatingObjAnim();
};

class Sky : public Animation {
 public:
  float skyDuration = 10;
  float skyDistance = 100;

  // transforms[0] moves skyDistance along x in skyDuration, then starts again where it began.
  void SkyAnim();

  template <class V>
  void Fields(V& v) {
    Animation::Fields(v);
    v("skyDuration", skyDuration);
    v("skyDistance", skyDistance);
  }
};
