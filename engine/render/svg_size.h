// The natural size of an SVG document in canvas units (CSS pixels at 96 dpi, as the rasteriser
// reads it), taken from the root element's width and height, or from its viewBox.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

// False when the root element has neither a usable width and height nor a viewBox.
bool ParseSvgSize(std::string_view source, Vec2& size);

}  // namespace engine
