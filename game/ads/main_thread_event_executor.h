// MainThreadEventExecutor: hands actions from any thread (ad-network callbacks) to the main thread.
// Execute appends under the queue's lock; once per frame the main thread takes everything queued so
// far and runs it, in queue order, outside the lock. The empty flag lets a frame with nothing queued
// skip the lock. It is cleared only after an append and set only after a take, both under the lock,
// so an action queued while a frame checks runs on the next frame at the latest; an action queued
// by a running action runs on the next frame.
//
// The queue is process-wide; the component on the object "MainThreadEventExecutor" only gives it
// its per-frame step.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class MainThreadEventExecutor : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* OBJECT_NAME = "MainThreadEventExecutor";

  static inline engine::Ref<MainThreadEventExecutor> instance;

  // Creates the queue's object in the active scene unless one is alive.
  static void Initialize();
  // Any thread.
  static void Execute(Action action);

  // The per-frame step: runs what was queued before the call. A failing action is logged and the
  // rest of the batch still runs.
  static void RunQueued();
  // Any thread.
  static size_t PendingCount();
  // A fresh process: nothing queued, no queue object.
  static void Reset();

 protected:
  void Update() override { RunQueued(); }

 private:
  static inline std::mutex queuesLock;
  static inline std::vector<Action> queues;
  static inline std::atomic<bool> eventQueueEmpty{true};
};
