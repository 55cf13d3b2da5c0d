// The way-points of a position shake and the position at a time along them. Built once at start-up
// from a seeded generator, so a shake with the same seed moves the same way on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/tween.h"

namespace engine {

class ShakeTimeline {
 public:
  void Build(Vec3 origin, float duration, float strength, const ShakeOptions& options, uint64_t seed);
  // Position `time` seconds into the shake (clamped to the shake's length).
  Vec3 At(double time) const;

  const std::vector<Vec3>& points() const { return points_; }
  const std::vector<double>& ends() const { return ends_; }
  void Clear() {
    points_.clear();
    ends_.clear();
  }

 private:
  Vec3 origin_;
  bool snapping_ = false;
  std::vector<Vec3> points_;  // P_0 .. P_(N-1); the last is the origin
  std::vector<double> ends_;  // time at which segment i reaches P_i
};

}  // namespace engine
