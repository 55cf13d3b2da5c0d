/*
 * Keeps the enabled layout controllers in one registry shared by all scenes and runs them from the
 * top of the tree down, so each reads a rectangle its ancestors' controllers have already settled.
 * ApplyLayout queues writes, and Commit hashes the queue to decide whether to touch the
 * rectangles. SizesOf is the measuring side: groups call it for their children, and it calls back
 * into TotalSizes of a nested group.
 */
#include "engine/ui/layout_system.h"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {

namespace {

struct Registry {
  std::vector<Ref<LayoutController>> controllers;
  struct Entry {
    LayoutController* controller;
    int depth;
    int self;  // 0 for self controllers, so that they sort first
    size_t index;
  };
  // Kept between runs to reuse its capacity. As there is just one, ApplyLayout must not start
  // another run, which would refill it in mid-loop.
  std::vector<Entry> pass;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

int Depth(const GameObject* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}

// Each byte is xored in before the multiplication, so the hash depends on the order of the writes
// as well as their values.
void Mix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

}  // namespace

// Forgetting the last commit makes the first pass after enabling write even when the result hashes
// the same.
void LayoutController::OnEnable() {
  written_ = false;
  LayoutSystem::Register(this);
}

void LayoutController::OnDisable() { LayoutSystem::Unregister(this); }

void LayoutController::BeginWrites() { writes_.clear(); }

void LayoutController::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // Keeps a raw pointer, so the child must live until Commit has run.
  writes_.push_back({&child, axis, 0, pos, size});
}

void LayoutController::SetOwnSize(int axis, float size) { writes_.push_back({&transform(), axis, 1, 0, size}); }

void LayoutController::Commit() {
  uint64_t h = 1469598103934665603ull;
  for (const Write& w : writes_) {
    // The handle's raw bytes go into the hash, so the same numbers applied to a different child
    // count as a change.
    Handle handle = w.rect->gameObject()->handle();
    Mix(h, &handle, sizeof handle);
    Mix(h, &w.axis, sizeof w.axis);
    Mix(h, &w.kind, sizeof w.kind);
    Mix(h, &w.pos, sizeof w.pos);
    Mix(h, &w.size, sizeof w.size);
  }
  if (written_ && h == writtenHash_) return;
  written_ = true;
  writtenHash_ = h;
  for (const Write& w : writes_) {
    RectTransform& r = *w.rect;
    float* anchorMin = w.axis == 0 ? &r.anchorMin.x : &r.anchorMin.y;
    float* anchorMax = w.axis == 0 ? &r.anchorMax.x : &r.anchorMax.y;
    float* sizeDelta = w.axis == 0 ? &r.sizeDelta.x : &r.sizeDelta.y;
    float* anchored = w.axis == 0 ? &r.anchoredPosition.x : &r.anchoredPosition.y;
    // A rectangle 300 wide with sizeDelta 100 has an anchor span of 200; asking for 350 sets
    // sizeDelta to 150.
    if (w.kind == 1) {
      // Keeps the anchors: the size comes from the parent's span plus sizeDelta.
      float span = Along(r.RectSize(), w.axis) - *sizeDelta;
      *sizeDelta = w.size - span;
      continue;
    }
    // Layout measures from the parent's top-left corner, x to the right and y downward.
    *anchorMin = *anchorMax = w.axis == 0 ? 0.0f : 1.0f;
    *sizeDelta = w.size;
    // The pivot is what gets positioned, so its share of the size is added. With pivot 0.5, x
    // position 10 and width 100 give 60; y position 10 and height 40 give -30, negative because y
    // points up, and using 1 - pivot because the pivot counts from the bottom.
    float pivot = w.axis == 0 ? r.pivot.x : r.pivot.y;
    *anchored = w.axis == 0 ? w.pos + w.size * pivot : -w.pos - w.size * (1 - pivot);
  }
}

void LayoutSystem::Register(LayoutController* controller) {
  auto& list = TheRegistry().controllers;
  // A second registration is ignored, so a controller runs once per pass.
  for (auto& ref : list)
    if (ref.Get() == controller) return;
  list.push_back(controller);
}

// Also drops references that no longer resolve. remove_if keeps the remaining order, which
// RunControllers uses to break ties.
void LayoutSystem::Unregister(LayoutController* controller) {
  auto& list = TheRegistry().controllers;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Ref<LayoutController>& r) { return r.Get() == controller || !r.Get(); }),
             list.end());
}

// A null scene or root switches that filter off. Inactive controllers are skipped even when force
// is set.
void LayoutSystem::RunControllers(Scene* scene, GameObject* root, bool force) {
  auto& registry = TheRegistry();
  if (registry.controllers.empty()) return;
  registry.pass.clear();
  for (auto& ref : registry.controllers) {
    LayoutController* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (scene && c->scene() != scene) continue;
    if (root && !c->gameObject()->IsChildOf(root)) continue;
    registry.pass.push_back({c, Depth(c->gameObject()), c->IsSelfController() ? 0 : 1, registry.pass.size()});
  }
  // Ties keep registration order; std::sort with that key allocates nothing, unlike stable_sort.
  std::sort(registry.pass.begin(), registry.pass.end(), [](const Registry::Entry& a, const Registry::Entry& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.self != b.self) return a.self < b.self;
    return a.index < b.index;
  });
  // A controller may be disabled by nothing here, but the list is walked by index all the same.
  for (size_t i = 0; i < registry.pass.size(); ++i) {
    LayoutController* c = registry.pass[i].controller;
    // Clearing the flag makes Commit skip its hash comparison and write.
    if (force) c->written_ = false;
    c->ApplyLayout();
  }
}

void LayoutSystem::Run(Scene& scene) { RunControllers(&scene, nullptr, false); }

void LayoutSystem::ForceRebuild(GameObject& root) { RunControllers(nullptr, &root, true); }

// An object without an enabled LayoutElement takes part in the layout.
bool LayoutSystem::IgnoresLayout(const GameObject& object) {
  auto* element = EnabledComponent<LayoutElement>(object);
  return element && element->ignoreLayout;
}

LayoutSizes LayoutSystem::SizesOf(const GameObject& object, int axis) {
  LayoutSizes sizes;
  // Several sources on one object: the largest request wins.
  if (auto* group = EnabledComponent<LayoutGroup>(object)) {
    LayoutSizes g = group->TotalSizes(axis);
    sizes.min = std::max(sizes.min, g.min);
    sizes.preferred = std::max(sizes.preferred, g.preferred);
    sizes.flexible = std::max(sizes.flexible, g.flexible);
  }
  // A graphic can raise only the preferred size; it adds no minimum and no flexibility.
  if (auto* graphic = EnabledComponent<Graphic>(object))
    sizes.preferred = std::max(sizes.preferred, Along(graphic->PreferredSize(), axis));
  if (auto* element = EnabledComponent<LayoutElement>(object)) {
    float min = axis == 0 ? element->minWidth : element->minHeight;
    float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    // These values replace the earlier ones even when smaller: a group's preferred 300 becomes 120
    // if the element says 120. Zero counts as a setting too.
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
  }
  // A minimum of 150 lifts a preferred 100 to 150. Groups rely on minimum not exceeding preferred
  // when they clamp and interpolate.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace engine
