// DisplayCopy: display-only copies of views for the wall slide. A copy draws the view's subtree
// where the copy stands, through the window's own textures; it runs no component code (no sounds,
// no scenery checks, no touch targets), and the real view is left untouched.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class DisplayCopy {
 public:
  // A new object under `parent`, named like a copy ("1(Clone)"), placed as `view` is placed in its
  // own parent.
  static engine::GameObject* Make(engine::GameObject& view, engine::GameObject& parent);
};
