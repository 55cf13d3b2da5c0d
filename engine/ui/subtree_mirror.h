// SubtreeMirror: a graphic that draws another object's subtree (shown or not) where this object
// is, as it looks at each frame: a display-only copy that runs none of the copied components and is
// never hit. It draws through the same list, back end and cached textures as everything else, so a
// copy costs no offscreen picture and is as sharp as the original.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_order.h"

namespace engine {

class SubtreeMirror : public Graphic {
 public:
  SubtreeMirror() { raycastTarget = false; }

  // Drawn placed as if this object stood where `source` stands in its own parent: set this
  // object's placement like the source's (RectTransform::CopyPlacementFrom).
  Ref<GameObject> source;

  void Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const override;

 private:
  // Scratch for each draw; its buffers keep their capacity.
  mutable UiOrder order_;
};

}  // namespace engine
