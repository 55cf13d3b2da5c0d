#include "game/rooms/display_copy.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"

using engine::GameObject;

namespace {

// Offscreen pictures are drawn by a renderer of their own, so a copy looks the same whichever back
// end shows the frame (a window or a headless run).
struct SnapshotDrawer {
  engine::UiRenderer renderer;
  std::unique_ptr<engine::SoftwareBackend> backend;
  std::string problem;

  engine::RenderBackend* Backend() {
    if (!backend && problem.empty()) {
      backend = engine::SoftwareBackend::Create(problem);
      if (!backend && problem.empty()) problem = "the offscreen renderer could not be made";
    }
    return backend.get();
  }
};

SnapshotDrawer& Drawer() {
  static SnapshotDrawer drawer;
  return drawer;
}

}  // namespace

GameObject* DisplayCopy::Make(GameObject& view, GameObject& parent) {
  SnapshotDrawer& drawer = Drawer();
  std::shared_ptr<engine::Sprite> picture;
  std::string error;
  if (engine::RenderBackend* backend = drawer.Backend()) picture = drawer.renderer.Snapshot(view, *backend, PIXELS_PER_UNIT, error);
  else error = drawer.problem;
  if (!picture) engine::Log::Error("Wall slide: no picture of " + view.Path() + ": " + error);

  GameObject* copy = parent.scene()->CreateObject(view.name + "(Clone)", &parent);
  copy->transform.CopyPlacementFrom(view.transform);
  auto* image = copy->AddComponent<engine::Image>();
  image->sprite = picture;
  image->raycastTarget = false;
  if (!picture) image->color = {1, 1, 1, 0};
  return copy;
}
