/*
 * Keeps the pool of tween records, advances the playing ones each frame and carries out calls made
 * through tween handles. A handle holds an id that Resolve checks against the slot's generation,
 * so a handle to a killed tween finds nothing. Update takes each root through its delay, start-up,
 * callbacks and Move; Settle then stops it at its end, and RunPending runs a control call queued
 * meanwhile. Killing marks a record and lists it in dead_; Collect recycles it once depth_ is zero
 * and no pass runs, so pointers stay usable while lists are walked and callbacks run.
 */
#include "engine/time/tween_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/action_scope.h"
#include "engine/core/process_state.h"
#include "engine/platform/log.h"
#include "engine/render/redraw_request.h"
#include "engine/time/time.h"

namespace engine {

using tween_detail::Core;
using tween_detail::Kind;
using tween_detail::PendingOp;

// Through the log, so that --verbose governs it and play scripts and tests can look for it.
void tween_detail::Warn(const char* message) { Log::Warn(std::string("Tween: ") + message); }

namespace {

// A null handle is not dead: a tween without a link or target runs on, while one whose object has
// gone is killed.
bool Dead(Handle h) { return h && !HandleTable::Resolve(h); }

}  // namespace

TweenManager& TweenManager::Main() {
  static TweenManager main;
  return main;
}

// Clear, not KillAll: a process that ends fires no onKill, and neither does a relaunch.
static const bool resetsWithTheProcess =
    ProcessState::OnReset([] { TweenManager::Main().Clear(); }, ResetStage::Schedules);

// ---- Records -------------------------------------------------------------------------------------

Core* TweenManager::Resolve(TweenId id) const {
  // Indices count from 1, and 0 names no tween. If a record was killed at generation 4 it now
  // holds 5, so an old handle carrying 4 gets null even after the slot is in use again.
  if (id.index == 0 || id.index > slots_.size()) return nullptr;
  Core* c = slots_[id.index - 1].get();
  return c->alive && c->id.generation == id.generation ? c : nullptr;
}

Core* TweenManager::ResolveRoot(TweenId id) const {
  Core* c = Resolve(id);
  return c && !c->parent ? c : nullptr;
}

// Reuses a freed slot before growing the pool; a reused record keeps its index and its raised
// generation. During a pass the tween goes to pending_, so that active_ does not grow under the
// loop in Update.
Core* TweenManager::New(Kind kind) {
  Core* c;
  if (!free_.empty()) {
    c = slots_[free_.back() - 1].get();
    free_.pop_back();
  } else {
    slots_.push_back(std::make_unique<Core>());
    c = slots_.back().get();
    c->id.index = static_cast<uint32_t>(slots_.size());
  }
  c->alive = true;
  c->kind = kind;
  c->serial = ++serial_;
  // Holds the tween for the current frame, so its first step is a whole frame's time and not the
  // part before it existed.
  c->holdFrame = Time::frameCount;
  if (kind != Kind::Tweener) c->ease = Ease::Linear;
  (inPass_ ? pending_ : active_).push_back(c);
  ++liveRoots_;
  return c;
}

// Needs depth_ above zero, or a nested Leave in onKill could recycle t while its items are still
// being walked. The mark comes before onKill, so a callback that kills t again returns at the
// first line. Tweens inside a sequence die after it and were not counted in liveRoots_.
void TweenManager::KillCore(Core* t) {
  if (!t->alive) return;
  t->alive = false;
  ++t->id.generation;  // every handle to it is now stale
  if (!t->parent) --liveRoots_;
  dead_.push_back(t);
  Fire(t, &Core::onKill);
  for (auto& item : t->items)
    if (item.tween) KillCore(item.tween);
}

void TweenManager::Collect() {
  if (depth_ > 0 || inPass_) return;
  // A tween placed in a sequence leaves the list as well, since its sequence drives it from then
  // on.
  std::erase_if(active_, [](Core* c) { return !c->alive || c->parent; });
  // Dropping a record destroys its callbacks' captures, whose destructors may kill more tweens.
  ++depth_;
  while (!dead_.empty()) {
    // Swapped out so that kills made by destructors append to dead_ and not to the list being
    // walked; the outer loop then picks them up.
    recycling_.swap(dead_);
    for (Core* c : recycling_) {
      // The id outlives the reset. With the generation back at its default, old handles could
      // match the record again.
      TweenId keep = c->id;
      *c = Core();
      c->id = keep;
      free_.push_back(keep.index);
    }
    recycling_.clear();
  }
  --depth_;
}

// ---- The pass ------------------------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  inPass_ = true;
  ++depth_;
  // Neither New nor Collect changes active_ while inPass_ is set, so this count and the indices
  // hold for the whole loop.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Core* t = active_[i];
    if (t->alive && !t->parent) UpdateRoot(t, t->realtime ? unscaledDeltaTime : deltaTime);
  }
  --depth_;
  inPass_ = false;
  active_.insert(active_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  if (depth_ == 0) Collect();
}

