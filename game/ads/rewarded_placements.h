// The rewarded placements: HintReward (one hint per ad) and ScreenShotReward (the clue camera's
// unlock). Each always holds one rewarded ad of the primary network, loaded in the background;
// RequestReward replaces it, at the first frame, after every earned reward and after a show that
// found nothing loaded.
//
// The network answers on its own threads, maybe after the scene is gone. Its events touch nothing:
// each hands one action to the main-thread queue, and the action reaches the placement through a
// Ref; when the placement was destroyed in between, the action logs one line and does nothing.
// The shown-reward flag is set in that action too, and the resume check runs through the same
// queue (VantorAdsInterstitial), so a reward that arrived before the app came back is seen by it.
//
// What the player sees (the reward itself, the failure panels) belongs to the owner, a component
// implementing RewardOwner; the hint dialog and the clue camera are the owners.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/services/primary_ad_network.h"

class RewardOwner {
 public:
  virtual ~RewardOwner() = default;
  // Main thread, at the frame after the network reported the reward.
  virtual void OnRewardEarned() = 0;
  // Main thread: the ad could not be shown; the owner switches its panels.
  virtual void OnRewardFailedToShow() = 0;
};

class RewardedPlacement : public engine::Component {
 public:
  std::string ios;
  std::string android;
  std::string adUnitId;
  std::shared_ptr<engine::RewardedAd> rewardedAd;
  engine::Ref<engine::Component> owner;  // a component that implements RewardOwner

  void RequestReward();
  // Shows the loaded ad and returns true; with nothing loaded starts a new load and returns false
  // (the owner tells the player to try again).
  bool ShowReward();

  template <class V>
  void Fields(V& v) {
    v("ios", ios);
    v("android", android);
    v("owner", owner);
  }

 protected:
  void Start() override { RequestReward(); }
  // The flag that tells the resume check the player was watching this placement's ad.
  virtual bool& RewardFlag() = 0;

 private:
  // Runs `reaction` on the main thread if the placement still exists; `what` names it in the log.
  static void OnMainThread(engine::Ref<RewardedPlacement> self, const char* what,
                           void (*reaction)(RewardedPlacement& placement));
  RewardOwner* Owner() const;
};

class HintReward : public RewardedPlacement, public engine::SingleInstance<HintReward> {
 public:
  bool showHintReward = false;

 protected:
  void Awake() override { ClaimInstance(this); }
  bool& RewardFlag() override { return showHintReward; }
};

class ScreenShotReward : public RewardedPlacement, public engine::SingleInstance<ScreenShotReward> {
 public:
  bool showScreenShotReward = false;

 protected:
  void Awake() override { ClaimInstance(this); }
  bool& RewardFlag() override { return showScreenShotReward; }
};
