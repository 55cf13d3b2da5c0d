/*
 * Answers where a canvas stands in the tree and gives a parentless canvas its full-size rectangle
 * when it wakes.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/sorting_layers.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Canvas);
ESCAPE_REGISTER_COMPONENT(GraphicRaycaster);

bool Canvas::IsRootCanvas() const {
  // The search starts at the parent and skips disabled canvases, so a nested canvas counts as a
  // root while those above it are off.
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

int Canvas::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer, gameObject()); }

void Canvas::Awake() {
  if (gameObject()->parent()) return;
  RectTransform& rect = transform();
  rect.Stretch();
  rect.pivot = {0.5f, 0.5f};
  rect.localScale = {1, 1, 1};
  rect.localEulerAngles = {0, 0, 0};
}

}  // namespace engine
