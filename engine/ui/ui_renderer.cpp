#include "engine/ui/ui_renderer.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/sorted_drawable.h"
#include "engine/ui/text.h"

namespace engine {

void UiRenderer::Emit(const UiOrder& order, DrawList& list) {
  for (const UiNode& node : order.nodes()) {
    switch (node.kind) {
      case UiNode::Kind::PushClip: list.PushClip(node.clip); break;
      case UiNode::Kind::PopClip: list.PopClip(); break;
      case UiNode::Kind::Sorted: node.sorted->PopulateSorted(list, node.toCanvas, node.alpha); break;
      case UiNode::Kind::Graphic: {
        if (!node.visible) break;
        Color tint = node.graphic->color * node.graphic->transitionTint;
        tint.a *= node.alpha;
        node.graphic->Populate(list, node.toCanvas, tint);
        break;
      }
    }
  }
}

void UiRenderer::Build(Scene& scene, DrawList& list) {
  Text::SetMeasureScale(list.pixelScale());
  Text::Renderer().BeginFrame();
  LayoutSystem::Run(scene);
  list.Clear();
  order_.Build(scene);
  Emit(order_, list);
}

std::shared_ptr<Sprite> UiRenderer::Snapshot(GameObject& root, RenderBackend& backend, float pixelsPerUnit,
                                             std::string& error) {
  if (Scene* scene = root.scene()) LayoutSystem::Run(*scene);
  Rect region = UiOrder::Bounds(root.transform.WorldMatrix(), root.transform.LocalRect());
  int width = int(std::lround(region.Width() * pixelsPerUnit));
  int height = int(std::lround(region.Height() * pixelsPerUnit));
  if (width <= 0 || height <= 0) {
    error = root.Path() + ": nothing to snapshot (the rectangle is empty)";
    return nullptr;
  }
  snapshotList_.Clear();
  snapshotList_.SetPixelScale(pixelsPerUnit);
  snapshotOrder_.BuildSubtree(root);
  Emit(snapshotOrder_, snapshotList_);
  auto sprite = backend.RenderToSprite(snapshotList_, region, width, height, error);
  if (!sprite && !error.empty()) error = root.Path() + ": " + error;
  return sprite;
}

}  // namespace engine