void TweenManager::UpdateRoot(Core* t, double dt) {
  if (!t->playing || t->complete || t->holdFrame == Time::frameCount) return;
  // Any playing tween may move what is shown; one that only waits out its delay does not.
  if (t->delayDone || t->elapsedDelay + dt + tween_detail::EPSILON >= t->delay) Redraw::Request();
  if (Dead(t->link) || Dead(t->target)) {
    KillCore(t);
    return;
  }
  if (!t->delayDone) {
    t->elapsedDelay += dt;
    if (t->elapsedDelay + tween_detail::EPSILON < t->delay) return;
    // Time beyond the delay goes into the first move: with a delay of 0.5, 0.49 already waited and
    // a step of 0.02, the tween starts 0.01 in.
    dt = std::max(0.0, t->elapsedDelay - t->delay);
    t->delayDone = true;
  }
  // From here to the end of Move, Rewind, Restart and Complete called on t are only noted in
  // pendingOp. A false ok means that t was killed, and nothing more may be done with it.
  t->updating = true;
  bool ok = true;
  if (!t->startupDone) ok = Startup(t);
  if (ok && !t->started) {
    t->started = true;
    ok = Fire(t, &Core::onStart);
  }
  // Play sets this flag again, so onPlay fires after each resume, while onStart fires once in the
  // tween's life.
  if (ok && t->playPending) {
    t->playPending = false;
    ok = Fire(t, &Core::onPlay);
  }
  if (ok) ok = Move(t, t->Position() + dt, true);
  t->updating = false;
  if (!ok) return;
  // Settle goes first, so a tween it kills loses its queued call.
  Settle(t);
  RunPending(t);
}

// A root that reached its end stops, and is dropped unless auto-kill is off.
void TweenManager::Settle(Core* t) {
  if (!t->alive || !t->complete) return;
  t->playing = false;
  if (t->autoKill) KillCore(t);
}

void TweenManager::RunPending(Core* t) {
  // There is room for one call, so the last one made wins. It is cleared before it runs, and
  // updating is already false, so the call below acts at once.
  PendingOp op = std::exchange(t->pendingOp, PendingOp::None);
  if (!t->alive) return;
  switch (op) {
    case PendingOp::Complete: Complete(t); break;
    case PendingOp::Rewind: Rewind(t); break;
    case PendingOp::Restart: Restart(t); break;
    case PendingOp::CompleteAndKill:
      Complete(t);
      // Complete may have killed it already through auto-kill. An endless tween cannot be
      // completed and is still alive here.
      if (t->alive) KillCore(t);
      break;
    case PendingOp::None: break;
  }
}

// Returns whether t is still alive; callers stop working on it when this is false.
bool TweenManager::Fire(Core* t, Slot slot) {
  if (t->*slot) {
    // Moved out for the call: the callback may replace itself or drop the tween's record.
    auto f = std::move(t->*slot);
    ActionScope action;
    f();
    // Put back only if t lives and the callback did not set a successor, which would otherwise be
    // overwritten.
    if (t->alive && !(t->*slot)) t->*slot = std::move(f);
  }
  return t->alive;
}

// ---- Control -------------------------------------------------------------------------------------

void TweenManager::Play(Core* t) {
  // A complete tween has nowhere left to go; it needs Rewind or Restart before it can play.
  if (t->playing || t->complete) return;
  t->playing = true;
  t->playPending = true;
  t->holdFrame = Time::frameCount;
}

