// BeachHouse.WhaleParticle: the whale's spout as a particle clue. It adds nothing to the base: with
// playAnimName "WhaleParticle" it plays the base's WhaleParticle routine, the spout's speed by
// digit, once per activation, cut off while another view covers its own.
#pragma once

#include "game/animations/particle_animation.h"

namespace BeachHouse {

class WhaleParticle : public ParticleAnimation {};

}  // namespace BeachHouse
