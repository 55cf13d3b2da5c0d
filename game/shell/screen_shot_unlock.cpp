/*
 * Connects the unlock dialog's panels to the outcome of the rewarded ad. ShowReward starts the
 * flow, and each outcome ends in Switch, which swaps the confirmation for one panel.
 */
#include "game/shell/screen_shot_unlock.h"

#include "engine/data/type_registry.h"
#include "game/ads/reward_unlock_flow.h"
#include "game/shell/screen_shot.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"

ESCAPE_REGISTER_COMPONENT(ScreenShotUnlock);

void ScreenShotUnlock::Switch(const engine::Ref<engine::GameObject>& panel) {
  if (engine::GameObject* o = confirm.Get()) o->SetActive(false);
  if (engine::GameObject* o = panel.Get()) o->SetActive(true);
}

void ScreenShotUnlock::ShowReward() {
  const GameManager* settings = GameManager::instance.Get();
  // Without a GameManager, ads count as not removed.
  ShowRewardOrPanel<ScreenShotReward>(
      *this, settings && settings->removeAds, "the scene has no ScreenShotReward; the camera cannot be unlocked",
      [this] { OnRewardEarned(); }, [this] { Switch(failedToLoad); });
}

void ScreenShotUnlock::OnRewardEarned() {
  // ScreenShot::Unlocked reads this same key, so the next press of the camera button takes a
  // photo.
  SaveData::SetBool(ScreenShot::UNLOCK_KEY, true);
  Switch(getReward);
}

void ScreenShotUnlock::OnRewardFailedToShow() { Switch(failedToShow); }
