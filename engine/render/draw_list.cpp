#include "engine/render/draw_list.h"

#include <SDL_log.h>

namespace engine {

void DrawList::Clear() {
  commands_.clear();
  clips_.clear();
  clipStack_.clear();
}

void DrawList::AddQuad(const Quad& corners, Color color) { Add(nullptr, corners, color, Rect::Unit()); }

void DrawList::AddRect(const Affine2D& toCanvas, const Rect& local, Color color,
                       const std::shared_ptr<const Sprite>& sprite, const Rect& uv) {
  Add(sprite, Corners(toCanvas, local), color, uv);
}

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

void DrawList::PushClip(const Rect& canvasRect) {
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
  clipStack_.pop_back();
}

}  // namespace engine
