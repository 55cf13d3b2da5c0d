/*
 * Producers append closures under a mutex, and the component's Update drains them on the main
 * thread. Execute accepts actions before Initialize has made the component, but they wait until
 * something calls RunQueued. Queue and flag are static, so pending actions outlast a scene change
 * unless Reset drops them.
 */
#include "game/ads/main_thread_event_executor.h"

#include <exception>

#include "engine/core/action_scope.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"

ESCAPE_REGISTER_COMPONENT(MainThreadEventExecutor);

static const bool resetsWithTheProcess = engine::ProcessState::OnReset(&MainThreadEventExecutor::Reset);

void MainThreadEventExecutor::Initialize() {
  // A Ref to a destroyed object reads as null, so a call after the old scene is gone makes a new
  // object in the active one.
  if (instance) return;
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) {
    engine::Log::Error("MainThreadEventExecutor.Initialize: no active scene to hold the queue's object");
    return;
  }
  engine::GameObject* object = scene->CreateObject(OBJECT_NAME);
  instance = object->AddComponent<MainThreadEventExecutor>();
}

void MainThreadEventExecutor::Execute(Action action) {
  std::lock_guard lock(queuesLock);
  queues.push_back(std::move(action));
  // Release: a frame that reads false also sees the append (and whatever the caller wrote before).
  eventQueueEmpty.store(false, std::memory_order_release);
}

void MainThreadEventExecutor::RunQueued() {
  if (eventQueueEmpty.load(std::memory_order_acquire)) return;
  std::vector<Action> batch;
  {
    std::lock_guard lock(queuesLock);
    // Taking the whole vector lets the actions run after the lock is released; an action that
    // calls Execute would otherwise lock the non-recursive mutex a second time.
    batch.swap(queues);
    eventQueueEmpty.store(true, std::memory_order_release);
  }
  for (Action& action : batch) {
    try {
      engine::ActionScope scope;  // a reward's flags and items are saved as one action
      if (action) action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainThreadEventExecutor: a queued action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("MainThreadEventExecutor: a queued action failed");
    }
  }
}

void MainThreadEventExecutor::Reset() {
  std::lock_guard lock(queuesLock);
  queues.clear();
  eventQueueEmpty.store(true, std::memory_order_release);
  instance = nullptr;
}

size_t MainThreadEventExecutor::PendingCount() {
  std::lock_guard lock(queuesLock);
  return queues.size();
}
