/*
 * Loads rewarded ads and turns the network's callbacks into calls on the placement's owner.
 * RequestReward creates an ad, wires its handlers before starting the load, and is run again
 * whenever a new ad is needed. Show failures and rewards pass through MainThreadEventExecutor, so
 * they take effect only while its queue is being drained.
 */
#include "game/ads/rewarded_placements.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "game/ads/ad_switches.h"
#include "game/ads/main_thread_event_executor.h"

ESCAPE_REGISTER_COMPONENT(HintReward);
ESCAPE_REGISTER_COMPONENT(ScreenShotReward);

void RewardedPlacement::RequestReward() {
  const AdSwitches stage = AdLinks::Read(adLinks().stage);
  adUnitId = ChooseAdUnit(stage.test, engine::PrimaryAdNetwork::TEST_REWARDED_UNIT, android);
  rewardedAd = engine::PrimaryAdNetwork::Current().CreateRewarded(adUnitId);
  // Only the handle crosses threads: it is resolved on the main thread, where a destroyed
  // placement reads as null.
  engine::Ref<RewardedPlacement> self(this);
  rewardedAd->OnAdFailedToLoad = [self](const std::string& error) {
    engine::Log::Info("リワード広告読み込み失敗" + error);
  };
  rewardedAd->OnAdFailedToShow = [self] {
    OnMainThread(self, "failed to show", [](RewardedPlacement& p) {
      engine::Log::Info("広告表示失敗");
      if (RewardOwner* owner = p.Owner()) owner->OnRewardFailedToShow();
    });
  };
  rewardedAd->OnUserEarnedReward = [self] {
    OnMainThread(self, "reward", [](RewardedPlacement& p) {
      // Set before the owner is told, and also when there is no owner, because the resume check
      // depends on it.
      p.RewardFlag() = true;
      if (RewardOwner* owner = p.Owner()) owner->OnRewardEarned();
      p.RequestReward();
    });
  };
  rewardedAd->LoadAd();
}

bool RewardedPlacement::ShowReward() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
    return true;
  }
  RequestReward();
  return false;
}

void RewardedPlacement::OnMainThread(engine::Ref<RewardedPlacement> self, const char* what,
                                     void (*reaction)(RewardedPlacement& placement)) {
  // The closure keeps what as a bare pointer until it runs, so callers must pass a string literal
  // or something that lives as long.
  MainThreadEventExecutor::Execute([self, what, reaction] {
    RewardedPlacement* placement = self.Get();
    if (!placement) {
      engine::Log::Info(std::string("rewarded ad: the placement is gone with its scene; dropped its ") + what);
      return;
    }
    reaction(*placement);
  });
}

// Null when owner is unset, destroyed or does not implement RewardOwner; the callers then skip the
// notification.
RewardOwner* RewardedPlacement::Owner() const { return dynamic_cast<RewardOwner*>(owner.Get()); }
