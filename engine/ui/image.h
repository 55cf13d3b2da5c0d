// Image: draws a sprite (or, with none, a flat rectangle of its colour) over the object's rectangle.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  // Fit the sprite inside the rectangle with its proportions kept, placed by the pivot.
  bool preserveAspect = false;

  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
    Graphic::Fields(v);
    v("preserveAspect", preserveAspect);
  }

  // Sizes the rectangle to the sprite's natural size (nothing without a sprite).
  void SetNativeSize();

  Vec2 PreferredSize() const override;
  void Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const override;
};

}  // namespace engine
