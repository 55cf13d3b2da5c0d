#include "engine/ui/ui_renderer.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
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

void UiRenderer::QueuePrefetch(Scene& scene) {
  prefetch_.clear();
  // Level by level from the roots: a hidden subtree near the top (a wall beside the one shown) is
  // more likely shown soon than one nested deep inside another (a close-up's variant), so it goes
  // to the workers first. The list is popped from its back.
  std::vector<GameObject*> level, next, found;
  for (auto& root : scene.roots()) level.push_back(root.get());
  while (!level.empty()) {
    next.clear();
    for (GameObject* object : level) {
      if (!object->parent() || !object->activeSelf()) found.push_back(object);
      for (size_t i = 0; i < object->childCount(); ++i) next.push_back(object->GetChild(i));
    }
    level.swap(next);
  }
  for (auto it = found.rbegin(); it != found.rend(); ++it) prefetch_.push_back(Ref<GameObject>(*it));
}

bool UiRenderer::PrefetchSome(RenderBackend& backend, double seconds) {
  double until = MonotonicSeconds() + seconds;
  while (!prefetch_.empty() && MonotonicSeconds() < until) {
    Ref<GameObject> next = prefetch_.back();
    prefetch_.pop_back();
    GameObject* root = next.Get();
    if (!root || root->destroyPending()) continue;
    snapshotList_.Clear();
    snapshotList_.SetPixelScale(backend.PixelScale());
    snapshotOrder_.BuildSubtree(*root);
    // Pictures only: texts are set on the main thread when shown, and a text set here would be a
    // cost paid now for a line that may never show. Opaque, since a picture faded out now is
    // usually about to fade in.
    for (const UiNode& node : snapshotOrder_.nodes()) {
      if (node.kind == UiNode::Kind::PushClip) snapshotList_.PushClip(node.clip);
      else if (node.kind == UiNode::Kind::PopClip) snapshotList_.PopClip();
      else if (node.kind == UiNode::Kind::Graphic && node.visible && dynamic_cast<Image*>(node.graphic))
        node.graphic->Populate(snapshotList_, node.toCanvas, Color{1, 1, 1, 1});
    }
    backend.Prefetch(snapshotList_);
  }
  return !prefetch_.empty();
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
