/*
 * Redraws another object's subtree at this object's place. Each Populate rebuilds the node order
 * from the source and replays it into the caller's list, with one matrix carrying everything from
 * the source's position to the copy's, and this object's tint applied on top.
 */
#include "engine/ui/subtree_mirror.h"

#include "engine/render/draw_list.h"
#include "engine/ui/sorted_drawable.h"

namespace engine {

void SubtreeMirror::Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const {
  GameObject* root = source.Get();
  if (!root || root->destroyPending() || root == gameObject()) return;
  // From where the source's subtree is drawn to where this object is.
  Affine2D moved = toCanvas * root->transform.WorldMatrix().Inverse();
  order_.BuildSubtree(*root);
  for (const UiNode& node : order_.nodes()) {
    switch (node.kind) {
      case UiNode::Kind::PushClip: {
        const Rect& c = node.clip;
        list.PushClip(UiOrder::Bounds(moved, {Vec2{c.xMin, c.yMin}, Vec2{c.xMax, c.yMax}}));
        break;
      }
      case UiNode::Kind::PopClip: list.PopClip(); break;
      case UiNode::Kind::Sorted: node.sorted->PopulateSorted(list, moved * node.toCanvas, node.alpha * tint.a); break;
      case UiNode::Kind::Graphic: {
        // The mirror may itself lie inside the source's subtree; without this check it would call
        // its own Populate endlessly.
        if (!node.visible || node.graphic == this) break;
        Color color = node.graphic->color * node.graphic->transitionTint * tint;
        color.a *= node.alpha;
        node.graphic->Populate(list, moved * node.toCanvas, color);
        break;
      }
    }
  }
}

}  // namespace engine
