#include "game/rooms/display_copy.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"

using engine::GameObject;

DisplayCopy::DisplayCopy() : renderer_(std::make_unique<engine::UiRenderer>()) {}

DisplayCopy::~DisplayCopy() = default;

GameObject* DisplayCopy::Make(GameObject& view, GameObject& parent) {
  if (!backend_ && problem_.empty()) {
    backend_ = engine::SoftwareBackend::Create(problem_);
    if (!backend_ && problem_.empty()) problem_ = "the offscreen renderer could not be made";
  }
  std::shared_ptr<engine::Sprite> picture;
  std::string error = problem_;
  if (backend_) picture = renderer_->Snapshot(view, *backend_, PIXELS_PER_UNIT, error);
  if (!picture) engine::Log::Error("Wall slide: no picture of " + view.Path() + ": " + error);

  GameObject* copy = parent.scene()->CreateObject(view.name + "(Clone)", &parent);
  copy->transform.CopyPlacementFrom(view.transform);
  auto* image = copy->AddComponent<engine::Image>();
  image->sprite = picture;
  image->raycastTarget = false;
  if (!picture) image->color = {1, 1, 1, 0};
  return copy;
}
