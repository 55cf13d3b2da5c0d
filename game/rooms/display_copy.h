// DisplayCopy: a display-only copy of a view for the wall slide. It is an Image showing an offscreen
// picture of the view as it looks at this moment; it runs no component code (no sounds, no scenery
// checks, no touch targets), and the real view is left untouched.
#pragma once

namespace engine {
class GameObject;
}

class DisplayCopy {
 public:
  // Output pixels per canvas unit of the picture: sharp at the reference canvas size.
  static constexpr float PIXELS_PER_UNIT = 1.0f;

  // A new object under `parent`, named like a copy ("1(Clone)"), placed as `view` is placed in its
  // own parent. When the picture cannot be made (logged), the copy is there but shows nothing.
  static engine::GameObject* Make(engine::GameObject& view, engine::GameObject& parent);
};
