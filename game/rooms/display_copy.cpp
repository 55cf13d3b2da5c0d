/*
 * Creates an empty object at the view's placement and lets a SubtreeMirror draw the live view
 * through a Ref, so the view's children are not duplicated.
 */
#include "game/rooms/display_copy.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/subtree_mirror.h"

using engine::GameObject;

GameObject* DisplayCopy::Make(GameObject& view, GameObject& parent) {
  GameObject* copy = parent.scene()->CreateObject(view.name + "(Clone)", &parent);
  copy->transform.CopyPlacementFrom(view.transform);
  auto* mirror = copy->AddComponent<engine::SubtreeMirror>();
  mirror->source = engine::Ref<GameObject>(&view);
  return copy;
}
