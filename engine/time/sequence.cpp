// Building sequences: where each step lands on the timeline. S is the sequence's length, J the start
// of the last tween, callback or interval added (where a Join goes).
#include <algorithm>

#include "engine/time/tween_manager.h"

namespace engine {

using tween_detail::Core;
using tween_detail::Kind;
using tween_detail::SequenceItem;
using tween_detail::Warn;

namespace {

// upper_bound places the item after those with the same start, so steps sharing a time keep the
// order they were added in: a step at 1 going into starts 0, 1, 1, 2 lands just before the 2.
void InsertSorted(Core* seq, SequenceItem item) {
  auto at = std::upper_bound(seq->items.begin(), seq->items.end(), item.start,
                             [](double t, const SequenceItem& i) { return t < i.start; });
  seq->items.insert(at, std::move(item));
}

// Moving every start by the same amount keeps the list sorted. lastStart is left stale here, so
// each caller sets it afterwards.
void ShiftAll(Core* seq, double by) {
  for (auto& item : seq->items) item.start += by;
  seq->duration += by;
}

}  // namespace

// Gate for every kind of step. A null core or a plain tween is refused silently; a started or
// nested sequence is refused with a warning, since its length may already be in use.
bool TweenManager::AcceptsSteps(Core* seq) const {
  if (!seq || seq->kind != Kind::Sequence) return false;
  if (seq->locked || seq->startupDone) {
    Warn("a step was added to a sequence that has already started; it is ignored");
    return false;
  }
  if (seq->parent) {
    Warn("a step was added to a sequence that is inside another sequence; it is ignored");
    return false;
  }
  return true;
}

// Appending a tween with delay 0.5 and full length 1 to a sequence of length 2 gives it start 2.5,
// sets lastStart to 2.5 and makes the length 3.5. With prepend, `at` is ignored.
bool TweenManager::Place(Core* seq, Core* tween, double at, bool prepend) {
  if (!AcceptsSteps(seq)) return false;
  if (!tween || tween == seq) return false;
  if (tween->parent || tween->startupDone) {
    Warn("a tween that is already in a sequence or has started cannot be placed in a sequence");
    return false;
  }
  // Every refusal is above this point, so a rejected tween keeps its parent, delay and loops. From
  // here it no longer counts as a root.
  tween->parent = seq;
  --liveRoots_;
  if (tween->loops < 0) {
    Warn("endless loops inside a sequence would never let it end; playing one loop");
    tween->loops = 1;
  }
  // The tween's delay becomes the gap before its slot; the sequence alone counts time for it.
  const double delay = tween->delay;
  tween->delay = 0;
  tween->delayDone = true;
  const double full = tween->Full();
  // With delay 0.5 and full length 1, the existing items move by 1.5 and the tween starts at 0.5,
  // ending where the old timeline now begins. No item can start earlier, so inserting at the front
  // keeps the order.
  if (prepend) {
    ShiftAll(seq, delay + full);
    seq->items.insert(seq->items.begin(), SequenceItem{delay, tween, {}});
    seq->lastStart = delay;
    return true;
  }
  const double pos = std::max(0.0, at) + delay;
  InsertSorted(seq, SequenceItem{pos, tween, {}});
  seq->lastStart = pos;
  // Taking the maximum means a short tween joined beside a longer one leaves the length alone.
  seq->duration = std::max(seq->duration, pos + full);
  return true;
}

// An interval stores no item; it exists only as extra length or as a shift of the others.
bool TweenManager::AddInterval(Core* seq, double seconds, bool prepend) {
  if (!AcceptsSteps(seq)) return false;
  seconds = std::max(0.0, seconds);
  if (prepend) {
    ShiftAll(seq, seconds);
    seq->lastStart = 0;
  } else {
    // Read before duration grows: after appending 0.5 to length 2, a Join goes to 2, not 2.5.
    seq->lastStart = seq->duration;
    seq->duration += seconds;
  }
  return true;
}

// A callback is an item with no tween and no length. Prepending shifts nothing; it goes ahead of
// items already at 0.
bool TweenManager::AddCallback(Core* seq, double at, std::function<void()> f, bool prepend) {
  if (!AcceptsSteps(seq)) return false;
  if (prepend) {
    seq->items.insert(seq->items.begin(), SequenceItem{0, nullptr, std::move(f)});
    seq->lastStart = 0;
    return true;
  }
  at = std::max(0.0, at);
  InsertSorted(seq, SequenceItem{at, nullptr, std::move(f)});
  seq->lastStart = at;
  // A callback past the end stretches the sequence: one at 5 in a sequence of length 3 makes it 5.
  seq->duration = std::max(seq->duration, at);
  return true;
}

// ---- The handle ----------------------------------------------------------------------------------

namespace {

TweenManager& M() { return TweenManager::Main(); }

}  // namespace

Sequence Sequence::Create() { return Sequence(M().New(Kind::Sequence)->id); }

// Place's result is dropped, so a refused step still returns the handle and the chain goes on.
Sequence& Sequence::Append(const TweenBase& tween) {
  if (Core* seq = M().Resolve(id_)) M().Place(seq, M().Resolve(tween.id()), seq->duration, false);
  return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
  if (Core* seq = M().Resolve(id_)) M().Place(seq, M().Resolve(tween.id()), seq->lastStart, false);
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenBase& tween) {
  if (Core* seq = M().Resolve(id_)) M().Place(seq, M().Resolve(tween.id()), time, false);
  return *this;
}

// Each call goes in front of the previous one: prepending A, then B, plays B before A.
Sequence& Sequence::Prepend(const TweenBase& tween) {
  if (Core* seq = M().Resolve(id_)) M().Place(seq, M().Resolve(tween.id()), 0, true);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Core* seq = M().Resolve(id_)) M().AddInterval(seq, seconds, false);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (Core* seq = M().Resolve(id_)) M().AddInterval(seq, seconds, true);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
  if (Core* seq = M().Resolve(id_)) M().AddCallback(seq, seq->duration, std::move(f), false);
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> f) {
  if (Core* seq = M().Resolve(id_)) M().AddCallback(seq, time, std::move(f), false);
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> f) {
  if (Core* seq = M().Resolve(id_)) M().AddCallback(seq, 0, std::move(f), true);
  return *this;
}

}  // namespace engine
