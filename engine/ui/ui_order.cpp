#include "engine/ui/ui_order.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/sorted_drawable.h"
#include "engine/ui/sorting_layers.h"
#include "engine/ui/ui_roles.h"

namespace engine {

namespace {

const std::vector<std::unique_ptr<Component>> NO_COMPONENTS;

UiNode PopNode() {
  UiNode node;
  node.kind = UiNode::Kind::PopClip;
  return node;
}
}  // namespace

void UiOrder::Begin() {
  for (size_t i = 0; i < batchCount_; ++i) batches_[i].nodes.clear();
  batchCount_ = 0;
  nodes_.clear();
}

UiNode UiOrder::DrawNode(UiNode::Kind kind, GameObject& object, const Affine2D& toCanvas, const State& state) {
  UiNode node;
  node.kind = kind;
  node.object = &object;
  node.toCanvas = toCanvas;
  node.alpha = state.alpha;
  node.clipped = state.clipped;
  node.clip = state.clip;
  return node;
}

int UiOrder::OpenBatch(int overlay, int layer, int order, const State& state) {
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_];
  batch.overlay = overlay;
  batch.layer = layer;
  batch.order = order;
  batch.inheritedClip = state.clipped;
  if (state.clipped) {
    UiNode push;
    push.kind = UiNode::Kind::PushClip;
    push.clip = state.clip;
    batch.nodes.push_back(push);
  }
  return int(batchCount_++);
}

// The caller has decided that `object` is drawn.
void UiOrder::Walk(GameObject& object, State state, int batch, bool inCanvas) {
  // One look at the components: what each one is comes from the role cache, not from a cast per
  // question (casts dominated the walk).
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  bool anySorted = false;
  CanvasGroup::State groups{state.alpha, true, state.blocksRaycasts};
  for (auto& owned : object.components()) {
    Component* c = owned.get();
    uint8_t role = UiRoles::Of(c);
    if (!role) continue;
    if ((role & UiRoles::CANVAS) && !canvas) canvas = static_cast<Canvas*>(c);
    if (!c->enabled()) continue;
    if ((role & UiRoles::RAYCASTER) && !raycaster) raycaster = static_cast<GraphicRaycaster*>(c);
    if ((role & UiRoles::GRAPHIC) && !graphic) graphic = static_cast<Graphic*>(c);
    if ((role & UiRoles::MASK) && !mask) mask = static_cast<Mask*>(c);
    if (role & UiRoles::GROUP) groups.Fold(*static_cast<CanvasGroup*>(c));
    if (role & UiRoles::SORTED) anySorted = true;
  }

  int openedHere = -1;
  if (canvas) {
    // A disabled canvas hides its whole tree, nested canvases included.
    if (!canvas->enabled()) return;
    if (raycaster) state.raycasterOn = true;
    else if (object.GetComponent<GraphicRaycaster>()) state.raycasterOn = false;  // present and off
    if (!inCanvas || canvas->overrideSorting) {
      openedHere = OpenBatch(canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0,
                             canvas->SortingLayerIndex(), canvas->sortingOrder, state);
      batch = openedHere;
      inCanvas = true;
    }
  }
  state.alpha = groups.alpha;
  state.blocksRaycasts = groups.blocksRaycasts;

  // The walk goes down the tree, so the parent's placement was brought up to date just before.
  const RectTransform::Placement& placement = object.transform.PlacementBelowFreshParent();
  Affine2D toCanvas = state.parentToCanvas * placement.local;
  state.parentToCanvas = toCanvas;

  for (auto& c : anySorted ? object.components() : NO_COMPONENTS) {
    if (!(UiRoles::Of(c.get()) & UiRoles::SORTED) || !c->enabled()) continue;
    auto* sorted = dynamic_cast<const SortedDrawable*>(c.get());
    int b = OpenBatch(0, SortingLayers::IndexOf(sorted->SortingLayerName(), &object), sorted->SortingOrder(), state);
    UiNode& node = batches_[b].nodes.emplace_back(DrawNode(UiNode::Kind::Sorted, object, toCanvas, state));
    node.sorted = sorted;
    if (state.clipped) batches_[b].nodes.push_back(PopNode());
  }

  if (!inCanvas) mask = nullptr;
  if (inCanvas && graphic) {
    UiNode& node = batches_[batch].nodes.emplace_back(DrawNode(UiNode::Kind::Graphic, object, toCanvas, state));
    node.visible = !mask || mask->showMaskGraphic;
    node.blocksRaycasts = state.blocksRaycasts && state.raycasterOn;
    node.graphic = graphic;
  }
  if (mask) {
    Rect box = Bounds(toCanvas, placement.rect);
    state.clip = state.clipped ? state.clip.Intersect(box) : box;
    state.clipped = true;
    UiNode push;
    push.kind = UiNode::Kind::PushClip;
    push.clip = state.clip;
    push.object = &object;
    batches_[batch].nodes.push_back(push);
  }

  // Walks start at active roots (or at a snapshot's root, shown or not), so below them an object is
  // drawn when it is itself active.
  // Once every shown child has been met the rest are hidden: they are not looked at.
  size_t shown = object.shownChildCount();
  for (size_t i = 0; shown > 0 && i < object.childCount(); ++i) {
    GameObject& child = *object.GetChild(i);
    if (!child.activeSelf() || child.destroyPending()) continue;
    --shown;
    Walk(child, state, batch, inCanvas);
  }

  if (mask) batches_[batch].nodes.push_back(PopNode());
  if (openedHere >= 0) {
    // The inherited clip pushed when the batch opened (masks inside it have popped their own).
    if (batches_[openedHere].inheritedClip) batches_[openedHere].nodes.push_back(PopNode());
  }
}

