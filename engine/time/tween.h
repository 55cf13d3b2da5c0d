// Tweens and sequences: values driven over time by the tween pass of the frame, with the semantics of
// the usual game tween libraries (written down step by step in docs/tweens.md).
//
//   Tween::To([&] { return group->alpha; }, [&](float a) { group->alpha = a; }, 1.0f, 0.7f)
//       .SetEase(Ease::InOutQuad).SetTarget(group->handle());
//   Sequence s = Sequence::Create();
//   s.Append(fadeIn).AppendInterval(0.5f).Append(fadeOut).OnComplete([this] { Done(); });
//
// Every handle is weak: calling anything on a tween that was killed or has finished (and was
// dropped, which is the default) does nothing. A tween or sequence starts playing when it is created
// but nothing happens before the tween pass of the next frame: that pass reads the start values and
// advances by its whole step, so the first visible value is f(dt). A tween placed in a sequence is
// driven by the sequence alone; calls on its own handle are ignored from then on.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/easing.h"

namespace engine {

enum class LoopType : uint8_t {
  Restart,      // every loop plays start -> end again
  Yoyo,         // every other loop plays backwards (the curve mirrored in time)
  Incremental,  // every loop continues from where the last ended: start + delta * (k + e)
};

enum class RotateMode : uint8_t {
  Fast,           // the short way, at most 180 degrees
  FastBeyond360,  // end - start as written: 720 is two full turns
  By,             // the end value is an offset from the start, never normalised
};

enum class PathType : uint8_t { Linear, CatmullRom };

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

struct TweenId {
  uint32_t index = 0;  // 0 is the null tween
  uint32_t generation = 0;
  constexpr bool operator==(const TweenId&) const = default;
};

struct ShakeOptions {
  int vibrato = 10;       // direction changes per second
  float randomness = 90;  // degrees, 0 to 180; 0 shakes along one axis
  bool snapping = false;  // round positions to whole units
  bool fadeOut = true;    // the shake dies down over its duration
  uint64_t seed = 0;      // 0: derived from the tween's creation number (repeatable runs)
};

// The non-chaining part of every tween handle.
class TweenBase {
 public:
  TweenId id() const { return id_; }

  bool IsActive() const;  // not killed (a finished tween with auto-kill on is killed)
  bool IsPlaying() const;
  bool IsComplete() const;  // at the end of its last loop (only seen with auto-kill off)
  // Length of one loop, or of every loop (-1 for infinite loops).
  float Duration(bool includeLoops = true) const;
  // Time played, without the start delay.
  float Elapsed(bool includeLoops = true) const;

  void Play();
  void Pause();
  void TogglePause();
  // Back to the start, paused, start values restored; nested tweens latest first so the earliest
  // start value wins. Inner callbacks do not fire.
  void Rewind();
  void Restart();  // Rewind and Play, including the start delay
  // Jump to the end of the last loop (no effect on infinite loops): inner callbacks are skipped,
  // this tween's own on-complete fires, then auto-kill.
  void Complete();
  // Stop where it is (on-kill, no on-complete); with complete = true, Complete first.
  void Kill(bool complete = false);

 protected:
  TweenBase() = default;
  explicit TweenBase(TweenId id) : id_(id) {}

  void DoSetEase(Ease ease);
  void DoSetLoops(int loops, LoopType type);
  void DoSetDelay(float seconds);
  void DoSetRelative(bool relative);
  void DoSetUpdate(bool realtime);
  void DoSetAutoKill(bool autoKill);
  void DoSetLink(Handle object);
  void DoSetTarget(Handle object);
  enum class Event : uint8_t { Start, Play, Update, StepComplete, Complete, Kill };
  void DoSetCallback(Event event, std::function<void()> callback);

  TweenId id_;
};

// Chainable settings, returning the handle's own type.
template <class Self>
class TweenSettings : public TweenBase {
 public:
  Self& SetEase(Ease ease) { return DoSetEase(ease), self(); }
  // loops = -1: forever. Ignored once the tween has started.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return DoSetLoops(loops, type), self(); }
  // A tween's delay applies to its first loop only; a sequence's delay is an interval at its start
  // and repeats with every loop.
  Self& SetDelay(float seconds) { return DoSetDelay(seconds), self(); }
  // The end value is an offset from the start value read at start-up. On a sequence: every tween in
  // it becomes relative.
  Self& SetRelative(bool relative = true) { return DoSetRelative(relative), self(); }
  // true: real (unscaled) time; false: game time.
  Self& SetUpdate(bool realtime) { return DoSetUpdate(realtime), self(); }
  // On by default: a finished tween is dropped. Off: it stays paused at its end.
  Self& SetAutoKill(bool autoKill) { return DoSetAutoKill(autoKill), self(); }
  // Killed (not completed) when the object is destroyed.
  Self& SetLink(Handle object) { return DoSetLink(object), self(); }
  // The object whose values the tween writes: like a link, and a tween inside a sequence whose
  // target is gone stops writing.
  Self& SetTarget(Handle object) { return DoSetTarget(object), self(); }

  Self& OnStart(std::function<void()> f) { return DoSetCallback(Event::Start, std::move(f)), self(); }
  Self& OnPlay(std::function<void()> f) { return DoSetCallback(Event::Play, std::move(f)), self(); }
  Self& OnUpdate(std::function<void()> f) { return DoSetCallback(Event::Update, std::move(f)), self(); }
  Self& OnStepComplete(std::function<void()> f) { return DoSetCallback(Event::StepComplete, std::move(f)), self(); }
  Self& OnComplete(std::function<void()> f) { return DoSetCallback(Event::Complete, std::move(f)), self(); }
  Self& OnKill(std::function<void()> f) { return DoSetCallback(Event::Kill, std::move(f)), self(); }

 protected:
  using TweenBase::TweenBase;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenSettings(id) {}

  // A value read and written through accessors: float, Vec2, Vec3 or Color.
  template <TweenValue T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T end, float duration);

  // An angle in degrees; see RotateMode.
  static Tween Rotate(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                      RotateMode mode = RotateMode::Fast);

  // A position shaken around where it is at start-up and brought back there. Linear by default.
  static Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, float strength,
                     ShakeOptions options = {});

  // A position moved through way-points at constant speed; the easing applies to the whole path.
  static Tween Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> waypoints,
                    float duration, PathType type = PathType::Linear);

  // Calls f on the first tween pass where the elapsed time reaches the delay.
  static Tween DelayedCall(float seconds, std::function<void()> f, bool realtime = false);
};

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenSettings(id) {}
  static Sequence Create();

  operator Tween() const { return Tween(id_); }

  // Steps are accepted until the sequence's first update; later ones are ignored with a warning.
  // A tween joins at most one sequence and must not have started.
  Sequence& Append(const TweenBase& tween);
  Sequence& Join(const TweenBase& tween);  // at the start of the last tween, callback or interval
  Sequence& Insert(float time, const TweenBase& tween);
  Sequence& Prepend(const TweenBase& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> f);
  Sequence& InsertCallback(float time, std::function<void()> f);
  Sequence& PrependCallback(std::function<void()> f);
};

}  // namespace engine
