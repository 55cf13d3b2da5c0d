/*
 * Fades by tweening only the alpha of the renderer colour; PopulateSorted multiplies it in when
 * drawing, so living particles fade too.
 */
#include "engine/fx/particle_tweens.h"

#include "engine/fx/particle_system.h"

namespace engine {

Tween ParticleTweens::Fade(ParticleSystem& particles, float endAlpha, float duration) {
  ParticleSystem* p = &particles;
  return Tween::To<float>([p] { return p->rendererColor.a; }, [p](float a) { p->rendererColor.a = a; }, endAlpha,
                          duration)
      .SetTarget(particles.handle());
}

}  // namespace engine