void TweenManager::Pause(Core* t) { t->playing = false; }

void TweenManager::Rewind(Core* t) {
  if (t->updating) {
    t->pendingOp = PendingOp::Rewind;
    return;
  }
  Enter();
  t->playing = false;
  // Does nothing before start-up. Afterwards it writes the start value but keeps the values read
  // then, and onStart will not fire again. The delay below has to be waited out anew.
  ResetToStart(t);
  t->elapsedDelay = 0;
  t->delayDone = false;
  Leave();
}

void TweenManager::Restart(Core* t) {
  if (t->updating) {
    t->pendingOp = PendingOp::Restart;
    return;
  }
  Rewind(t);
  if (t->alive) Play(t);
}

void TweenManager::Complete(Core* t) {
  if (t->updating) {
    t->pendingOp = PendingOp::Complete;
    return;
  }
  // An endless tween has no end to jump to, so the call is ignored.
  if (t->loops < 0 || t->complete) return;
  Enter();
  CompleteNow(t);
  Leave();
}

// Skips what is left of the delay and moves silently to the end of the last loop. Move fires
// nothing here, so onUpdate and onStepComplete do not run; the timer's function and onComplete are
// called below instead.
void TweenManager::CompleteNow(Core* t) {
  t->delayDone = true;
  if (!t->startupDone && !Startup(t)) return;
  t->updating = true;
  bool ok = Move(t, t->Full(), false);
  t->updating = false;
  if (!ok) return;
  t->complete = true;
  if (t->kind == Kind::Timer && !Fire(t, &Core::timerCallback)) return;
  if (!Fire(t, &Core::onComplete)) return;
  Settle(t);
  t->pendingOp = PendingOp::None;
}

void TweenManager::Kill(Core* t, bool complete) {
  // Only a completing kill has to wait. A plain kill acts at once even from t's own callback,
  // because Fire then reports t as dead and the update stops.
  if (complete && t->updating) {
    // From its own callback: finish this update, then complete and kill.
    t->pendingOp = PendingOp::CompleteAndKill;
    return;
  }
  Enter();
  if (complete) Complete(t);
  // Has no effect if completing already killed it through auto-kill.
  KillCore(t);
  Leave();
}

void TweenManager::KillAll(bool complete) {
  // Holds off Collect, which would shorten the lists during the walk. The loops use indices
  // because a callback may create a tween and so reallocate the vector.
  Enter();
  for (size_t i = 0; i < active_.size(); ++i)
    if (active_[i]->alive && !active_[i]->parent) Kill(active_[i], complete);
  for (size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i]->alive && !pending_[i]->parent) Kill(pending_[i], complete);
  Leave();
}

// Goes through the slots and not active_, so tweens inside sequences are dropped too. active_ is
// left alone since a pass may be walking it; Collect removes the dead entries.
void TweenManager::Clear() {
  for (auto& slot : slots_) {
    Core* t = slot.get();
    if (!t->alive) continue;
    t->alive = false;
    ++t->id.generation;
    dead_.push_back(t);
  }
  liveRoots_ = 0;
  pending_.clear();
  if (depth_ == 0) Collect();
}

int TweenManager::KillByTarget(Handle object, bool complete) {
  // A null handle would otherwise match every tween that has no target or no link.
  if (!object) return 0;
  int killed = 0;
  Enter();
  auto visit = [&](std::vector<Core*>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      Core* t = list[i];
      // Only roots are matched: a tween inside a sequence is not killed on its own for its target.
      if (t->alive && !t->parent && (t->target == object || t->link == object)) {
        Kill(t, complete);
        ++killed;
      }
    }
  };
  visit(active_);
  visit(pending_);
  Leave();
  return killed;
}

// ---- Handles -------------------------------------------------------------------------------------

namespace {

TweenManager& M() { return TweenManager::Main(); }

// Settings that shape the timeline are fixed once the tween has started or joined a sequence.
Core* Shapeable(TweenId id) {
  Core* t = M().ResolveRoot(id);
  return t && !t->startupDone ? t : nullptr;
}

}  // namespace

