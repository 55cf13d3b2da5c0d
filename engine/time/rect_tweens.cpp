/*
 * Builds tweens that move, turn, scale or shake a RectTransform or lead it along a path. Each one
 * pairs a getter and a setter lambda over the transform, hands them to a Tween factory, and goes
 * through Targeted, which ties the result to the owning game object. The lambdas hold a bare
 * pointer, so the transform must outlive their last call.
 */
#include "engine/time/rect_tweens.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

// A transform without a game object gives an empty Handle; its tween is then tied to no object,
// and the caller must keep the transform alive.
Handle Owner(const RectTransform& rt) {
  GameObject* owner = rt.gameObject();
  return owner ? owner->handle() : Handle{};
}

Tween Targeted(Tween t, const RectTransform& rt) { return t.SetTarget(Owner(rt)); }

// One axis of the local position (0 = x, 1 = y); the other coordinates are left as they are.
Tween LocalMoveAxis(RectTransform& rt, int axis, float end, float duration) {
  auto* r = &rt;
  auto get = [r, axis] {
    Vec3 p = r->localPosition();
    return axis == 0 ? p.x : p.y;
  };
  // Reads the position afresh before each write, so an X and a Y tween can run on one transform
  // without undoing each other.
  auto set = [r, axis](float v) {
    Vec3 p = r->localPosition();
    (axis == 0 ? p.x : p.y) = v;
    r->SetLocalPosition(p);
  };
  return Targeted(Tween::To<float>(get, set, end, duration), rt);
}

}  // namespace

Tween RectTweens::Move(RectTransform& rt, Vec3 end, float duration) {
  auto* r = &rt;
  return Targeted(Tween::To<Vec3>([r] { return r->position(); }, [r](Vec3 p) { r->SetPosition(p); }, end, duration),
                  rt);
}

Tween RectTweens::LocalMove(RectTransform& rt, Vec3 end, float duration) {
  auto* r = &rt;
  return Targeted(
      Tween::To<Vec3>([r] { return r->localPosition(); }, [r](Vec3 p) { r->SetLocalPosition(p); }, end, duration), rt);
}

Tween RectTweens::LocalMoveX(RectTransform& rt, float end, float duration) {
  return LocalMoveAxis(rt, 0, end, duration);
}

Tween RectTweens::LocalMoveY(RectTransform& rt, float end, float duration) {
  return LocalMoveAxis(rt, 1, end, duration);
}

Tween RectTweens::AnchorPos(RectTransform& rt, Vec2 end, float duration) {
  auto* r = &rt;
  // Writes both coordinates of the field, so two of these running on one transform overwrite each
  // other.
  return Targeted(
      Tween::To<Vec2>([r] { return r->anchoredPosition; }, [r](Vec2 p) { r->anchoredPosition = p; }, end, duration),
      rt);
}

Tween RectTweens::Rotate(RectTransform& rt, float degrees, float duration, RotateMode mode) {
  auto* r = &rt;
  return Targeted(
      Tween::Rotate([r] { return r->rotation(); }, [r](float z) { r->SetRotation(z); }, degrees, duration, mode), rt);
}

Tween RectTweens::LocalRotate(RectTransform& rt, float degrees, float duration, RotateMode mode) {
  auto* r = &rt;
  // Only z is read and written; the x and y angles keep their values.
  return Targeted(Tween::Rotate([r] { return r->localEulerAngles.z; }, [r](float z) { r->localEulerAngles.z = z; },
                                degrees, duration, mode),
                  rt);
}

Tween RectTweens::Scale(RectTransform& rt, Vec3 end, float duration) {
  auto* r = &rt;
  return Targeted(Tween::To<Vec3>([r] { return r->localScale; }, [r](Vec3 s) { r->localScale = s; }, end, duration),
                  rt);
}

Tween RectTweens::Scale(RectTransform& rt, float end, float duration) {
  // All three axes end at the same value, z included, even if they started out different: 1.2 ends
  // at (1.2, 1.2, 1.2).
  return Scale(rt, Vec3{end, end, end}, duration);
}

Tween RectTweens::ShakePosition(RectTransform& rt, float duration, float strength, ShakeOptions options) {
  auto* r = &rt;
  // Shakes the world position, the same value that Move and Path write, so running it together
  // with either makes them compete.
  return Targeted(
      Tween::Shake([r] { return r->position(); }, [r](Vec3 p) { r->SetPosition(p); }, duration, strength, options), rt);
}

Tween RectTweens::Path(RectTransform& rt, std::vector<Vec3> waypoints, float duration, PathType type) {
  auto* r = &rt;
  return Targeted(Tween::Path([r] { return r->position(); }, [r](Vec3 p) { r->SetPosition(p); }, std::move(waypoints),
                              duration, type),
                  rt);
}

Tween RectTweens::LocalPath(RectTransform& rt, std::vector<Vec3> waypoints, float duration, PathType type) {
  auto* r = &rt;
  // Waypoints are in the parent's space, so the route moves along with the parent, while Path
  // keeps to fixed world points.
  return Targeted(Tween::Path([r] { return r->localPosition(); }, [r](Vec3 p) { r->SetLocalPosition(p); },
                              std::move(waypoints), duration, type),
                  rt);
}

}  // namespace engine
