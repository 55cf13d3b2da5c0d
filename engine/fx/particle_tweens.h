// Tween shortcut for the colour particles are drawn with (an emitter's renderer colour), targeting
// the emitter so that the tween stops writing when it is destroyed.
#pragma once

#include "engine/time/tween.h"

namespace engine {

class ParticleSystem;

struct ParticleTweens {
  static Tween Fade(ParticleSystem& particles, float endAlpha, float duration);
};

}  // namespace engine
