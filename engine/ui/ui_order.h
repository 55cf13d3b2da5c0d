// UiOrder: the one order in which the UI is drawn and hit. Canvases that sort on their own (root
// canvases, nested ones with overrideSorting) and sorted drawables (particle systems) form batches,
// ordered by render mode (screen overlays last), sorting layer, sorting order, then document order;
// inside a batch, hierarchy order (children over parents, later siblings over earlier).
//
// Drawing walks the nodes first to last (back to front); hit-testing walks them in reverse. Both build
// the order from the same state with the same code, so what is drawn on top is what is touched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class Scene;
class SortedDrawable;

struct UiNode {
  enum class Kind : uint8_t { Graphic, Sorted, PushClip, PopClip };
  Kind kind = Kind::Graphic;
  // Graphic: drawn (false for the graphic of a mask that does not show it; it is still hit).
  bool visible = true;
  // Graphic: its canvas is hit-tested and no canvas group above turns raycasts off.
  bool blocksRaycasts = true;
  // Graphic and Sorted: a mask above clips it to `clip`.
  bool clipped = false;
  Graphic* graphic = nullptr;
  const SortedDrawable* sorted = nullptr;
  GameObject* object = nullptr;
  Affine2D toCanvas;
  float alpha = 1;  // the product of the canvas groups above
  Rect clip;        // PushClip: the rectangle pushed (already intersected with the clip in force)
};

class UiOrder {
 public:
  // The whole scene.
  void Build(const Scene& scene);
  // Only `root`'s subtree, drawn as one canvas would draw it (snapshots), whether or not the root is
  // shown at the moment. Canvases that sort on their own inside it still sort among themselves.
  void BuildSubtree(GameObject& root);

  const std::vector<UiNode>& nodes() const { return nodes_; }

  // Whether `point` (canvas units) lies in the rectangle of a graphic node and inside its clip.
  static bool Contains(const UiNode& node, Vec2 point);
  // The axis-aligned box that a local rectangle {min, max} covers on the canvas.
  static Rect Bounds(const Affine2D& toCanvas, const std::array<Vec2, 2>& local);

 private:
  struct State {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool raycasterOn = true;
    bool clipped = false;
    Rect clip;
    Affine2D parentToCanvas;
  };
  struct Batch {
    int overlay = 0;
    int layer = 0;
    int order = 0;
    bool inheritedClip = false;
    std::vector<UiNode> nodes;  // capacity kept from frame to frame
  };

  void Begin();
  void Walk(GameObject& object, State state, int batch, bool inCanvas);
  static UiNode DrawNode(UiNode::Kind kind, GameObject& object, const Affine2D& toCanvas, const State& state);
  int OpenBatch(int overlay, int layer, int order, const State& state);
  void Finish();

  std::vector<Batch> batches_;
  size_t batchCount_ = 0;
  std::vector<uint32_t> sorted_;
  std::vector<UiNode> nodes_;
};

}  // namespace engine
