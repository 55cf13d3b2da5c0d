#include "game/rooms/display_copy.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/snapshot_renderer.h"

using engine::GameObject;

DisplayCopy::DisplayCopy() : snapshots_(std::make_unique<engine::SnapshotRenderer>()) {}

DisplayCopy::~DisplayCopy() = default;

GameObject* DisplayCopy::Make(GameObject& view, GameObject& parent) {
  std::string error;
  std::shared_ptr<engine::Sprite> picture = snapshots_->Draw(view, PIXELS_PER_UNIT, error);
  if (!picture) engine::Log::Error("Wall slide: no picture of " + view.Path() + ": " + error);

  GameObject* copy = parent.scene()->CreateObject(view.name + "(Clone)", &parent);
  copy->transform.CopyPlacementFrom(view.transform);
  auto* image = copy->AddComponent<engine::Image>();
  image->sprite = picture;
  image->raycastTarget = false;
  if (!picture) image->color = {1, 1, 1, 0};
  return copy;
}
