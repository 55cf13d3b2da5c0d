// DisplayCopy: display-only copies of views for the wall slide. A copy is an Image showing an
// offscreen picture of the view as it looks at this moment; it runs no component code (no sounds, no
// scenery checks, no touch targets), and the real view is left untouched.
//
// The pictures come from the engine's snapshot renderer. Its owner keeps it for the life of the scene.
#pragma once

#include <memory>

namespace engine {
class GameObject;
class SnapshotRenderer;
}  // namespace engine

class DisplayCopy {
 public:
  // Output pixels per canvas unit of the picture. A copy is seen only while it slides; half the
  // reference resolution keeps the two pictures of a wall turn within one frame's time.
  static constexpr float PIXELS_PER_UNIT = 0.5f;

  DisplayCopy();
  ~DisplayCopy();

  // A new object under `parent`, named like a copy ("1(Clone)"), placed as `view` is placed in its
  // own parent. When the picture cannot be made (logged), the copy is there but shows nothing.
  engine::GameObject* Make(engine::GameObject& view, engine::GameObject& parent);

 private:
  std::unique_ptr<engine::SnapshotRenderer> snapshots_;
};
