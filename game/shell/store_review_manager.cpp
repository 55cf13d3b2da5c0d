#include "game/shell/store_review_manager.h"

#include <memory>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/services/review_service.h"

ESCAPE_REGISTER_COMPONENT(StoreReviewManager);

namespace {

// Deliberately never destroyed at exit: tearing a scene down during static destruction would reach
// into schedulers that may already be gone. A relaunch in the same process does destroy it.
engine::Scene*& Persistent() {
  static engine::Scene* scene = nullptr;
  return scene;
}

// Deleting the scene runs its components' OnDestroy, so it goes with the other scenes.
const bool resetOnRelaunch = engine::ProcessState::OnReset(
    [] {
      delete Persistent();
      Persistent() = nullptr;
    },
    engine::ResetStage::Scenes);

}  // namespace

engine::Scene& StoreReviewManager::PersistentScene() {
  auto& scene = Persistent();
  if (!scene) scene = new engine::Scene("DontDestroyOnLoad");
  return *scene;
}

StoreReviewManager* StoreReviewManager::Instance() {
  if (StoreReviewManager* live = instance.Get()) return live;
  if (engine::Scene* active = engine::SceneManager::GetActiveScene())
    instance = active->FindComponent<StoreReviewManager>();
  if (!instance && Persistent()) instance = Persistent()->FindComponent<StoreReviewManager>();
  if (!instance) {
    engine::GameObject* object = PersistentScene().CreateObject(OBJECT_NAME);
    instance = object->AddComponent<StoreReviewManager>();
  }
  if (!instance) engine::Log::Error("Not Found StoreReviewManager.");
  return instance.Get();
}

void StoreReviewManager::RequestReview() { StartCoroutine(RequestReviewAndroid()); }

engine::Routine StoreReviewManager::RequestReviewAndroid() {
  engine::ReviewService& service = engine::ReviewService::Current();
  std::shared_ptr<engine::ReviewRequest> request = service.RequestReviewFlow();
  if (!request) co_return;
  // Polled frame by frame: a lambda temporary inside a co_await expression is destroyed twice by
  // the compiler this project builds with, which would release the request once too often.
  while (!request->isDone) co_await engine::NextFrame();
  if (!request->error.empty()) co_return;
  std::shared_ptr<engine::ReviewLaunch> launch = service.LaunchReviewFlow(request->result);
  while (launch && !launch->isDone) co_await engine::NextFrame();
}