// True for a tween inside a sequence as well. The control calls below use ResolveRoot instead, so
// on such a tween, or on a dead one, they do nothing.
bool TweenBase::IsActive() const { return M().Resolve(id_) != nullptr; }
bool TweenBase::IsPlaying() const {
  Core* t = M().Resolve(id_);
  return t && !t->parent && t->playing && !t->complete;
}
bool TweenBase::IsComplete() const {
  Core* t = M().Resolve(id_);
  return t && t->complete;
}
// Gives 0 for a dead handle and -1 for the total of an endless tween.
float TweenBase::Duration(bool includeLoops) const {
  Core* t = M().Resolve(id_);
  if (!t) return 0;
  if (!includeLoops) return static_cast<float>(t->duration);
  return t->loops < 0 ? -1.0f : static_cast<float>(t->Full());
}
float TweenBase::Elapsed(bool includeLoops) const {
  Core* t = M().Resolve(id_);
  if (!t) return 0;
  // In the second loop of a 2 second tween, half a second in, this is 2.5 with loops and 0.5
  // without.
  return static_cast<float>(includeLoops ? t->Position() : t->legPos);
}

void TweenBase::Play() {
  if (Core* t = M().ResolveRoot(id_)) M().Play(t);
}
void TweenBase::Pause() {
  if (Core* t = M().ResolveRoot(id_)) M().Pause(t);
}
void TweenBase::TogglePause() {
  if (Core* t = M().ResolveRoot(id_)) t->playing ? M().Pause(t) : M().Play(t);
}
void TweenBase::Rewind() {
  if (Core* t = M().ResolveRoot(id_)) M().Rewind(t);
}
void TweenBase::Restart() {
  if (Core* t = M().ResolveRoot(id_)) M().Restart(t);
}
void TweenBase::Complete() {
  if (Core* t = M().ResolveRoot(id_)) M().Complete(t);
}
void TweenBase::Kill(bool complete) {
  if (Core* t = M().ResolveRoot(id_)) M().Kill(t, complete);
}

void TweenBase::DoSetEase(Ease ease) {
  // Not limited to the time before start-up: the next value written uses the new curve.
  if (Core* t = M().ResolveRoot(id_)) t->ease = ease;
}
void TweenBase::DoSetLoops(int loops, LoopType type) {
  if (Core* t = Shapeable(id_)) {
    // Any negative count means forever, and 0 becomes 1.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = type;
  }
}
void TweenBase::DoSetDelay(float seconds) {
  Core* t = Shapeable(id_);
  if (!t) return;
  // A sequence's delay is an interval at the start of its timeline, repeated with every loop.
  if (t->kind == Kind::Sequence) M().AddInterval(t, seconds, true);
  else t->delay = std::max(0.0f, seconds);
}
void TweenBase::DoSetRelative(bool relative) {
  if (Core* t = Shapeable(id_)) t->relative = relative;
}
void TweenBase::DoSetUpdate(bool realtime) {
  if (Core* t = M().ResolveRoot(id_)) t->realtime = realtime;
}
void TweenBase::DoSetAutoKill(bool autoKill) {
  if (Core* t = M().ResolveRoot(id_)) t->autoKill = autoKill;
}
void TweenBase::DoSetLink(Handle object) {
  if (Core* t = M().ResolveRoot(id_)) t->link = object;
}
void TweenBase::DoSetTarget(Handle object) {
  if (Core* t = M().ResolveRoot(id_)) t->target = object;
}
// Replaces the earlier callback for that event; an empty function removes it.
void TweenBase::DoSetCallback(Event event, std::function<void()> f) {
  Core* t = M().ResolveRoot(id_);
  if (!t) return;
  switch (event) {
    case Event::Start: t->onStart = std::move(f); break;
    case Event::Play: t->onPlay = std::move(f); break;
    case Event::Update: t->onUpdate = std::move(f); break;
    case Event::StepComplete: t->onStepComplete = std::move(f); break;
    case Event::Complete: t->onComplete = std::move(f); break;
    case Event::Kill: t->onKill = std::move(f); break;
  }
}

}  // namespace engine
