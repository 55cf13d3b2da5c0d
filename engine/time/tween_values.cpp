// Start-up and value writing of tweens: what a tween reads when it starts and what it writes at a
// position of its timeline.
#include <cmath>

#include "engine/time/tween_manager.h"

namespace engine {

using tween_detail::Core;
using tween_detail::Kind;
using tween_detail::Mode;
using tween_detail::Value4;

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270.
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

Vec3 AsVec3(const Value4& v) { return {v.v[0], v.v[1], v.v[2]}; }
Value4 FromVec3(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }

// Hands the relative flag down through nested sequences. Tweens that have started are skipped,
// because their end values are already worked out.
void MakeRelative(Core* t) {
  for (auto& item : t->items) {
    if (!item.tween || item.tween->startupDone) continue;
    item.tween->relative = true;
    MakeRelative(item.tween);
  }
}

}  // namespace

// Prepares t once, before its first move; callers check startupDone. Returns false only when t was
// killed here.
bool TweenManager::Startup(Core* t) {
  if (t->kind == Kind::Sequence) {
    t->locked = true;
    // An empty sequence would never do anything: drop it rather than keep it playing forever.
    if (!t->parent && t->items.empty() && t->duration <= 0) {
      KillCore(t);
      return false;
    }
    // Has to happen before the inner tweens start, since StartupValues reads their flag.
    if (t->relative) MakeRelative(t);
  }
  // Without this, Move would finish one loop after another without using up any time and never
  // return.
  if (t->loops < 0 && t->duration <= 0) t->loops = 1;  // an endless zero-length loop never ends
  t->startupDone = true;
  t->cycleStartPending = true;
  if (t->kind == Kind::Tweener) {
    // A root whose target is gone is killed. Inside a sequence it stays as a started tween that
    // keeps its place in the timeline, and Apply skips the write.
    if (t->target && !HandleTable::Resolve(t->target)) {
      if (!t->parent) {
        KillCore(t);
        return false;
      }
      return true;  // inside a sequence: it just writes nothing
    }
    StartupValues(t);
  }
  return true;
}

// Reads the current value when the tween starts, not when it was created, so a delayed or
// sequenced tween sets off from wherever the property is by then.
void TweenManager::StartupValues(Core* t) {
  t->start = t->getter();
  switch (t->mode) {
    case Mode::Plain:
      for (int i = 0; i < t->dims; ++i) {
        if (t->relative) {
          // Until now end held an offset: from 3 with an end of 2, change is 2 and end becomes 5.
          t->change.v[i] = t->end.v[i];
          t->end.v[i] = t->start.v[i] + t->change.v[i];
        } else {
          t->change.v[i] = t->end.v[i] - t->start.v[i];
        }
      }
      break;
    case Mode::Rotation: {
      float start = t->start.v[0];
      float end = t->end.v[0];
      float delta;
      if (t->relative || t->rotateMode == RotateMode::By) {
        delta = end;
      } else if (t->rotateMode == RotateMode::FastBeyond360) {
        delta = end - start;
      } else {
        // The short way: both angles in [0, 360), then at most half a turn either way.
        start = Wrap360(start);
        // From 350 to 10 the difference is -340, which becomes +20, so the angle runs from 350 to
        // 370. Written angles may therefore leave the 0 to 360 range.
        delta = Wrap360(end) - start;
        if (delta > 180) delta -= 360;
        if (delta < -180) delta += 360;
      }
      t->start.v[0] = start;
      t->change.v[0] = delta;
      t->end.v[0] = start + delta;
      break;
    }
    case Mode::Shake: {
      // A seed of 0 means none was given; the serial then gives each tween a seed of its own.
      uint64_t seed = t->shakeOptions.seed ? t->shakeOptions.seed : 0x5EED0000ull + t->serial;
      t->shake.Build(AsVec3(t->start), static_cast<float>(t->duration), t->strength, t->shakeOptions, seed);
      break;
    }
    case Mode::Path: {
      // Relative way-points are offsets from the position at start, each from that origin and not
      // from the point before. With no way-points the path is the origin alone, and the tween
      // stays there.
      Vec3 origin = AsVec3(t->start);
      std::vector<Vec3> points;
      points.reserve(t->waypoints.size() + 1);
      for (Vec3 w : t->waypoints) points.push_back(t->relative ? origin + w : w);
      // The current position leads the path unless it already is the first way-point.
      if (points.empty() || !(points.front() == origin)) points.insert(points.begin(), origin);
      t->path.Build(points, t->pathType);
      break;
    }
  }
}

