// The layout pass. Layout groups place their children and content size fitters size their own
// object, once per frame before drawing and before hit-testing, parents before children. A
// controller writes only when its result differs from what it wrote last, so a steady frame changes
// nothing (and a child moved by hand stays where it was put until the layout's inputs change, or
// the controller is enabled again).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

inline float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// What an object asks of a layout along one axis (0 = width, 1 = height).
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// The base of layout groups and size fitters.
class LayoutController : public Component {
 public:
  // The next pass writes even if the result did not change.
  void SetDirty() { written_ = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Fitters size their own object before groups place its children.
  virtual bool IsSelfController() const { return false; }
  virtual void ApplyLayout() = 0;

  // Collects one write; Commit performs them when they differ from the last committed set.
  void BeginWrites();
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  void SetOwnSize(int axis, float size);
  void Commit();

 private:
  friend class LayoutSystem;
  struct Write {
    RectTransform* rect;
    int axis;
    int kind;  // 0: placement from the top-left corner, 1: own size with current anchors
    float pos;
    float size;
  };
  std::vector<Write> writes_;
  uint64_t writtenHash_ = 0;
  bool written_ = false;
};

class LayoutSystem {
 public:
  // Every enabled controller of `scene` on an active object, parents first.
  static void Run(Scene& scene);
  // The controllers in `root`'s subtree, now, writing whether or not anything changed ("re-run the
  // layout of this dialog").
  static void ForceRebuild(GameObject& root);

  // The sizes an object asks for: from a LayoutElement, else its layout group or its graphic.
  static LayoutSizes SizesOf(const GameObject& object, int axis);
  static bool IgnoresLayout(const GameObject& object);

 private:
  friend class LayoutController;
  static void Register(LayoutController* controller);
  static void Unregister(LayoutController* controller);
  static void RunControllers(Scene* scene, GameObject* root, bool force);
};

}  // namespace engine
