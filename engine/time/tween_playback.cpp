// Moving a tween's playhead: loop by loop, and for a sequence item by item, so that a large step
// drives every tween it passes to its end and fires every callback it passes, in timeline order.
#include <algorithm>

#include "engine/core/action_scope.h"
#include "engine/time/tween_manager.h"

namespace engine {

using tween_detail::Core;
using tween_detail::EPSILON;
using tween_detail::Kind;

// Drives t to `to` (0..Full). `fire` = false moves silently: values are written, no callback of t
// or of anything inside it runs. Returns false when t was killed on the way.
bool TweenManager::Move(Core* t, double to, bool fire) {
  if (!t->startupDone && !Startup(t)) return false;
  if (fire && !t->started) {  // a tween inside a sequence starts when the playhead reaches it
    t->started = true;
    if (!Fire(t, &Core::onStart)) return false;
  }
  const double d = t->duration;
  const double full = t->Full();
  to = std::clamp(to, 0.0, full);
  if (full - to <= EPSILON) to = full;
  const double from = t->Position();
  int steps = 0;
  bool completed = false;

  if (to >= from) {
    for (;;) {
      double target = std::clamp(to - t->leg * d, 0.0, d);
      if (d - target <= EPSILON) target = d;
      if (!MoveInLeg(t, target, fire)) return false;
      if (t->legPos < d || t->complete) break;
      // The loop is over.
      ++steps;
      ++t->completedLoops;
      if (t->loops >= 0 && t->leg + 1 >= t->loops) {
        t->complete = completed = true;
        break;
      }
      ++t->leg;
      t->legPos = 0;
      if (!BeginLeg(t)) return false;
    }
  } else {
    t->complete = false;
    t->completedLoops = t->leg;
    for (;;) {
      double legStart = t->leg * d;
      double target = std::clamp(to - legStart, 0.0, d);
      if (!MoveInLeg(t, target, fire)) return false;
      if (t->legPos > 0 || t->leg == 0 || to >= legStart - EPSILON) break;
      // Back into the previous loop: it is entered at its end.
      --t->leg;
      t->completedLoops = t->leg;
      t->legPos = d;
      if (t->kind == Kind::Sequence && t->loopType != LoopType::Yoyo && !MoveInner(t, 0, d, false)) return false;
    }
  }

  if (!fire) return t->alive;
  if (!Fire(t, &Core::onUpdate)) return false;
  for (int i = 0; i < steps; ++i)
    if (!Fire(t, &Core::onStepComplete)) return false;
  if (completed) {
    if (t->kind == Kind::Timer && !Fire(t, &Core::timerCallback)) return false;
    if (!Fire(t, &Core::onComplete)) return false;
  }
  return true;
}

// Moves within the current loop to `target` (0..duration).
bool TweenManager::MoveInLeg(Core* t, double target, bool fire) {
  const double previous = t->legPos;
  t->legPos = target;
  switch (t->kind) {
    case Kind::Tweener: Apply(t); return true;
    case Kind::Timer: return true;
    case Kind::Sequence: break;
  }
  // A sequence's own easing reshapes its playhead; backward yoyo loops walk the timeline backwards.
  const double d = t->duration;
  const bool backward = t->loopType == LoopType::Yoyo && t->leg % 2 == 1;
  auto cycle = [&](double p) {
    double q = backward ? d - p : p;
    if (t->ease == Ease::Linear || d <= 0) return q;
    return d * Evaluate(t->ease, static_cast<float>(q / d));
  };
  double a = cycle(previous), b = cycle(target);
  return MoveInner(t, a, b, fire);
}

bool TweenManager::MoveInner(Core* seq, double a, double b, bool fire) {
  const bool inclusive = seq->cycleStartPending;
  seq->cycleStartPending = false;
  auto& items = seq->items;
  if (b >= a) {
    // Callbacks fire when a < p <= b; at the start of a cycle also at p = a.
    for (size_t i = 0; i < items.size(); ++i) {
      auto& item = items[i];
      if (!item.tween) {
        double p = item.start;
        bool after = inclusive ? p >= a - EPSILON : p > a + EPSILON;
        if (fire && after && p <= b + EPSILON && item.callback) {
          ActionScope action;
          item.callback();
          if (!seq->alive) return false;
        }
        continue;
      }
      Core* c = item.tween;
      if (b + EPSILON < item.start) continue;  // not reached yet
      double local = std::min(b - item.start, c->Full());
      if (c->startupDone && c->complete && local >= c->Full()) continue;  // passed earlier
      Move(c, std::max(local, 0.0), fire);
      if (!seq->alive) return false;
    }
  } else {
    // Backwards (yoyo): latest first, callbacks when b <= p < a.
    for (size_t i = items.size(); i-- > 0;) {
      auto& item = items[i];
      if (!item.tween) {
        double p = item.start;
        if (fire && p >= b - EPSILON && p < a - EPSILON && item.callback) {
          ActionScope action;
          item.callback();
          if (!seq->alive) return false;
        }
        continue;
      }
      Core* c = item.tween;
      if (!c->startupDone || a + EPSILON < item.start) continue;  // never reached
      Move(c, std::clamp(b - item.start, 0.0, c->Full()), fire);
      if (!seq->alive) return false;
    }
  }
  return true;
}

// A new loop begins (forwards). A restarting sequence puts everything in it back to its start,
// silently, before playing it again.
bool TweenManager::BeginLeg(Core* t) {
  if (t->kind != Kind::Sequence || t->loopType == LoopType::Yoyo) return true;
  ResetInner(t);
  t->cycleStartPending = true;
  return t->alive;
}

void TweenManager::ResetToStart(Core* t) {
  if (!t->startupDone) return;
  if (t->kind == Kind::Sequence) ResetInner(t);
  t->leg = 0;
  t->legPos = 0;
  t->completedLoops = 0;
  t->complete = false;
  t->cycleStartPending = true;
  Apply(t);
}

// Latest first, so that of two tweens of one property the earliest start value is left standing.
void TweenManager::ResetInner(Core* seq) {
  for (size_t i = seq->items.size(); i-- > 0;)
    if (Core* c = seq->items[i].tween) ResetToStart(c);
}

}  // namespace engine
