/*
 * Records quads in drawing order, each with the index of the clip in force when it was added. Both
 * AddQuad forms and AddRect end in Add, which drops quads that cannot show. PushClip and PopClip
 * bracket the quads they limit, so their order relative to the adds matters.
 */
#include "engine/render/draw_list.h"

#include <SDL_log.h>

namespace engine {

void DrawList::Clear() {
  commands_.clear();
  clips_.clear();
  clipStack_.clear();
}

void DrawList::AddQuad(const Quad& corners, Color color) { Add(nullptr, corners, color, Rect::Unit()); }

void DrawList::AddQuad(const Quad& corners, Color color, const std::shared_ptr<const Sprite>& sprite, const Rect& uv) {
  Add(sprite, corners, color, uv);
}

void DrawList::AddRect(const Affine2D& toCanvas, const Rect& local, Color color,
                       const std::shared_ptr<const Sprite>& sprite, const Rect& uv) {
  Add(sprite, Corners(toCanvas, local), color, uv);
}

// Corners run around the rectangle's edge from (xMin, yMin) by way of (xMin, yMax), so neighbours
// stay adjacent under rotation.
Quad DrawList::Corners(const Affine2D& m, const Rect& r) {
  return {m.Apply({r.xMin, r.yMin}), m.Apply({r.xMin, r.yMax}), m.Apply({r.xMax, r.yMax}), m.Apply({r.xMax, r.yMin})};
}

void DrawList::Add(const std::shared_ptr<const Sprite>& sprite, const Quad& corners, Color color, const Rect& uv) {
  // Invisible quads never reach a back end: fully faded objects and empty masks cost nothing.
  if (color.a <= 0) return;
  int clip = clipStack_.empty() ? NO_CLIP : clipStack_.back();
  if (clip != NO_CLIP && clips_[clip].IsEmpty()) return;
  DrawCommand& command = commands_.emplace_back();
  command.corners = corners;
  command.uv = uv;
  command.color = color;
  command.sprite = sprite;
  command.clip = clip;
}

// Sprites compare by pointer, not by pixels. Clip indices must match too, so an extra earlier
// PushClip can make lists that draw alike compare as different.
bool DrawList::SameAs(const DrawList& other) const {
  if (pixelScale_ != other.pixelScale_ || commands_.size() != other.commands_.size()) return false;
  for (size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand& a = commands_[i];
    const DrawCommand& b = other.commands_[i];
    if (a.sprite != b.sprite || a.clip != b.clip || a.corners != b.corners) return false;
    if (a.color != b.color) return false;
    if (a.uv.xMin != b.uv.xMin || a.uv.yMin != b.uv.yMin || a.uv.xMax != b.uv.xMax || a.uv.yMax != b.uv.yMax)
      return false;
    if (a.clip != NO_CLIP) {
      const Rect& p = clips_[a.clip];
      const Rect& q = other.clips_[b.clip];
      if (p.xMin != q.xMin || p.yMin != q.yMin || p.xMax != q.xMax || p.yMax != q.yMax) return false;
    }
  }
  return true;
}

void DrawList::PushClip(const Rect& canvasRect) {
  // Stored already cut to the enclosing clip, so a command needs one index however deep the
  // nesting: x 0..10 inside x 5..20 leaves 5..10.
  Rect clip = clipStack_.empty() ? canvasRect : clips_[clipStack_.back()].Intersect(canvasRect);
  clips_.push_back(clip);
  clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::PopClip() {
  if (clipStack_.empty()) {
    if (!warnedUnbalancedPop_) {
      SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "DrawList::PopClip without a matching PushClip (ignored)");
      warnedUnbalancedPop_ = true;
    }
    return;
  }
  // The rectangle stays in clips_, because recorded commands still refer to it by index.
  clipStack_.pop_back();
}

}  // namespace engine
