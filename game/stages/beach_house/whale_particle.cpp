/*
 * Registers the component by name; its behaviour all comes from ParticleAnimation.
 */
#include "game/stages/beach_house/whale_particle.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::WhaleParticle, "BeachHouse.WhaleParticle");
