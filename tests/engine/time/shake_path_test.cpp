// Position shakes and paths: the way-points they are built from and the positions along them.
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/shake.h"
#include "engine/time/tween_path.h"
#include "tests/engine/time/time_stepper.h"

namespace engine::testing {
namespace {

TEST(Shake, PointsAndSegmentTimesFollowVibratoStrengthAndFadeOut) {
  ShakeTimeline shake;
  ShakeOptions options{.vibrato = 5, .randomness = 0, .snapping = false, .fadeOut = true};
  const Vec3 origin{100, 200, 0};
  shake.Build(origin, 1.0f, 10, options, 42);
  const int n = 5;  // floor(vibrato x D)
  ASSERT_EQ(shake.points().size(), static_cast<size_t>(n));
  EXPECT_EQ(shake.points().back(), origin);
  double end = 0;
  // The first swing serves as the axis for the rest, so the test assumes nothing about its
  // direction.
  Vec3 first = shake.points()[0] - origin;
  for (int i = 0; i < n; ++i) {
    // The weights 1 to 5 add up to 15, so the segments end at 1/15, 3/15, 6/15, 10/15 and 1.
    end += 2.0 * (i + 1) / (n * (n + 1));  // later swings take longer
    EXPECT_NEAR(shake.ends()[i], end, 1e-9);
    // The last point is the origin itself, so it has no length or direction to check.
    if (i == n - 1) break;
    Vec3 d = shake.points()[i] - origin;
    // With strength 10 and five points the swings measure 10, 8, 6 and 4.
    EXPECT_NEAR(d.Length(), 10 - 10.0 * i / n, 1e-4);  // dying down by strength / N a swing
    // No randomness: every swing is along the first one's axis, alternating sides.
    EXPECT_NEAR(d.x * first.y - d.y * first.x, 0, 1e-3);
    // The dot product with the first swing is positive for even i and negative for odd i; the
    // factor turns both into a positive number.
    EXPECT_GT((d.x * first.x + d.y * first.y) * (i % 2 ? -1 : 1), 0);
  }
  EXPECT_EQ(shake.At(0), origin);
  EXPECT_EQ(shake.At(1.0), origin);
}

TEST(Shake, TheSameSeedShakesTheSameWayAndSnappingGivesWholeUnits) {
  ShakeOptions options{.vibrato = 10, .randomness = 90, .snapping = true, .fadeOut = false};
  ShakeTimeline a, b, c;
  // The start x of 0.4 is not a whole number on purpose: at t = 0 the loop below would catch a
  // position that was returned without rounding.
  a.Build({0.4f, 0, 0}, 0.5f, 30, options, 7);
  b.Build({0.4f, 0, 0}, 0.5f, 30, options, 7);
  c.Build({0.4f, 0, 0}, 0.5f, 30, options, 8);
  EXPECT_EQ(a.points(), b.points());
  EXPECT_NE(a.points(), c.points());
  // floor(10 x 0.5) = 5 swings share 0.5 s, 0.1 s each.
  EXPECT_EQ(a.ends()[0], 0.1);  // N = 5 even segments without fade-out
  for (double t = 0; t <= 0.5; t += 0.01) {
    Vec3 p = a.At(t);
    // Most sampled times lie between points, so rounding only the points would not be enough.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

TEST(Path, StraightSegmentsAreWalkedAtConstantSpeed) {
  PathCurve path;
  path.Build({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, PathType::Linear);
  // The segments are 10 and 30 long. Half of 40 is 20, which is 10 units into the second segment;
  // a fraction above 1 stays at the last point.
  EXPECT_FLOAT_EQ(path.Length(), 40);
  EXPECT_EQ(path.At(0.25f), (Vec3{10, 0, 0}));  // way-point 1 at L_1 / L
  EXPECT_EQ(path.At(0.5f), (Vec3{10, 10, 0}));
  EXPECT_EQ(path.At(1.5f), (Vec3{10, 30, 0}));
}

TEST(Path, ACatmullRomCurvePassesThroughItsPointsAtAnEvenPace) {
  PathCurve path;
  std::vector<Vec3> points{{0, 0, 0}, {100, 50, 0}, {200, 0, 0}, {300, 80, 0}};
  path.Build(points, PathType::CatmullRom);
  EXPECT_EQ(path.At(0), points[0]);
  Vec3 end = path.At(1);
  EXPECT_NEAR(end.x, 300, 1e-3);
  EXPECT_NEAR(end.y, 80, 1e-3);
  // Where point 1 lies along the curve is not known beforehand, so the test samples 1001 positions
  // and keeps the closest approach.
  float nearest = 1e9f;
  for (int k = 0; k <= 1000; ++k) nearest = std::min(nearest, (path.At(k / 1000.0f) - points[1]).Length());
  EXPECT_LT(nearest, 0.5f);
  // Equal fractions, nearly equal distances: the arc-length table evens out the pace.
  const int steps = 40;
  float expected = path.Length() / steps;
  for (int k = 0; k < steps; ++k) {
    // This is the straight distance between two samples, slightly shorter than the curve between
    // them where it bends, one reason for a tolerance of 3%.
    float d = (path.At((k + 1.0f) / steps) - path.At(static_cast<float>(k) / steps)).Length();
    EXPECT_NEAR(d, expected, expected * 0.03f) << k;
  }
}

using RectTweenShortcuts = TimeTest;

TEST_F(RectTweenShortcuts, MoveRotateScaleAndShakeTheirObject) {
  GameObject item("Item"), other("Other");
  RectTransform& rt = item.transform;
  RectTweens::LocalMoveY(rt, -139, 0.5f);
  // Uses a second object, because LocalMoveY is already moving the first one during the same half
  // second.
  RectTweens::AnchorPos(other.transform, {30, 5}, 0.5f);
  RectTweens::Scale(rt, 1.7f, 0.5f);
  RectTweens::LocalRotate(rt, -20, 0.5f);
  step.Seconds(0.5);
  EXPECT_EQ(other.transform.anchoredPosition, (Vec2{30, 5}));
  EXPECT_FLOAT_EQ(rt.localPosition().y, -139);
  EXPECT_EQ(rt.localScale, (Vec3{1.7f, 1.7f, 1.7f}));
  EXPECT_FLOAT_EQ(rt.localEulerAngles.z, -20);  // the short way from 0
  Vec3 before = rt.position();
  RectTweens::ShakePosition(rt, 1, 10, {.vibrato = 5, .randomness = 0, .snapping = true});
  // Part of the way into the one-second shake, so the object must be off its resting place.
  step.Seconds(0.1);
  EXPECT_NE(rt.position(), before);
  step.Seconds(0.9);
  // The full second has passed, and a shake ends on the point it started from, so an exact
  // comparison holds.
  EXPECT_EQ(rt.position(), before);
}

TEST_F(RectTweenShortcuts, AWalkAlongLocalWayPointsStartsFromWhereTheObjectIs) {
  GameObject item("Wipe");
  item.transform.SetLocalPosition({0, 0, 0});
  // Linear ease over two legs of 40 units puts the corner at exactly half the time.
  RectTweens::LocalPath(item.transform, {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}}, 1).SetEase(Ease::Linear);
  step.Seconds(0.5);
  EXPECT_EQ(item.transform.localPosition(), (Vec3{40, 0, 0}));  // not a doubled first point
  step.Seconds(0.5);
  EXPECT_EQ(item.transform.localPosition(), (Vec3{40, 40, 0}));
}

TEST_F(RectTweenShortcuts, DestroyingTheObjectKillsItsTweens) {
  auto item = std::make_unique<GameObject>("Item");
  bool killed = false;
  RectTweens::LocalMove(item->transform, {0, 100, 0}, 1).OnKill([&] { killed = true; });
  step.Seconds(0.25);
  item.reset();
  // The test looks at the kill only after another pass has run, with the object already gone.
  step.Frame();
  EXPECT_TRUE(killed);
  EXPECT_EQ(TweenManager::Main().Count(), 0u);
}

}  // namespace
}  // namespace engine::testing
