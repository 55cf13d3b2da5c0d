/*
 * Sizes an Image to its sprite and gives the draw list one local rectangle, shrunk to the sprite's
 * proportions when preserveAspect asks for it.
 */
#include "engine/ui/image.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/render/draw_list.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = transform();
  Vec2 span = rect.RectSize() - rect.sizeDelta;  // what the anchors give
  // A width of 300 with sizeDelta 100 has a span of 200, so a sprite 64 wide needs -136.
  rect.sizeDelta = sprite->NaturalSize() - span;
}

Vec2 Image::PreferredSize() const { return sprite ? sprite->NaturalSize() : Vec2{0, 0}; }

void Image::Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const {
  auto local = transform().LocalRect();
  Rect rect = Rect::FromMinMax(local[0], local[1]);
  if (preserveAspect && sprite) {
    Vec2 natural = sprite->NaturalSize();
    Vec2 size = rect.Size();
    if (natural.x > 0 && natural.y > 0 && size.x > 0 && size.y > 0) {
      // The smaller ratio fits both axes: a 50x50 sprite in 200x100 scales by 2, and a pivot of
      // 0.5 leaves 50 free on each side.
      float scale = std::min(size.x / natural.x, size.y / natural.y);
      Vec2 fitted = natural * scale;
      Vec2 pivot = transform().pivot;
      Vec2 min{rect.xMin + (size.x - fitted.x) * pivot.x, rect.yMin + (size.y - fitted.y) * pivot.y};
      rect = Rect::FromPositionSize(min, fitted);
    }
  }
  list.AddRect(toCanvas, rect, tint, sprite);
}

}  // namespace engine
