/*
 * Computes the centred viewport and converts points between window, output and canvas coordinates.
 * Fit fills in the box, and the conversions only read it.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, Vec2 canvasSize) {
  Letterbox box;
  box.outputWidth = std::max(outputWidth, 0);
  box.outputHeight = std::max(outputHeight, 0);
  box.canvasSize = canvasSize;
  // The viewport stays at zero size here, which ScreenToCanvas checks before dividing.
  if (box.outputWidth == 0 || box.outputHeight == 0 || canvasSize.x <= 0 || canvasSize.y <= 0) return box;
  // The tighter axis decides: a 1080x1920 canvas in a 1920x1080 output gets min(1.78, 0.5625), so
  // the viewport is 608x1080 (607.5 rounded) at x = 656.
  float scale = std::min(box.outputWidth / canvasSize.x, box.outputHeight / canvasSize.y);
  // Whole pixels, so the bars are crisp and the canvas edge never bleeds into them.
  box.viewportWidth = std::clamp(static_cast<int>(std::lround(canvasSize.x * scale)), 1, box.outputWidth);
  box.viewportHeight = std::clamp(static_cast<int>(std::lround(canvasSize.y * scale)), 1, box.outputHeight);
  box.viewportX = (box.outputWidth - box.viewportWidth) / 2;
  box.viewportY = (box.outputHeight - box.viewportHeight) / 2;
  return box;
}

Vec2 Letterbox::ScreenToCanvas(Vec2 screen) const {
  if (viewportWidth == 0 || viewportHeight == 0) return {0, 0};
  // Flips y: the viewport's top edge maps to canvasSize.y, its bottom edge to 0.
  return {(screen.x - viewportX) / ScaleX(), canvasSize.y - (screen.y - viewportY) / ScaleY()};
}

Vec2 Letterbox::CanvasToScreen(Vec2 canvas) const {
  return {viewportX + canvas.x * ScaleX(), viewportY + (canvasSize.y - canvas.y) * ScaleY()};
}

Vec2 Letterbox::WindowToCanvas(Vec2 windowPoint, Vec2 windowSize) const {
  float toPixelsX = windowSize.x > 0 ? outputWidth / windowSize.x : 1;
  float toPixelsY = windowSize.y > 0 ? outputHeight / windowSize.y : 1;
  return ScreenToCanvas({windowPoint.x * toPixelsX, windowPoint.y * toPixelsY});
}

bool Letterbox::InCanvas(Vec2 screen) const {
  // Right and bottom edges are exclusive, so a zero-sized viewport contains no point.
  return screen.x >= viewportX && screen.x < viewportX + viewportWidth && screen.y >= viewportY &&
         screen.y < viewportY + viewportHeight;
}

}  // namespace engine
