// A path through way-points, walked at constant speed: straight segments, or a uniform Catmull-Rom
// curve through the points measured by an arc-length table.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/time/tween.h"

namespace engine {

class PathCurve {
 public:
  static constexpr int SAMPLES_PER_SEGMENT = 10;

  void Build(const std::vector<Vec3>& points, PathType type);
  // The point at `fraction` of the whole length (clamped to 0..1).
  Vec3 At(float fraction) const;
  float Length() const { return static_cast<float>(length_); }
  void Clear() {
    points_.clear();
    lengths_.clear();
  }

 private:
  Vec3 CurvePoint(size_t segment, double t) const;

  PathType type_ = PathType::Linear;
  std::vector<Vec3> points_;
  // Linear: distance from the start to point j. Curve: to sample k of segment s (index s*10 + k).
  std::vector<double> lengths_;
  double length_ = 0;
};

}  // namespace engine
