/*
 * Turns shake settings into a list of swings around an origin and interpolates along them. Build
 * fills two parallel lists, the way-points and the time each is reached, and At searches the times
 * to find the segment to blend. The final way-point is the origin itself, so the motion ends where
 * it began. Until Build has run, At has no segments and returns the stored origin.
 */
#include "engine/time/shake.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double PI = 3.14159265358979323846;

// splitmix64: tiny, and the same numbers on every platform, unlike the standard distributions.
struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The top 53 bits, all a double holds exactly, become a fraction from 0 up to but excluding 1.
  double Range(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  }
};

}  // namespace

void ShakeTimeline::Build(Vec3 origin, float duration, float strength, const ShakeOptions& options, uint64_t seed) {
  origin_ = origin;
  snapping_ = options.snapping;
  points_.clear();
  ends_.clear();
  // At least two points: one swing and the return.
  const int n = std::max(2, static_cast<int>(std::floor(options.vibrato * duration)));
  const double r = std::clamp(static_cast<double>(options.randomness), 0.0, 180.0);
  Random random{seed};

  double angle = random.Range(0, 360);
  double magnitude = strength;
  double end = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      // Roughly a half turn each time; with r = 0 the swings stay on one axis.
      angle = angle - 180 + random.Range(-r, r);
      // Strength 1 with n = 5 swings by 1, 0.8, 0.6, 0.4.
      if (options.fadeOut) magnitude -= static_cast<double>(strength) / n;
    }
    if (i < n - 1) {
      double rad = angle * PI / 180;
      points_.push_back({origin.x + static_cast<float>(magnitude * std::cos(rad)),
                         origin.y + static_cast<float>(magnitude * std::sin(rad)), origin.z});
    } else {
      points_.push_back(origin);
    }
    // With fade-out the later, smaller swings take longer: d_i = 2D(i+1) / (N(N+1)).
    end += options.fadeOut ? 2.0 * duration * (i + 1) / (static_cast<double>(n) * (n + 1))
                           : static_cast<double>(duration) / n;
    ends_.push_back(end);
  }
  ends_.back() = duration;  // no rounding gap before the return to the origin
}

Vec3 ShakeTimeline::At(double time) const {
  if (points_.empty()) return origin_;
  // First segment ending at or after `time`; beyond the last, the index equals the size.
  size_t i = std::lower_bound(ends_.begin(), ends_.end(), time) - ends_.begin();
  Vec3 p;
  if (i >= points_.size()) {
    p = points_.back();
  } else {
    double segStart = i == 0 ? 0 : ends_[i - 1];
    double length = ends_[i] - segStart;
    // A zero-length segment counts as finished, avoiding division by zero.
    double f = length > 0 ? std::clamp((time - segStart) / length, 0.0, 1.0) : 1.0;
    Vec3 from = i == 0 ? origin_ : points_[i - 1];
    p = Lerp(from, points_[i], static_cast<float>(f));
  }
  if (snapping_) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
  return p;
}

}  // namespace engine
