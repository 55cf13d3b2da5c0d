// RoundedImage: an Image whose rectangle has rounded corners, each corner an arc of
// `cornerSegments` straight pieces. Out-of-range settings are clamped where they are used, so scene
// data or a tween can never make the shape fold over itself: the radius to half the shorter side,
// the segments to 1-20.
#pragma once

#include "engine/ui/image.h"

namespace engine {

class RoundedImage : public Image {
 public:
  static constexpr int MIN_SEGMENTS = 1;
  static constexpr int MAX_SEGMENTS = 20;

  float cornerRadius = 10;  // canvas units in the object's own space
  int cornerSegments = 5;

  template <class V>
  void Fields(V& v) {
    Image::Fields(v);
    v("cornerRadius", cornerRadius);
    v("cornerSegments", cornerSegments);
  }

  void SetCorners(float radius, int segments) {
    cornerRadius = radius;
    cornerSegments = segments;
  }
  // What is drawn for a rectangle of `size`: the radius kept within [0, half the shorter side] and
  // the segment count within [MIN_SEGMENTS, MAX_SEGMENTS].
  float DrawnRadius(Vec2 size) const;
  int DrawnSegments() const;

  void Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const override;
};

}  // namespace engine
