/*
 * Registers the component type with the engine's type registry.
 */
#include "game/ads/att_obj_c.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(AttObjC);
