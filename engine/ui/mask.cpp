/*
 * Registers Mask through the type registry macro, at namespace scope.
 */
#include "engine/ui/mask.h"

#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Mask);

}  // namespace engine
