// Fitting the reference canvas into an output of any size: the largest centred rectangle with the
// canvas's aspect, black bars elsewhere. Screen coordinates are output pixels, y down, origin at the
// top-left; canvas coordinates are canvas units, y up, origin at the canvas's bottom-left.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Letterbox {
  static constexpr Vec2 CANVAS_SIZE{1080, 1920};

  int outputWidth = 0, outputHeight = 0;
  // The canvas area in output pixels.
  int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
  Vec2 canvasSize = CANVAS_SIZE;

  static Letterbox Fit(int outputWidth, int outputHeight, Vec2 canvasSize = CANVAS_SIZE);

  // Output pixels per canvas unit.
  float ScaleX() const { return canvasSize.x > 0 ? viewportWidth / canvasSize.x : 0; }
  float ScaleY() const { return canvasSize.y > 0 ? viewportHeight / canvasSize.y : 0; }
  float Scale() const { return ScaleY(); }

  // A point in the bars maps outside 0..canvasSize; callers decide whether that is a miss.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  // A point in window coordinates, for a window of `windowSize` whose output pixels this letterbox
  // fits: the two differ on high-density displays.
  Vec2 WindowToCanvas(Vec2 windowPoint, Vec2 windowSize) const;
  bool InCanvas(Vec2 screen) const;
};

}  // namespace engine
