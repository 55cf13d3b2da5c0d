// LogRewardOwner: a reward owner that only writes what it was told to the debug log, with a
// control to ask for the ad. Fixture scenes use it to play a rewarded placement through before
// (and besides) the owners the player sees, the hint dialog and the clue camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ads/rewarded_placements.h"

class LogRewardOwner : public engine::Component, public RewardOwner {
 public:
  engine::Ref<RewardedPlacement> placement;

  // Bound to a button: shows the placement's ad, or says that nothing was loaded (a new load has
  // started then).
  void Watch();

  void OnRewardEarned() override;
  void OnRewardFailedToShow() override;

  template <class V>
  void Fields(V& v) {
    v("placement", placement);
    v.Method("Watch", &LogRewardOwner::Watch);
  }
};
