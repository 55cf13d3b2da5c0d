// TweenManager: owns every tween and sequence and advances them in the frame's tween pass.
//
// The frame loop calls Update once per frame, after the routines due and before rendering. Within
// a pass: tweens are advanced in creation order; tweens created during the pass (from callbacks)
// are first advanced by the next pass; kills during the pass take effect at once (the tween stops
// moving) and the records are recycled at the end of the pass. Records are pooled: a steady frame
// of running tweens allocates nothing.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/time/tween.h"
#include "engine/time/tween_core.h"

namespace engine {

class TweenManager {
 public:
  static TweenManager& Main();

  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // deltaTime drives game-time tweens, unscaledDeltaTime real-time ones.
  void Update(float deltaTime, float unscaledDeltaTime);

  void KillAll(bool complete = false);
  // Drops every tween without running any callback (tests; tearing down a whole world).
  void Clear();
  // Kills every tween whose target or link is `object`; returns how many.
  int KillByTarget(Handle object, bool complete = false);
  // Live tweens and sequences; tweens inside a sequence count as part of it.
  size_t Count() const { return liveRoots_; }
  // Records ever made (the pool's size): for allocation checks.
  size_t PoolSize() const { return slots_.size(); }

  // ---- used by the handles ----
  using Core = tween_detail::Core;
  Core* Resolve(TweenId id) const;
  // The root tween a handle may control: alive and not inside a sequence.
  Core* ResolveRoot(TweenId id) const;
  Core* New(tween_detail::Kind kind);

  void Play(Core* t);
  void Pause(Core* t);
  void Rewind(Core* t);
  void Restart(Core* t);
  void Complete(Core* t);
  void Kill(Core* t, bool complete);

  // Sequence building; each returns false (and warns) when the step is refused.
  bool Place(Core* seq, Core* tween, double at, bool prepend);
  bool AddInterval(Core* seq, double seconds, bool prepend);
  bool AddCallback(Core* seq, double at, std::function<void()> f, bool prepend);
  bool AcceptsSteps(Core* seq) const;

 private:
  using Slot = std::function<void()> Core::*;

  void UpdateRoot(Core* t, double dt);
  void Settle(Core* t);
  bool Startup(Core* t);
  void StartupValues(Core* t);
  void Apply(Core* t);
  bool Fire(Core* t, Slot slot);
  bool Move(Core* t, double to, bool fire);
  bool MoveInLeg(Core* t, double target, bool fire);
  bool MoveInner(Core* seq, double from, double to, bool fire);
  bool BeginLeg(Core* t);
  void ResetToStart(Core* t);
  void ResetInner(Core* seq);
  void KillCore(Core* t);
  void CompleteNow(Core* t);
  void RunPending(Core* t);
  void Collect();
  void Enter() { ++depth_; }
  void Leave() {
    if (--depth_ == 0) Collect();
  }

  std::vector<std::unique_ptr<Core>> slots_;
  std::vector<uint32_t> free_;
  std::vector<Core*> active_;   // roots, in creation order
  std::vector<Core*> pending_;  // created during the pass
  std::vector<Core*> dead_;     // killed, recycled when nothing is being walked
  std::vector<Core*> recycling_;
  size_t liveRoots_ = 0;
  uint64_t serial_ = 0;
  int depth_ = 0;
  bool inPass_ = false;
};

}  // namespace engine
