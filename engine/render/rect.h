// An axis-aligned rectangle of floats: clip rectangles in canvas units, UV rectangles in texture
// units (0..1, origin at the image's bottom-left, like the canvas).
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Rect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x, max.y}; }
  static constexpr Rect FromPositionSize(Vec2 position, Vec2 size) {
    return {position.x, position.y, position.x + size.x, position.y + size.y};
  }
  static constexpr Rect Unit() { return {0, 0, 1, 1}; }

  constexpr float Width() const { return xMax - xMin; }
  constexpr float Height() const { return yMax - yMin; }
  constexpr Vec2 Min() const { return {xMin, yMin}; }
  constexpr Vec2 Max() const { return {xMax, yMax}; }
  constexpr Vec2 Size() const { return {Width(), Height()}; }
  constexpr Vec2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  constexpr bool IsEmpty() const { return !(xMax > xMin && yMax > yMin); }
  constexpr bool Contains(Vec2 p) const { return p.x >= xMin && p.x < xMax && p.y >= yMin && p.y < yMax; }
  constexpr Rect Intersect(const Rect& o) const {
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