void UiOrder::Finish() {
  sorted_.clear();
  for (uint32_t i = 0; i < batchCount_; ++i) sorted_.push_back(i);
  // Ties keep document order (the batch index); std::sort with that key allocates nothing, unlike
  // stable_sort's buffer.
  std::sort(sorted_.begin(), sorted_.end(), [this](uint32_t a, uint32_t b) {
    const Batch& x = batches_[a];
    const Batch& y = batches_[b];
    if (x.overlay != y.overlay) return x.overlay < y.overlay;
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    return a < b;
  });
  for (uint32_t i : sorted_) nodes_.insert(nodes_.end(), batches_[i].nodes.begin(), batches_[i].nodes.end());
}

void UiOrder::Build(const Scene& scene) {
  Begin();
  for (auto& root : scene.roots())
    if (root->activeInHierarchy()) Walk(*root, State{}, -1, false);
  Finish();
}

void UiOrder::BuildSubtree(GameObject& root) {
  Begin();
  State state;
  // The subtree is placed where it is on the canvas: start from its parent's matrix.
  if (GameObject* parent = root.parent()) state.parentToCanvas = parent->transform.WorldMatrix();
  (void)root.transform.LocalRect();  // brings the placements above the walk's start up to date
  int batch = -1;
  bool inCanvas = false;
  Canvas* canvas = root.GetComponent<Canvas>();
  if (!canvas || !canvas->enabled()) {
    batch = OpenBatch(0, 0, 0, state);
    inCanvas = true;
  }
  if (!root.destroyPending()) Walk(root, state, batch, inCanvas);
  Finish();
}

Rect UiOrder::Bounds(const Affine2D& toCanvas, const std::array<Vec2, 2>& local) {
  Vec2 corners[4] = {toCanvas.Apply(local[0]), toCanvas.Apply({local[0].x, local[1].y}), toCanvas.Apply(local[1]),
                     toCanvas.Apply({local[1].x, local[0].y})};
  Rect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& c : corners) {
    box.xMin = std::min(box.xMin, c.x);
    box.yMin = std::min(box.yMin, c.y);
    box.xMax = std::max(box.xMax, c.x);
    box.yMax = std::max(box.yMax, c.y);
  }
  return box;
}

bool UiOrder::Contains(const UiNode& node, Vec2 point) {
  if (node.clipped && !node.clip.Contains(point)) return false;
  const Affine2D& m = node.toCanvas;
  // A rectangle scaled to nothing covers no point (the inverse would not exist).
  if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  Vec2 local = m.Inverse().Apply(point);
  auto rect = node.object->transform.LocalRect();
  return local.x >= rect[0].x && local.x <= rect[1].x && local.y >= rect[0].y && local.y <= rect[1].y;
}

}  // namespace engine
