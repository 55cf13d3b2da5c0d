// StoreReviewManager: asks the app store for its in-app review prompt after the player escapes. One
// manager serves the whole run: found in the scene or created on first use; a created one lives in
// the process-wide holder scene, so it survives scene loads. Each request is a fresh two-step
// routine (request the flow, then launch it); errors end it silently, the player never sees one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Scene;
}

class StoreReviewManager : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "StoreReviewManager";

  // The manager: the live one, else one found in the loaded scenes, else a new one.
  static StoreReviewManager* Instance();

  void RequestReview();
  engine::Routine RequestReviewAndroid();

  // The scene that holds the objects kept across scene loads (created on first use).
  static engine::Scene& PersistentScene();

  template <class V>
  void Fields(V& v) {
    v.Method("RequestReview", &StoreReviewManager::RequestReview);
  }

 private:
  static inline engine::Ref<StoreReviewManager> instance;
};
