/*
 * Turns way-points into a table of running distances and finds the point at a given fraction of
 * the total. Build must come first: it fills lengths_ with one entry per point on a linear path,
 * or with ten samples per segment after a leading zero on a curve. At searches that table and, for
 * curves, passes the place found to CurvePoint.
 */
#include "engine/time/tween_path.h"

#include <algorithm>

namespace engine {

void PathCurve::Build(const std::vector<Vec3>& points, PathType type) {
  type_ = type;
  points_ = points;
  lengths_.clear();
  length_ = 0;
  // The table stays empty; At then answers from points_ alone.
  if (points_.size() < 2) return;
  const size_t segments = points_.size() - 1;
  if (type_ == PathType::Linear) {
    lengths_.push_back(0);
    for (size_t j = 0; j < segments; ++j) {
      length_ += (points_[j + 1] - points_[j]).Length();
      lengths_.push_back(length_);
    }
    return;
  }
  lengths_.push_back(0);
  for (size_t s = 0; s < segments; ++s) {
    Vec3 prev = points_[s];
    for (int k = 1; k <= SAMPLES_PER_SEGMENT; ++k) {
      Vec3 p = CurvePoint(s, static_cast<double>(k) / SAMPLES_PER_SEGMENT);
      length_ += (p - prev).Length();
      lengths_.push_back(length_);
      prev = p;
    }
  }
}

// Needs a point after s. At t = 0 it gives point s, at t = 1 point s + 1.
Vec3 PathCurve::CurvePoint(size_t s, double t) const {
  const size_t last = points_.size() - 1;
  // Open path: the phantom before the start is the start itself; the one after the end continues
  // the last segment's direction.
  Vec3 p0 = s == 0 ? points_[0] : points_[s - 1];
  Vec3 p1 = points_[s];
  Vec3 p2 = points_[s + 1];
  Vec3 p3 = s + 2 <= last ? points_[s + 2] : points_[last] + (points_[last] - points_[last - 1]);
  float t1 = static_cast<float>(t), t2 = t1 * t1, t3 = t2 * t1;
  return (p1 * 2.0f + (p2 - p0) * t1 + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vec3 PathCurve::At(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return points_.back();
  double target = std::clamp(static_cast<double>(fraction), 0.0, 1.0) * length_;
  // First table entry at or beyond the target distance.
  size_t i = std::lower_bound(lengths_.begin(), lengths_.end(), target) - lengths_.begin();
  // A target of 0 finds entry 0, which has no entry before it.
  i = std::clamp<size_t>(i, 1, lengths_.size() - 1);
  double span = lengths_[i] - lengths_[i - 1];
  double f = span > 0 ? (target - lengths_[i - 1]) / span : 1.0;
  if (type_ == PathType::Linear) return Lerp(points_[i - 1], points_[i], static_cast<float>(f));
  // Entry 13 with f = 0.5 lies in segment 1 after sample 2, so t is 0.25.
  size_t segment = (i - 1) / SAMPLES_PER_SEGMENT;
  size_t sample = (i - 1) % SAMPLES_PER_SEGMENT;
  return CurvePoint(segment, (sample + f) / SAMPLES_PER_SEGMENT);
}

}  // namespace engine
