#include "engine/ui/rounded_image.h"

#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(RoundedImage);

float RoundedImage::DrawnRadius(Vec2 size) const { return cornerRadius; }
int RoundedImage::DrawnSegments() const { return cornerSegments; }

void RoundedImage::Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const {
  Image::Populate(list, toCanvas, tint);
}

}  // namespace engine
