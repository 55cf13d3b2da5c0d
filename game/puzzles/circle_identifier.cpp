/*
 * Registers the component type, whose single field is declared in the header.
 */
#include "game/puzzles/circle_identifier.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(CircleIdentifier);
