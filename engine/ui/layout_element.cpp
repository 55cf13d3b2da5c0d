/*
 * Registers LayoutElement with the type registry; its members sit in the header.
 */
#include "engine/ui/layout_element.h"

#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(LayoutElement);

}  // namespace engine