// Writes the value for the current leg and legPos. Sequences and timers also arrive here through
// ResetToStart and have nothing to write.
void TweenManager::Apply(Core* t) {
  if (t->kind != Kind::Tweener || !t->startupDone || !t->setter) return;
  if (t->target && !HandleTable::Resolve(t->target)) return;
  const double d = t->duration;
  // A tween of zero length counts as being at its end, which also avoids a division by zero.
  double x = d > 0 ? t->legPos / d : 1.0;
  if (t->loopType == LoopType::Yoyo && t->leg % 2 == 1) x = 1 - x;  // the curve mirrored in time
  float e = Evaluate(t->ease, static_cast<float>(x));
  Value4 out = t->start;
  switch (t->mode) {
    case Mode::Plain:
    case Mode::Rotation: {
      // Each finished loop adds a whole change: from 0 with a change of 10, halfway through the
      // third loop (leg 2, e 0.5) gives 25.
      float k = t->loopType == LoopType::Incremental ? static_cast<float>(t->leg) : 0.0f;
      for (int i = 0; i < t->dims; ++i) out.v[i] = t->start.v[i] + t->change.v[i] * (k + e);
      break;
    }
    // Shake takes seconds, so the eased fraction is scaled by the duration. Path takes the
    // fraction itself and clamps it, so an ease that overshoots stops at the ends of the path.
    case Mode::Shake: out = FromVec3(t->shake.At(e * d)); break;
    case Mode::Path: out = FromVec3(t->path.At(e)); break;
  }
  t->setter(out);
}

// ---- Factories -----------------------------------------------------------------------------------

namespace {

// Components that T lacks stay 0. Unpack must read the same order back.
template <class T>
Value4 Pack(const T& value) {
  Value4 out;
  if constexpr (std::is_same_v<T, float>) {
    out.v[0] = value;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    out.v[0] = value.x, out.v[1] = value.y;
  } else if constexpr (std::is_same_v<T, Vec3>) {
    out.v[0] = value.x, out.v[1] = value.y, out.v[2] = value.z;
  } else {
    out.v[0] = value.r, out.v[1] = value.g, out.v[2] = value.b, out.v[3] = value.a;
  }
  return out;
}

template <class T>
T Unpack(const Value4& v) {
  if constexpr (std::is_same_v<T, float>) {
    return v.v[0];
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return {v.v[0], v.v[1]};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return {v.v[0], v.v[1], v.v[2]};
  } else {
    return {v.v[0], v.v[1], v.v[2], v.v[3]};
  }
}

// Limits the loops in StartupValues and Apply to the components in use, so it has to agree with
// Pack.
template <class T>
constexpr uint8_t DIMS = std::is_same_v<T, float>  ? 1
                         : std::is_same_v<T, Vec2> ? 2
                         : std::is_same_v<T, Vec3> ? 3
                                                   : 4;

// The tween is live as soon as New returns, but it is held for this frame, so the factories can
// still fill in the rest. A negative duration becomes 0, an empty getter reads zeros and an empty
// setter writes nothing.
template <class T>
Core* NewAccessorTween(std::function<T()> getter, std::function<void(T)> setter, float duration) {
  Core* t = TweenManager::Main().New(Kind::Tweener);
  t->dims = DIMS<T>;
  t->duration = std::max(0.0f, duration);
  t->getter = [g = std::move(getter)] { return g ? Pack(g()) : Value4{}; };
  t->setter = [s = std::move(setter)](const Value4& v) {
    if (s) s(Unpack<T>(v));
  };
  return t;
}

}  // namespace

// T is deduced from end alone, because type_identity_t keeps the two functions out of deduction;
// that lets callers pass plain lambdas.
template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T end, float duration) {
  Core* t = NewAccessorTween<T>(std::move(getter), std::move(setter), duration);
  t->end = Pack(end);
  return Tween(t->id);
}

// The template's body is only in this source file, so other files can link against just the types
// instantiated here.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Rotate(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                    RotateMode mode) {
  Core* t = NewAccessorTween<float>(std::move(getter), std::move(setter), duration);
  t->mode = Mode::Rotation;
  t->rotateMode = mode;
  // In degrees: the angle to reach, or with RotateMode::By the amount to turn.
  t->end = Pack(end);
  return Tween(t->id);
}

Tween Tween::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, float strength,
                   ShakeOptions options) {
  Core* t = NewAccessorTween<Vec3>(std::move(getter), std::move(setter), duration);
  t->mode = Mode::Shake;
  // Replaces the default OutQuad, so the shake plays at an even rate.
  t->ease = Ease::Linear;
  t->strength = strength;
  t->shakeOptions = options;
  return Tween(t->id);
}

Tween Tween::Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> waypoints,
                  float duration, PathType type) {
  Core* t = NewAccessorTween<Vec3>(std::move(getter), std::move(setter), duration);
  t->mode = Mode::Path;
  t->waypoints = std::move(waypoints);
  t->pathType = type;
  return Tween(t->id);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> f, bool realtime) {
  Core* t = TweenManager::Main().New(Kind::Timer);
  // The wait is the timer's duration, not its delay. The function runs when the last loop ends,
  // just before onComplete. Completing the timer early runs it too; a plain kill does not.
  t->duration = std::max(0.0f, seconds);
  t->realtime = realtime;
  t->timerCallback = std::move(f);
  return Tween(t->id);
}

}  // namespace engine
