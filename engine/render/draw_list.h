// The draw list: what one frame (or one offscreen snapshot) shows, as quads in canvas units.
//
// It is rebuilt every frame into the same buffers: Clear keeps the capacity, so a steady frame
// allocates nothing. Callers place quads with the object's world matrix (rotation and mirroring by a
// negative scale are just that matrix) and pass colours whose alpha has already been multiplied down
// the tree. Clip rectangles nest: each push intersects with the one in force.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Sprite;

// Corners in canvas units: bottom-left, top-left, top-right, bottom-right (the order
// RectTransform::WorldCorners uses). The UV rect maps onto them the same way.
using Quad = std::array<Vec2, 4>;

struct DrawCommand {
  Quad corners;
  Rect uv = Rect::Unit();
  Color color;
  std::shared_ptr<const Sprite> sprite;  // null: a flat-coloured quad
  int clip = -1;                         // index into DrawList::ClipRect, -1: unclipped
};

class DrawList {
 public:
  static constexpr int NO_CLIP = -1;

  // Keeps every buffer's capacity.
  void Clear();

  // Output pixels per canvas unit of the target this list will be drawn to. Text is rasterised at
  // this scale so that it stays sharp in a big window.
  void SetPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1.0f; }
  float pixelScale() const { return pixelScale_; }

  void AddQuad(const Quad& corners, Color color);
  // Any four corners showing the part `uv` of a sprite (the UV rect maps onto the corners in order).
  void AddQuad(const Quad& corners, Color color, const std::shared_ptr<const Sprite>& sprite, const Rect& uv);
  // The rectangle `local` of an object whose local-to-canvas matrix is `toCanvas`.
  void AddRect(const Affine2D& toCanvas, const Rect& local, Color color,
               const std::shared_ptr<const Sprite>& sprite = nullptr, const Rect& uv = Rect::Unit());
  static Quad Corners(const Affine2D& toCanvas, const Rect& local);

  void PushClip(const Rect& canvasRect);
  void PopClip();
  int ClipDepth() const { return static_cast<int>(clipStack_.size()); }

  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Whether the two lists draw the same picture: the same quads with the same sprites, colours and
  // clips, at the same pixel scale. A window skips a frame whose list is the one it showed last.
  bool SameAs(const DrawList& other) const;
  const Rect& ClipRect(int index) const { return clips_[index]; }
  size_t size() const { return commands_.size(); }
  bool empty() const { return commands_.empty(); }

 private:
  void Add(const std::shared_ptr<const Sprite>& sprite, const Quad& corners, Color color, const Rect& uv);

  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;     // every clip pushed this frame, already intersected with its parent
  std::vector<int> clipStack_;  // indices into clips_
  float pixelScale_ = 1.0f;
  bool warnedUnbalancedPop_ = false;
};

}  // namespace engine
