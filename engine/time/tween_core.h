// The state behind a tween handle. Internal to engine/time: game code holds Tween and Sequence
// handles, never these records.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/time/shake.h"
#include "engine/time/tween.h"
#include "engine/time/tween_path.h"

namespace engine::tween_detail {

// Values of every kind travel as up to four floats: float, Vec2, Vec3 (x, y, z), Color (r, g, b, a).
struct Value4 {
  float v[4] = {0, 0, 0, 0};
};

enum class Kind : uint8_t { Tweener, Sequence, Timer };
enum class Mode : uint8_t { Plain, Rotation, Shake, Path };

// Control calls made from a tween's own callbacks while it is being advanced wait until that
// update is over, so the playhead is never moved under the code that is moving it.
enum class PendingOp : uint8_t { None, Complete, Rewind, Restart, CompleteAndKill };

struct Core;

// Positions within this of a boundary count as on it: float frame steps summed over a long
// timeline must not make an end or a callback slip by a whole frame.
inline constexpr double EPSILON = 1e-5;

// A development warning: a step added too late, a tween placed twice. Never fatal.
void Warn(const char* message);

struct SequenceItem {
  double start = 0;
  Core* tween = nullptr;  // null for a callback
  std::function<void()> callback;
};

struct Core {
  static constexpr double INFINITE = std::numeric_limits<double>::infinity();

  TweenId id;
  bool alive = false;
  Kind kind = Kind::Tweener;
  Mode mode = Mode::Plain;
  uint8_t dims = 1;
  Core* parent = nullptr;  // the sequence that drives this tween
  uint64_t serial = 0;

  // Settings.
  double duration = 0;  // one loop; a sequence's length S
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  bool relative = false;
  bool realtime = false;
  bool autoKill = true;
  RotateMode rotateMode = RotateMode::Fast;
  Handle link;
  Handle target;

  // Playback.
  bool playing = true;
  bool startupDone = false;
  bool started = false;     // on-start fired
  bool playPending = true;  // on-play fires at the next update
  bool delayDone = false;
  bool complete = false;
  bool cycleStartPending = true;  // a sequence's callbacks at 0 fire when its cycle starts
  bool updating = false;
  PendingOp pendingOp = PendingOp::None;
  double elapsedDelay = 0;
  int leg = 0;        // the loop being played
  double legPos = 0;  // position within it, 0..duration
  int completedLoops = 0;
  int64_t holdFrame = 0;  // the frame it entered play in: its first update is the next frame's

  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
  std::function<void()> timerCallback;

  // Tweener values.
  std::function<Value4()> getter;
  std::function<void(const Value4&)> setter;
  Value4 start, end, change;
  float strength = 0;
  ShakeOptions shakeOptions;
  ShakeTimeline shake;
  std::vector<Vec3> waypoints;
  PathType pathType = PathType::Linear;
  PathCurve path;

  // Sequence.
  std::vector<SequenceItem> items;  // ordered by start; equal starts keep insertion order
  double lastStart = 0;             // J: start of the last tween, callback or interval added
  bool locked = false;

  double Full() const { return loops < 0 ? INFINITE : duration * loops; }
  double Position() const { return leg * duration + legPos; }
};

}  // namespace engine::tween_detail
