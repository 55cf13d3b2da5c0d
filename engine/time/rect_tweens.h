// Tween shortcuts for the placement of an object. Each tween targets the object: it dies with it
// (and, inside a sequence, stops writing), so a tween never touches a destroyed transform.
#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct RectTweens {
  static Tween Move(RectTransform& rt, Vec3 end, float duration);       // world position
  static Tween LocalMove(RectTransform& rt, Vec3 end, float duration);  // in the parent's space
  static Tween LocalMoveX(RectTransform& rt, float end, float duration);
  static Tween LocalMoveY(RectTransform& rt, float end, float duration);
  static Tween AnchorPos(RectTransform& rt, Vec2 end, float duration);
  static Tween Rotate(RectTransform& rt, float degrees, float duration,
                      RotateMode mode = RotateMode::Fast);  // world z rotation
  static Tween LocalRotate(RectTransform& rt, float degrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Scale(RectTransform& rt, Vec3 end, float duration);
  static Tween Scale(RectTransform& rt, float end, float duration);  // every axis
  static Tween ShakePosition(RectTransform& rt, float duration, float strength, ShakeOptions options = {});
  static Tween Path(RectTransform& rt, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
  static Tween LocalPath(RectTransform& rt, std::vector<Vec3> waypoints, float duration,
                         PathType type = PathType::Linear);
};

}  // namespace engine
