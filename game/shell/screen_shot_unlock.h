// ScreenShotUnlock: what the game shows around the camera's unlocking ad. The unlock dialog's
// confirmation shows the rewarded ad of ScreenShotReward; an earned reward unlocks the camera for
// good and says so; an ad that was not loaded yet, or could not be shown, gets its own panel (and a
// new load starts, so the next try can work). With ads removed the camera unlocks without one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/ads/rewarded_placements.h"

class ScreenShotUnlock : public engine::Component, public RewardOwner {
 public:
  engine::Ref<engine::GameObject> confirm;
  engine::Ref<engine::GameObject> failedToLoad;
  engine::Ref<engine::GameObject> failedToShow;
  engine::Ref<engine::GameObject> getReward;

  template <class V>
  void Fields(V& v) {
    v("confirm", confirm);
    v("failedToLoad", failedToLoad);
    v("failedToShow", failedToShow);
    v("getReward", getReward);
    v.Method("ShowReward", &ScreenShotUnlock::ShowReward);
  }

  // Bound to the confirmation button.
  void ShowReward();
  void OnRewardEarned() override;
  void OnRewardFailedToShow() override;

 private:
  // Hides the confirmation and shows `panel`.
  void Switch(const engine::Ref<engine::GameObject>& panel);
};
